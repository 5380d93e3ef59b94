/*
 * Drives a list control in icon view inside an owner window. Setup draws a green icon, puts it in
 * a 32 x 32 masked image list and inserts three items that use it. Each test then reads back
 * layout, item states, pixels of a window image, or the notifications the owner recorded from
 * simulated mouse input. One test follows an image list's drag image through begin, enter, move,
 * show, leave and end, and checks that WindowFromPoint finds the window under a screen point. A
 * last test, outside the fixture, scales the icon into smaller lists and replaces a bitmap image
 * with it.
 */
#include "CDC.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "Icons.h"
#include "SyntheticInput.h"
#include "WindowPlacement.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

// GreenIcon registers this colour as the icon's transparent colour, and fills the border with it.
constexpr COLORREF kClear = RGB(255, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);

// A 32 x 32 icon: green with a clear border of 4 pixels.
HICON GreenIcon()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, 32, 32);
    dc.SelectObject(picture);
    dc.FillSolidRect(0, 0, 32, 32, kClear);
    dc.FillSolidRect(4, 4, 24, 24, kGreen);
    // Registers the drawn picture under resource 900, with kClear as its transparent colour, and
    // loads it back as an icon handle.
    RegisterIconResource(900, picture, kClear);
    return LoadIconResource(900);
}

// A window that keeps the list notifications it is told.
class Owner : public CWnd
{
public:
    // Each entry pairs a notification code with the item index it carried, in arrival order.
    std::vector<std::pair<UINT, int>> notes;
    bool OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // NM_CLICK carries its item in an NMITEMACTIVATE and LVN_BEGINDRAG in an NMLISTVIEW, so
        // the header is cast to whichever structure its code names; other codes are dropped.
        if (header->code == NM_CLICK) notes.emplace_back(NM_CLICK, reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
        if (header->code == LVN_BEGINDRAG) notes.emplace_back(LVN_BEGINDRAG, reinterpret_cast<const NMLISTVIEW*>(header)->iItem);
        return true;
    }
};

class ListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(QString(), QString(), WS_VISIBLE, CRect(100, 100, 500, 300), nullptr, 0));
        // Icon view with single selection, 400 x 150 at the top left of the owner, with child id
        // 7.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 400, 150), &owner, 7));
        icons.Create(32, 32, ILC_MASK, 1, 1);
        // The icon must land at index 0, because every item below is inserted with image 0.
        ASSERT_EQ(icons.Add(icon), 0);
        list.SetImageList(&icons, LVSIL_NORMAL);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(list.InsertItem(i, QString::number(100 + i), 0), i);
        // Runs pending messages before any test reads rectangles or pixels of the control.
        PumpMessages();
    }

    // Item centre in list client coordinates. A failed lookup is flagged as a test failure, but
    // the centre of the untouched rect is still returned.
    CPoint Centre(int item)
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(item, &rect));
        return rect.CenterPoint();
    }

    HICON icon = GreenIcon();
    Owner owner;
    CListCtrl list;
    CImageList icons;
};

TEST_F(ListCtrlTest, IconViewShowsEachItemsIconAboveItsTextInARow)
{
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1), "101");
    CRect first;
    CRect second;
    ASSERT_TRUE(list.GetItemRect(0, &first));
    ASSERT_TRUE(list.GetItemRect(1, &second));
    // Icon view lays the items in a row: the same top, with each later item further right.
    EXPECT_EQ(first.top, second.top);
    EXPECT_GT(second.left, first.left);
    // The icon's green shows near the top of the item, its clear border does not.
    const WindowImage image(list);
    const CPoint centre = first.CenterPoint();
    bool green = false;
    // Scans the column through the item's centre, from its top down to the centre, because the
    // icon sits above the text.
    for (int y = first.top; y < centre.y; ++y)
        green = green || image.GetPixel(centre.x, y) == kGreen;
    EXPECT_TRUE(green);
    EXPECT_EQ(list.HitTest(centre), 0);
    // A point near the lower right corner of the 400 x 150 control, where no item is expected.
    EXPECT_EQ(list.HitTest(CPoint(390, 140)), -1);
}

