#include "EditorApp.h"

#include "CMenu.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Rectangles far along the strip, beyond the 6,000 pixels the canvas once ended at.
constexpr CRect kNear(9000, 60, 9400, 240);
constexpr CRect kBeside(9500, 60, 9700, 240);
constexpr CRect kFar(30000, 60, 30600, 240);

// A message of three movable rectangles after the root, each with its tree item; the root is
// selected and the canvas shows the start of the strip.
class LongMessage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        for (const CRect& rect : { kNear, kBeside, kFar }) {
            MsgObject box;
            box.id = doc().TakeNextId();
            box.type = OBJ_RECTANGLE;
            box.name = doc().GetObjectName(OBJ_RECTANGLE);
            box.drag = 1;
            box.tracker.m_rect = rect;
            doc().AddMsgObject(box);
            doc().AddDrawInfo({ box.id, 1, 0 });
            doc().SetCurrentObject(box);
            doc().SetSelectedId(box.id);
            editor.Tree()->AddObjectItem();
            ids.push_back(box.id);
        }
        Choose(0);
        ASSERT_EQ(canvas().GetScrollPosition(), CPoint(0, 0));
        // The bar of the canvas's own frame, not of the rulers inside it.
        for (QWidget* frame = canvas().ClientWidget(); frame && !hBar; frame = frame->parentWidget())
            for (QScrollBar* bar : frame->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
                if (bar->orientation() == Qt::Horizontal) hBar = bar;
        ASSERT_NE(hBar, nullptr);
    }

    CDravixDoc& doc() { return *editor.Doc(); }
    CDravixView& canvas() { return *editor.Canvas(); }

    // A selection made elsewhere than on the canvas.
    void Choose(int id)
    {
        doc().SetSelectedId(id);
        doc().SetCurrentObject(doc().GetMsgObject(id));
        doc().UpdateAllViews(nullptr);
    }
    // The window point that shows a unit of the strip.
    CPoint WindowPoint(CPoint units)
    {
        const CPoint scroll = canvas().GetScrollPosition();
        const double scale = canvas().Scale();
        return { static_cast<int>(units.x / scale) + 30 - scroll.x, static_cast<int>(units.y / scale) + 30 - scroll.y };
    }
    // The part of the window beside the rulers, where the strip shows.
    CRect Drawing()
    {
        CRect client;
        canvas().GetClientRect(&client);
        client.left = client.top = 30;
        return client;
    }
    bool ShowsWhole(const CRect& units)
    {
        const CRect drawing = Drawing();
        return drawing.PtInRect(WindowPoint(units.TopLeft()))
            && drawing.PtInRect(WindowPoint(units.BottomRight()) - CPoint(1, 1));
    }
    // Pages along the strip as clicks on the bar's trough do, until a unit shows or is passed
    // (a page is the window's width, rulers included), then steps back with the arrow.
    bool ScrollUntilShown(CPoint units)
    {
        hBar->triggerAction(QAbstractSlider::SliderToMinimum);
        canvas().SendMessage(WM_VSCROLL, SB_TOP);
        for (int page = 0; page < 200 && WindowPoint(units).x >= Drawing().right; ++page)
            hBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        if (WindowPoint(units).x < Drawing().left) hBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return Drawing().PtInRect(WindowPoint(units));
    }
    // The unit under a window point, as the status bar shows it when the mouse is there.
    int UnitShownAt(CPoint point)
    {
        SimulateMouse(&canvas(), WM_MOUSEMOVE, point);
        const QString text = editor.Frame()->StatusBar().GetPaneText(1);
        return text.section(u':', 1).section(u' ', 0, 0).toInt();
    }
    void ZoomTo(int scale)
    {
        while (canvas().Scale() > scale)
            editor.Frame()->SendMessage(WM_COMMAND, ID_ZOOM_IN);
        while (canvas().Scale() < scale)
            editor.Frame()->SendMessage(WM_COMMAND, ID_ZOOM_OUT);
    }
    void ClickTreeItem(int id)
    {
        CRect rect;
        ASSERT_TRUE(editor.Tree()->GetTreeCtrl().GetItemRect(editor.Tree()->FindItemById(id), &rect));
        SimulateMouse(editor.Tree(), WM_LBUTTONDOWN, rect.CenterPoint());
        SimulateMouse(editor.Tree(), WM_LBUTTONUP, rect.CenterPoint());
    }

    EditorApp editor;
    std::vector<int> ids;
    QScrollBar* hBar = nullptr;
};

} // namespace

