#include "EditorApp.h"

#include "CDockBar.h"
#include "SyntheticInput.h"

#include <QTimer>

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// A point of the bar where a press grabs the bar, not a button: its first separator.
CPoint GrabPoint(CToolBar& bar)
{
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetItemID(i) != 0) continue;
        CRect separator;
        bar.GetItemRect(i, &separator);
        return separator.CenterPoint();
    }
    return CPoint(2, 2);
}

// Two quick clicks at the point, each press held by the bar's drag until its release, as a
// person's double click reaches a bar on a real display.
void DoubleClick(CToolBar& bar, CPoint point)
{
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&bar, point] { SimulateMouse(&bar, WM_LBUTTONUP, point); });
        SimulateMouse(&bar, WM_LBUTTONDOWN, point);
        PumpMessages();
    }
}

// Where a bar sits in a dock bar: its row among the shown rows and its rectangle there.
struct DockedPlace
{
    int row = -1;
    CRect rect;
    bool operator==(const DockedPlace&) const = default;
};

DockedPlace PlaceIn(CDockBar& dockBar, CControlBar& bar)
{
    DockedPlace place;
    const auto rows = dockBar.VisibleRows();
    for (size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), &bar) != rows[r].end()) place.row = static_cast<int>(r);
    bar.GetWindowRect(&place.rect);
    dockBar.ScreenToClient(&place.rect);
    return place;
}

std::ostream& operator<<(std::ostream& out, const DockedPlace& place)
{
    return out << "row " << place.row << " at (" << place.rect.left << ", " << place.rect.top << ") "
               << place.rect.Width() << " x " << place.rect.Height();
}

} // namespace

// Dragged out by its gripper, the standard toolbar floats and the object toolbar moves up into
// the emptied row; a double click on the gripper docks it back on its own row, above the object
// toolbar, and another floats it where it floated.
TEST(ToolbarDocking, ADoubleClickDocksAFloatingToolbarBackWhereItWasAndFloatsItWhereItFloated)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame& frame = *editor.Frame();
    PumpMessages();
    CToolBar& standard = frame.StandardToolBar();
    CToolBar& objects = frame.ObjectToolBar();
    CDockBar& top = *frame.GetDockBar(AFX_IDW_DOCKBAR_TOP);
    const DockedPlace standardDocked = PlaceIn(top, standard);
    const DockedPlace objectsDocked = PlaceIn(top, objects);
    ASSERT_EQ(standardDocked.row, 0);
    ASSERT_EQ(objectsDocked.row, 1);

    CRect bar;
    standard.GetClientRect(&bar);
    const CPoint gripper(CToolBar::kBorder + 3, bar.Height() / 2);
    CRect client;
    frame.GetClientRect(&client);
    CPoint inside = client.CenterPoint();
    frame.ClientToScreen(&inside);
    standard.ScreenToClient(&inside);
    QTimer::singleShot(0, [&] {
        SimulateMouse(&standard, WM_MOUSEMOVE, gripper + CPoint(10, 10), MK_LBUTTON);
        SimulateMouse(&standard, WM_MOUSEMOVE, inside, MK_LBUTTON);
        SimulateMouse(&standard, WM_LBUTTONUP, inside);
    });
    SimulateMouse(&standard, WM_LBUTTONDOWN, gripper);
    PumpMessages();
    ASSERT_TRUE(standard.IsFloating());
    EXPECT_EQ(PlaceIn(top, objects).row, 0) << "the object toolbar moves up into the emptied row";
    CRect floated;
    standard.GetParent()->GetParent()->GetWindowRect(&floated);

    for (int round = 0; round < 2; ++round) {
        DoubleClick(standard, gripper);
        ASSERT_FALSE(standard.IsFloating()) << "round " << round;
        EXPECT_EQ(standard.m_pDockBar, &top);
        EXPECT_EQ(PlaceIn(top, standard), standardDocked) << "round " << round;
        EXPECT_EQ(PlaceIn(top, objects), objectsDocked) << "round " << round;

        DoubleClick(standard, gripper);
        ASSERT_TRUE(standard.IsFloating()) << "round " << round;
        CRect floatedAgain;
        standard.GetParent()->GetParent()->GetWindowRect(&floatedAgain);
        EXPECT_EQ(floatedAgain.TopLeft(), floated.TopLeft()) << "round " << round;
    }
}