TEST_F(ListCtrlTest, DropHighlightIsAStateOfItsOwnShownLikeTheSelection)
{
    const WindowImage before(list);
    ASSERT_TRUE(list.SetItemState(1, LVIS_DROPHILITED, LVIS_DROPHILITED));
    // The drop highlight is kept apart from the selection: setting it leaves LVIS_SELECTED clear
    // and leaves item 0 untouched.
    EXPECT_EQ(list.GetItemState(1, LVIS_DROPHILITED), LVIS_DROPHILITED);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemState(0, LVIS_DROPHILITED), 0u);
    const WindowImage after(list);
    CRect rect;
    list.GetItemRect(1, &rect);
    int changed = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            changed += before.GetPixel(x, y) != after.GetPixel(x, y);
    EXPECT_GT(changed, 0);
    // Item -1 clears every item at once.
    list.SetItemState(-1, 0, LVIS_DROPHILITED);
    // Only item 1 had the bit set, so reading it back as 0 shows that the -1 call reached it.
    EXPECT_EQ(list.GetItemState(1, LVIS_DROPHILITED), 0u);
}

TEST_F(ListCtrlTest, ReleaseWithoutMovingIsAClickAndMovingAPressedItemBeginsADrag)
{
    // Press and release on item 2 with no move is a click on item 2; the same on empty space is a
    // click with item -1.
    SimulateMouse(&list, WM_LBUTTONDOWN, Centre(2));
    SimulateMouse(&list, WM_LBUTTONUP, Centre(2));
    SimulateMouse(&list, WM_LBUTTONDOWN, CPoint(390, 140));
    SimulateMouse(&list, WM_LBUTTONUP, CPoint(390, 140));
    const CPoint from = Centre(1);
    SimulateMouse(&list, WM_LBUTTONDOWN, from);
    // Moves of 1, then 8, then 20 pixels while pressed; the expected list holds a single
    // LVN_BEGINDRAG for item 1 and no click for this release.
    SimulateMouse(&list, WM_MOUSEMOVE, from + CPoint(1, 1));
    SimulateMouse(&list, WM_MOUSEMOVE, from + CPoint(8, 0));
    SimulateMouse(&list, WM_MOUSEMOVE, from + CPoint(20, 0));
    SimulateMouse(&list, WM_LBUTTONUP, from + CPoint(20, 0));
    // Order matters: the owner's notes must match this sequence exactly.
    const std::vector<std::pair<UINT, int>> expected { { NM_CLICK, 2 }, { NM_CLICK, -1 }, { LVN_BEGINDRAG, 1 } };
    EXPECT_EQ(owner.notes, expected);
}