// At every scale the scroll bar reaches objects at 9,000 and 30,000 units, which show and take a
// click; the strip ends 3,000 units past the farthest object, or at 6,000 pixels; the rulers'
// ticks move with the canvas.
TEST_F(LongMessage, FarObjectsAreReachedSeenAndClickedAtEveryScale)
{
    const int stripWidths[] = { 33600, 16800, 11200, 8400, 6720, 6000 };
    for (int scale = 1; scale <= 6; ++scale) {
        ZoomTo(scale);
        ASSERT_EQ(canvas().Scale(), scale);
        for (const std::size_t index : { 0u, 2u }) {
            const CRect& box = index == 0 ? kNear : kFar;
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", box at " << box.left);
            ASSERT_TRUE(ScrollUntilShown(box.CenterPoint()));
            const CPoint middle = WindowPoint(box.CenterPoint());
            {
                const WindowImage image(canvas());
                // The top edge of the box, black, above its middle.
                EXPECT_EQ(image.GetPixel(middle.x, WindowPoint(box.TopLeft()).y), RGB(0, 0, 0));
            }
            EXPECT_EQ(canvas().HorizontalRuler().GetTickShift(), canvas().GetScrollPosition().x);
            TrackMouse(&canvas(), middle, middle);
            EXPECT_EQ(doc().SelectedId(), ids[index]);
            EXPECT_EQ(doc().GetMsgObject(ids[index]).tracker.m_rect, box);
        }
        hBar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(canvas().GetScrollPosition().x + Drawing().Width(), stripWidths[scale - 1]) << "scale " << scale;
    }
}

// Zooming out and in again over the far object keeps the unit at the middle of the window there.
TEST_F(LongMessage, ZoomKeepsThePartOfTheMessageInView)
{
    ZoomTo(1);
    ASSERT_TRUE(ScrollUntilShown(kFar.CenterPoint()));
    const int first = UnitShownAt(Drawing().CenterPoint());
    ASSERT_GT(first, 29000);
    ASSERT_LT(first, 31600);
    for (const int command : { ID_ZOOM_OUT, ID_ZOOM_OUT, ID_ZOOM_OUT, ID_ZOOM_OUT, ID_ZOOM_OUT, ID_ZOOM_IN, ID_ZOOM_IN,
             ID_ZOOM_IN, ID_ZOOM_IN, ID_ZOOM_IN, ID_ZOOM_CYCLE }) {
        const CPoint middle = Drawing().CenterPoint();
        const int before = UnitShownAt(middle);
        const int was = static_cast<int>(canvas().Scale());
        editor.Frame()->SendMessage(WM_COMMAND, static_cast<WPARAM>(command));
        const int scale = static_cast<int>(canvas().Scale());
        SCOPED_TRACE(testing::Message() << "scale " << was << " to " << scale);
        // Within a pixel of the coarser scale.
        EXPECT_LE(std::abs(UnitShownAt(middle) - before), std::max(was, scale));
        PumpMessages();
        EXPECT_EQ(canvas().HorizontalRuler().GetTickShift(), canvas().GetScrollPosition().x);
    }
    // At the start of the strip zooming keeps the start.
    hBar->triggerAction(QAbstractSlider::SliderToMinimum);
    ZoomTo(6);
    EXPECT_EQ(canvas().GetScrollPosition().x, 0);
}

// The selected box, just inside the window's right edge, stays in view as the zoom changes,
// where zooming about the window's middle would push it out; a selected box that shows whole
// near the window's edge shows whole at every scale.
TEST_F(LongMessage, ZoomKeepsTheSelectedObjectInView)
{
    canvas().ScrollToPosition(CPoint(kFar.left / 2 - (Drawing().Width() - 40), 0));
    const CPoint inside = WindowPoint(kFar.TopLeft()) + CPoint(20, 50);
    ASSERT_TRUE(Drawing().PtInRect(inside));
    TrackMouse(&canvas(), inside, inside);
    ASSERT_EQ(doc().SelectedId(), ids[2]);
    for (const int scale : { 1, 6, 3, 1, 2 }) {
        ZoomTo(scale);
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        CRect box(WindowPoint(kFar.TopLeft()), WindowPoint(kFar.BottomRight()));
        EXPECT_TRUE(box.IntersectRect(box, Drawing()));
        // The box's top or bottom edge, black, where the window shows it.
        const int top = WindowPoint(kFar.TopLeft()).y;
        const int edge = top >= Drawing().top ? top : WindowPoint(kFar.BottomRight()).y - 1;
        EXPECT_EQ(WindowImage(canvas()).GetPixel(box.CenterPoint().x, edge), RGB(0, 0, 0));
    }

    canvas().ScrollToPosition(CPoint(kNear.left / 2 - 10, 0));
    const CPoint middle = WindowPoint(kNear.CenterPoint());
    TrackMouse(&canvas(), middle, middle);
    ASSERT_EQ(doc().SelectedId(), ids[0]);
    ASSERT_TRUE(ShowsWhole(kNear));
    for (const int scale : { 1, 6, 2, 1 }) {
        ZoomTo(scale);
        EXPECT_TRUE(ShowsWhole(kNear)) << "scale " << scale;
    }
}