// Both toolbars may be dragged to another side of the frame, floated and docked again.
TEST(ToolbarDocking, EachToolbarDocksOnAnotherSideAndFloatsAndComesBack)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame& frame = *editor.Frame();
    PumpMessages();
    for (CToolBar* bar : { &frame.StandardToolBar(), &frame.ObjectToolBar() }) {
        ASSERT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
        const CPoint grab = GrabPoint(*bar);
        CRect client;
        frame.GetClientRect(&client);
        CPoint leftEdge(0, client.Height() / 2);
        frame.ClientToScreen(&leftEdge);
        bar->ScreenToClient(&leftEdge);
        QTimer::singleShot(0, [&] {
            SimulateMouse(bar, WM_MOUSEMOVE, grab + CPoint(10, 10), MK_LBUTTON);
            SimulateMouse(bar, WM_MOUSEMOVE, leftEdge, MK_LBUTTON);
            SimulateMouse(bar, WM_LBUTTONUP, leftEdge);
        });
        SimulateMouse(bar, WM_LBUTTONDOWN, grab);
        PumpMessages();
        EXPECT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
        CRect barRect;
        CRect canvas;
        bar->GetWindowRect(&barRect);
        editor.Canvas()->GetWindowRect(&canvas);
        EXPECT_GT(barRect.Height(), barRect.Width()) << "standing up on the left side";
        EXPECT_GE(canvas.left, barRect.right) << "the panes make room";

        // A double click floats it in a window of its own; another docks it where it was.
        SimulateMouse(bar, WM_LBUTTONDBLCLK, GrabPoint(*bar));
        SimulateMouse(bar, WM_LBUTTONUP, GrabPoint(*bar));
        PumpMessages();
        EXPECT_TRUE(bar->IsFloating());
        SimulateMouse(bar, WM_LBUTTONDBLCLK, GrabPoint(*bar));
        SimulateMouse(bar, WM_LBUTTONUP, GrabPoint(*bar));
        PumpMessages();
        EXPECT_FALSE(bar->IsFloating());
        EXPECT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
    }
}

// Docked on the left of a window too short for it, the standard toolbar wraps into columns that
// end above the status bar, so every button can be reached; a taller window takes it back into
// one column.
TEST(ToolbarDocking, ABarDockedOnASideStaysInsideTheWindow)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame& frame = *editor.Frame();
    CToolBar& standard = frame.StandardToolBar();
    frame.DockControlBar(&standard, AFX_IDW_DOCKBAR_LEFT);
    for (const int height : { 400, 300, 1000 }) {
        frame.MoveWindow(0, 0, 900, height);
        PumpMessages();
        CRect client;
        frame.GetClientRect(&client);
        frame.ClientToScreen(&client);
        CRect status;
        frame.StatusBar().GetWindowRect(&status);
        int columns = 0;
        int lastLeft = -1;
        for (int i = 0; i < standard.GetCount(); ++i) {
            if (standard.GetItemID(i) == 0) continue;
            CRect button;
            standard.GetItemRect(i, &button);
            standard.ClientToScreen(&button);
            EXPECT_TRUE(client.PtInRect(button.TopLeft()) && client.PtInRect(button.BottomRight() - CPoint(1, 1)))
                << "button " << i << " in a window " << height << " high";
            EXPECT_LE(button.bottom, status.top) << "button " << i << " in a window " << height << " high";
            EXPECT_GE(button.left, lastLeft) << "button " << i << " in order";
            columns += button.left > lastLeft ? 1 : 0;
            lastLeft = button.left;
        }
        CRect bar;
        standard.GetWindowRect(&bar);
        EXPECT_EQ(bar.Width(), columns * CToolBar::kButtonWidth + 2 * CToolBar::kBorder) << height << " high";
        EXPECT_EQ(columns > 1, height < 1000) << columns << " columns " << height << " high";
    }
}