TEST_F(ListCtrlTest, DragImageFollowsThePointWithItsHotSpotUntilTheDragEnds)
{
    CPoint upperLeft;
    // The caller owns the returned drag image; upperLeft must fall inside item 0's rectangle.
    std::unique_ptr<CImageList> drag = list.CreateDragImage(0, &upperLeft);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->GetImageCount(), 1);
    CRect item;
    list.GetItemRect(0, &item);
    EXPECT_TRUE(item.PtInRect(upperLeft));

    // No drag has begun yet, so DragMove fails.
    EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));
    ASSERT_TRUE(drag->BeginDrag(0, CPoint(-10, -14)));
    CPoint at;
    CPoint hotSpot;
    bool shown = true;
    // Once BeginDrag has run the drag exists, but it stays hidden until DragEnter.
    ASSERT_TRUE(CImageList::GetDragImage(&at, &hotSpot, &shown));
    EXPECT_FALSE(shown);
    ASSERT_TRUE(CImageList::DragEnter(nullptr, CPoint(300, 200)));
    CImageList::GetDragImage(&at, &hotSpot, &shown);
    EXPECT_EQ(at, CPoint(300, 200));
    EXPECT_EQ(hotSpot, CPoint(-10, -14));
    EXPECT_TRUE(shown);
    // The image hangs below right of the point; the mouse goes through it to the window below.
    const QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->geometry().topLeft() == QPoint(310, 214)) window = top;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(32, 32));
    EXPECT_EQ(WindowFromPoint(CPoint(320, 230)), &list);

    CImageList::DragMove(CPoint(320, 210));
    // DragMove updated the position to (320,210), and DragShowNolock(false) hides the image while
    // the drag and its position remain.
    CImageList::DragShowNolock(false);
    CImageList::GetDragImage(&at, nullptr, &shown);
    EXPECT_EQ(at, CPoint(320, 210));
    EXPECT_FALSE(shown);
    CImageList::DragShowNolock(true);
    // DragLeave hides the image again even after it was shown.
    CImageList::DragLeave(nullptr);
    CImageList::GetDragImage(nullptr, nullptr, &shown);
    EXPECT_FALSE(shown);
    CImageList::EndDrag();
    // EndDrag removes the drag, so GetDragImage now fails.
    EXPECT_FALSE(CImageList::GetDragImage(&at, &hotSpot));
}

TEST_F(ListCtrlTest, WindowFromPointFindsTheInnermostWindowOrNone)
{
    CPoint inside = Centre(0);
    // WindowFromPoint takes screen coordinates, so the item centre is converted first.
    list.ClientToScreen(&inside);
    EXPECT_EQ(WindowFromPoint(inside), &list);
    CRect ownerRect;
    owner.GetWindowRect(&ownerRect);
    // Five pixels above the owner's bottom edge lies below the 150-pixel list in the 200-pixel
    // owner, so the owner is the innermost window there.
    EXPECT_EQ(WindowFromPoint(CPoint(ownerRect.left + 10, ownerRect.bottom - 5)), &owner);
    // 300 pixels beyond the owner's lower right corner, where no window stands, the result is
    // null.
    EXPECT_EQ(WindowFromPoint(CPoint(ownerRect.right + 300, ownerRect.bottom + 300)), nullptr);
}

TEST(ImageList, IconsAreScaledToTheListAndReplaceImages)
{
    const HICON icon = GreenIcon();
    CImageList small;
    ASSERT_TRUE(small.Create(16, 16, ILC_MASK, 1, 1));
    // A null icon is refused with -1.
    EXPECT_EQ(small.Add(HICON()), -1);
    ASSERT_EQ(small.Add(icon), 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 16, 16);
    dc.SelectObject(bitmap);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    small.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
    // The clear border, halved, stays clear; the middle is green.
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(8, 8), kGreen);

    CImageList list;
    // The list has no ILC_MASK, so colours are drawn as they are, with no transparency.
    list.Create(4, 4, 0, 1, 1);
    CBitmap plain;
    plain.CreateCompatibleBitmap(&dc, 4, 4);
    CDC other;
    other.CreateCompatibleDC(nullptr);
    other.SelectObject(plain);
    other.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
    other.DeleteDC();
    ASSERT_EQ(list.Add(&plain, kClear), 0);
    // The list holds only image 0, so Replace on index 1 fails.
    EXPECT_FALSE(list.Replace(1, icon));
    // Replace swaps image 0 for the icon, scaled to 4 x 4, and keeps the count at one.
    ASSERT_TRUE(list.Replace(0, icon));
    EXPECT_EQ(list.GetImageCount(), 1);
    dc.FillSolidRect(0, 0, 4, 4, RGB(255, 255, 255));
    list.Draw(&dc, 0, CPoint(0, 0), ILD_NORMAL);
    // With no mask the icon's clear corner is drawn in kClear instead of leaving white.
    EXPECT_EQ(dc.GetPixel(0, 0), kClear);
    EXPECT_EQ(dc.GetPixel(2, 2), kGreen);
}

} // namespace