// A text at the top of the strip, whole in the window beside either edge, shows whole after a
// zoom at which it fits, the view moved by as little as it takes: beside the right edge, the
// frame then ends at it. Its handles above the strip, which never show, do not count.
TEST_F(LongMessage, ZoomKeepsASelectedTextAtTheTopOfTheStripWhole)
{
    const struct
    {
        CRect text;
        int from;
        int command;
        bool besideRight;
    } cases[] = {
        { CRect(40000, 0, 40810, 150), 3, ID_ZOOM_IN, true },
        { CRect(40000, 0, 40810, 150), 3, ID_ZOOM_IN, false },
        { CRect(40000, 0, 40810, 150), 4, ID_ZOOM_CYCLE, true },
        { CRect(40000, 0, 40810, 150), 2, ID_ZOOM_OUT, true },
        { CRect(40000, 0, 40600, 150), 2, ID_ZOOM_IN, true },
        { CRect(40000, 0, 40600, 150), 2, ID_ZOOM_IN, false },
    };
    editor.Frame()->SendMessage(WM_COMMAND, ID_TOOL_TEXT);
    MsgObject text = doc().GetMsgObject(doc().SelectedId());
    ASSERT_EQ(text.type, OBJ_TEXT);
    constexpr int kHandle = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << c.text.Width() << " wide from scale " << c.from << ", command "
                                        << c.command << (c.besideRight ? ", beside the right edge" : ", beside the left"));
        text.tracker.m_rect = c.text;
        doc().SetMsgObject(text);
        doc().SetCurrentObject(text);
        doc().UpdateAllViews(nullptr);
        ZoomTo(c.from);
        // The window settles its scroll bars before the test measures it.
        PumpMessages();
        const int framedLeft = c.text.left / c.from - kHandle;
        const int framedRight = c.text.right / c.from + kHandle;
        canvas().ScrollToPosition(CPoint(c.besideRight ? framedRight + 2 - Drawing().Width() : framedLeft - 2, 0));
        const CPoint middle = WindowPoint(c.text.CenterPoint());
        TrackMouse(&canvas(), middle, middle);
        ASSERT_EQ(doc().SelectedId(), text.id);
        ASSERT_TRUE(ShowsWhole(c.text));

        editor.Frame()->SendMessage(WM_COMMAND, static_cast<WPARAM>(c.command));
        ASSERT_NE(canvas().Scale(), c.from);
        EXPECT_TRUE(ShowsWhole(c.text));
        EXPECT_EQ(canvas().GetScrollPosition().y, 0);
        if (c.besideRight && c.command != ID_ZOOM_OUT) {
            EXPECT_EQ(WindowPoint(c.text.BottomRight()).x + kHandle, Drawing().right);
        }
    }
}

// An object chosen in the tree, or made by a tool, that the window does not show whole is
// scrolled into view; one that shows, or one clicked on the canvas, leaves the window where it is.
TEST_F(LongMessage, ChosenInTheTreeOrMadeByAToolScrollsIntoView)
{
    ClickTreeItem(ids[2]);
    EXPECT_EQ(doc().SelectedId(), ids[2]);
    EXPECT_TRUE(ShowsWhole(kFar));
    ClickTreeItem(ids[0]);
    EXPECT_TRUE(ShowsWhole(kNear));
    const CPoint scroll = canvas().GetScrollPosition();
    ASSERT_TRUE(ShowsWhole(kBeside));
    ClickTreeItem(ids[1]);
    EXPECT_EQ(doc().SelectedId(), ids[1]);
    EXPECT_EQ(canvas().GetScrollPosition(), scroll);

    // A box half cut off by the ruler: a click of either button on its other half selects it and
    // keeps the window.
    canvas().ScrollToPosition(CPoint(kNear.CenterPoint().x / 2, 0));
    const CPoint rightHalf = WindowPoint(kNear.CenterPoint()) + CPoint(10, 0);
    TrackMouse(&canvas(), rightHalf, rightHalf);
    EXPECT_EQ(doc().SelectedId(), ids[0]);
    EXPECT_EQ(canvas().GetScrollPosition(), CPoint(kNear.CenterPoint().x / 2, 0));
    canvas().ScrollToPosition(CPoint(kBeside.CenterPoint().x / 2, 0));
    SetPopupMenuChooser([](const CMenu&, CPoint) -> UINT { return 0; });
    SimulateMouse(&canvas(), WM_RBUTTONDOWN, WindowPoint(kBeside.CenterPoint()) + CPoint(10, 0));
    SimulateMouse(&canvas(), WM_RBUTTONUP, WindowPoint(kBeside.CenterPoint()) + CPoint(10, 0));
    SetPopupMenuChooser(nullptr);
    EXPECT_EQ(doc().SelectedId(), ids[1]);
    EXPECT_EQ(canvas().GetScrollPosition(), CPoint(kBeside.CenterPoint().x / 2, 0));

    // A text made after the far box, out of sight.
    editor.Frame()->SendMessage(WM_COMMAND, ID_TOOL_TEXT);
    const MsgObject text = doc().GetMsgObject(doc().SelectedId());
    ASSERT_EQ(text.type, OBJ_TEXT);
    EXPECT_EQ(text.tracker.m_rect.left, kFar.right);
    EXPECT_TRUE(ShowsWhole(text.tracker.m_rect));
}

// Arrow keys and the nudge buttons that move a box past the window's edge scroll the window
// after it, so it keeps showing whole (at the top of the strip too, where its frame's handles
// stand above what the window can show); a box the window did not show whole leaves it in place.
TEST_F(LongMessage, AnObjectMovedOnByKeysStaysInView)
{
    for (const int top : { kBeside.top, 0 }) {
        SCOPED_TRACE(testing::Message() << "top " << top);
        CRect box = kBeside;
        box.OffsetRect(0, top - kBeside.top);
        MsgObject object = doc().GetMsgObject(ids[1]);
        object.tracker.m_rect = box;
        doc().SetMsgObject(object);
        Choose(ids[1]);
        canvas().ScrollToPosition(CPoint(box.right / 2 - Drawing().Width() + 10, 0));
        const CPoint inside = WindowPoint(box.CenterPoint());
        TrackMouse(&canvas(), inside, inside);
        ASSERT_EQ(doc().SelectedId(), ids[1]);
        ASSERT_TRUE(ShowsWhole(box));
        canvas().SetFocus();
        for (int step = 0; step < 10; ++step)
            SimulateKey(VK_RIGHT);
        editor.Frame()->SendMessage(WM_COMMAND, ID_MOVE_RIGHT);
        box.OffsetRect(44, 0);
        ASSERT_EQ(doc().GetMsgObject(ids[1]).tracker.m_rect, box);
        EXPECT_TRUE(ShowsWhole(box));
    }

    canvas().ScrollToPosition(CPoint(0, 0));
    const CPoint scroll = canvas().GetScrollPosition();
    SimulateKey(VK_RIGHT);
    EXPECT_EQ(canvas().GetScrollPosition(), scroll);
}

// A new or opened message shows from the start of the strip, wherever the window was along the
// message before; the selected object of an opened message shows there.
TEST_F(LongMessage, ANewOrOpenedMessageShowsFromItsStart)
{
    ScriptedPrompts prompts;
    canvas().ScrollToPosition(CPoint(kFar.left / 2, 0));
    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(canvas().GetScrollPosition(), CPoint(0, 0));

    canvas().ScrollToPosition(CPoint(2000, 0));
    ASSERT_EQ(canvas().GetScrollPosition(), CPoint(2000, 0));
    prompts.fileAnswers.push_back(FixturePath("golden_message.VRX"));
    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    ASSERT_EQ(doc().Objects().size(), 9u);
    EXPECT_EQ(canvas().GetScrollPosition(), CPoint(0, 0));
    EXPECT_TRUE(ShowsWhole(doc().GetMsgObject(doc().SelectedId()).tracker.m_rect));
}
