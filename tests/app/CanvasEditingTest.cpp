#include "EditorApp.h"

#include "CMenu.h"
#include "Cursors.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

namespace {

// Units at scale 2 without scrolling: (pixel - 30) x 2.
class CanvasEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        canvas().SetFocus();
        CRect client;
        canvas().GetClientRect(&client);
        ASSERT_GT(client.Width(), 400);
        ASSERT_GT(client.Height(), 120);
    }

    CDravixView& canvas() const { return *editor.Canvas(); }
    CDravixDoc& doc() const { return *editor.Doc(); }
    void Command(UINT id) const { editor.Frame()->SendMessage(WM_COMMAND, id); }
    CRect RectOf(int id) const { return doc().GetMsgObject(id).tracker.m_rect; }
    QString Pane(int index) const { return editor.Frame()->StatusBar().GetPaneText(index); }


    // A press, moves and a release, as the operator's hand gives them.
    void DragOut(CPoint from, CPoint to) const
    {
        SimulateMouse(&canvas(), WM_LBUTTONDOWN, from);
        SimulateMouse(&canvas(), WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        SimulateMouse(&canvas(), WM_MOUSEMOVE, to);
        SimulateMouse(&canvas(), WM_LBUTTONUP, to);
    }
    void Track(CPoint from, CPoint to) const { TrackMouse(&canvas(), from, to); }

    EditorApp editor;
};

TEST_F(CanvasEditing, ShapesAreDraggedOutAndTheTrackerMovesAndResizesWithinTheStrip)
{
    SimulateMouse(&canvas(), WM_MOUSEMOVE, CPoint(130, 80));
    EXPECT_EQ(Pane(1), QStringLiteral("[X:00200 , Y:00100]"));
    SimulateMouse(&canvas(), WM_MOUSEMOVE, CPoint(10, 10));
    EXPECT_EQ(Pane(1), QStringLiteral("[X:-0040 , Y:-0040]"));

    Command(ID_TOOL_RECTANGLE);
    DragOut({ 130, 40 }, { 230, 70 });
    const int box = doc().SelectedId();
    EXPECT_EQ(doc().GetMsgObject(box).type, OBJ_RECTANGLE);
    EXPECT_EQ(RectOf(box), CRect(200, 20, 400, 80));
    EXPECT_EQ(doc().GetDrawInfo(box), (_VRX_DRAW_INFO { box, 1, 0 }));
    EXPECT_NE(editor.Tree()->FindItemById(box), nullptr);
    EXPECT_EQ(canvas().ToolMask(), 1u);
    EXPECT_EQ(Pane(2), QString());

    // Moved by its body 20 and 5 pixels; the size shown is the one it had when pressed.
    Track({ 180, 55 }, { 200, 60 });
    EXPECT_EQ(RectOf(box), CRect(240, 30, 440, 90));
    EXPECT_EQ(Pane(2), QStringLiteral("CX=100,CY=30"));
    // Stretched by its bottom-right handle.
    Track({ 248, 73 }, { 268, 83 });
    EXPECT_EQ(RectOf(box), CRect(240, 30, 480, 110));
    // Neither its left edge nor the whole box goes left of the strip's origin.
    Track({ 151, 65 }, { 20, 65 });
    EXPECT_EQ(RectOf(box), CRect(240, 30, 480, 110));
    Track({ 200, 65 }, { 50, 65 });
    EXPECT_EQ(RectOf(box), CRect(240, 30, 480, 110));
    EXPECT_EQ(doc().CurrentObject().tracker.m_rect, RectOf(box));

    // A line drawn up and to the left keeps its direction when moved.
    Command(ID_TOOL_LINE);
    DragOut({ 300, 70 }, { 260, 40 });
    const int line = doc().SelectedId();
    EXPECT_EQ(RectOf(line), CRect(540, 80, 460, 20));
    Track({ 280, 55 }, { 290, 60 });
    EXPECT_EQ(RectOf(line), CRect(560, 90, 480, 30));

    // A press on nothing selects nothing and clears the size.
    Track({ 700, 100 }, { 700, 100 });
    EXPECT_EQ(doc().SelectedId(), line);
    EXPECT_EQ(Pane(2), QString());
}

TEST_F(CanvasEditing, AnUnselectedGroupIsPickedUpAndItsMembersFollow)
{
    Command(ID_TOOL_DATETIME);
    const MsgObject before = doc().Objects().back();
    ASSERT_EQ(before.type, OBJ_DATETIME_GROUP);
    ASSERT_EQ(before.tracker.m_rect.left, 0);
    Command(ID_TOOL_TEXT);
    ASSERT_NE(doc().SelectedId(), before.id);

    Track({ 45, 60 }, { 55, 50 });
    ASSERT_EQ(doc().SelectedId(), before.id);
    const MsgObject after = doc().GetMsgObject(before.id);
    const CRect& group = after.tracker.m_rect;
    EXPECT_EQ(group, CRect(20, -20, before.tracker.m_rect.right + 20, 280));
    ASSERT_EQ(after.members.size(), before.members.size());
    int left = group.left;
    for (std::size_t i = 0; i < after.members.size(); ++i) {
        const CRect& was = before.members[i].tracker.m_rect;
        const CRect& is = after.members[i].tracker.m_rect;
        EXPECT_EQ(is.left, left) << i;
        EXPECT_EQ(is.top, group.top);
        EXPECT_EQ(is.bottom, group.bottom);
        // Laid out again by their shares of the width, cut down to whole units.
        EXPECT_NEAR(is.Width(), was.Width(), 1) << i;
        left = is.right;
    }
}

TEST_F(CanvasEditing, ThePressPicksTheCurrentObjectFirstThenTheOnePaintedUnderneath)
{
    Command(ID_TOOL_RECTANGLE);
    DragOut({ 130, 40 }, { 230, 70 });
    const int under = doc().SelectedId();
    Command(ID_TOOL_ELLIPSE);
    DragOut({ 180, 50 }, { 280, 80 });
    const int over = doc().SelectedId();

    // In the overlap the selected ellipse keeps the press, however the two are stacked.
    Track({ 200, 60 }, { 200, 60 });
    EXPECT_EQ(doc().SelectedId(), over);
    // With neither selected, the walk from the head of the list finds the rectangle first.
    canvas().SelectFirstObject();
    Track({ 200, 60 }, { 200, 60 });
    EXPECT_EQ(doc().SelectedId(), under);
    EXPECT_EQ(doc().CurrentObject(), doc().GetMsgObject(under));
}

TEST_F(CanvasEditing, TheCursorOverTheSelectedObjectShowsWhatAPressWouldDo)
{
    Command(ID_TOOL_RECTANGLE);
    DragOut({ 130, 40 }, { 230, 70 });
    const struct {
        CPoint at;
        int cursor;
    } cases[] = {
        { { 180, 55 }, IDC_SIZEALL },
        { { 228, 68 }, IDC_SIZENWSE },
        { { 228, 55 }, IDC_SIZEWE },
        { { 180, 42 }, IDC_SIZENS },
    };
    for (const auto& c : cases) {
        SimulateMouse(&canvas(), WM_MOUSEMOVE, c.at);
        EXPECT_EQ(GetCursor(), LoadStandardCursor(c.cursor)) << c.at.x << "," << c.at.y;
    }
    // A waiting shape tool draws instead: the frame shows no cursor of its own.
    Command(ID_TOOL_LINE);
    SimulateMouse(&canvas(), WM_MOUSEMOVE, CPoint(180, 55));
    EXPECT_NE(GetCursor(), LoadStandardCursor(IDC_SIZEALL));
}

TEST_F(CanvasEditing, KeysAndNudgesMoveEvenAnObjectTheMouseMayNotMove)
{
    Command(ID_TOOL_TEXT);
    const int text = doc().SelectedId();
    const CRect start = RectOf(text);
    Command(ID_LOCK_SELECTED);
    ASSERT_EQ(doc().GetMsgObject(text).drag, 0);
    canvas().SetFocus();
    Track({ 40, 60 }, { 80, 80 });
    EXPECT_EQ(RectOf(text), start) << "locked against the mouse";
    EXPECT_FALSE(Pane(2).isEmpty());

    SimulateKey(VK_RIGHT);
    SimulateKey(VK_DOWN);
    EXPECT_EQ(RectOf(text), CRect(start.left + 4, start.top + 4, start.right + 4, start.bottom + 4));
    Command(ID_MOVE_UP);
    Command(ID_MOVE_UP);
    EXPECT_EQ(RectOf(text).top, -4);
    SimulateKey(VK_LEFT);
    SimulateKey(VK_LEFT);
    EXPECT_EQ(RectOf(text).left, 0);
    Command(ID_WIDTH_INCREASE);
    Command(ID_HEIGHT_DECREASE);
    EXPECT_EQ(RectOf(text), CRect(0, -4, start.Width() + 4, start.bottom - 8));

    SimulateKey(VK_DELETE);
    EXPECT_EQ(doc().GetMsgObject(text).id, -1);
}

// A message file holds edges up to 99999: a step that would take an edge past it does nothing,
// so the box the canvas shows is the one saved, and a step back is taken.
TEST_F(CanvasEditing, StepsAndShapesStopWhereTheMessageFileHoldsNoEdge)
{
    Command(ID_TOOL_TEXT);
    MsgObject text = doc().CurrentObject();
    const int width = text.tracker.m_rect.Width();
    text.tracker.m_rect = CRect(99999 - width - 2, 0, 99999 - 2, 150);
    doc().SetCurrentObject(text);
    doc().SetMsgObject(text);
    const CRect atEnd = RectOf(text.id);
    canvas().SetFocus();

    SimulateKey(VK_RIGHT);
    Command(ID_MOVE_RIGHT);
    Command(ID_WIDTH_INCREASE);
    EXPECT_EQ(RectOf(text.id), atEnd);
    SimulateKey(VK_LEFT);
    EXPECT_EQ(RectOf(text.id), CRect(atEnd.left - 4, 0, atEnd.right - 4, 150));

    // The strip shows room past the last object; a shape dragged out there ends at the last edge.
    doc().UpdateAllViews(nullptr);
    canvas().ScrollToPosition(CPoint(99800 / 2, 0));
    Command(ID_TOOL_RECTANGLE);
    DragOut({ 100, 40 }, { 300, 70 });
    const CRect shape = RectOf(doc().SelectedId());
    EXPECT_EQ(doc().GetMsgObject(doc().SelectedId()).type, OBJ_RECTANGLE);
    EXPECT_LT(shape.left, 99999);
    EXPECT_EQ(shape.right, 99999);
}

TEST_F(CanvasEditing, APressOnTheActiveCanvasTakesTheKeysBackFromTheTree)
{
    Command(ID_TOOL_TEXT);
    const int text = doc().SelectedId();
    const CRect start = RectOf(text);
    editor.Tree()->SetFocus();
    ASSERT_EQ(editor.Frame()->GetActiveView(), &canvas());
    SimulateMouse(&canvas(), WM_LBUTTONDOWN, CPoint(600, 60));
    SimulateMouse(&canvas(), WM_LBUTTONUP, CPoint(600, 60));
    EXPECT_EQ(CWnd::GetFocus(), &canvas());
    SimulateKey(VK_RIGHT);
    EXPECT_EQ(RectOf(text), CRect(start.left + 4, start.top, start.right + 4, start.bottom));
}

TEST_F(CanvasEditing, ZoomStaysWithinOneToSixInWholeSteps)
{
    const struct {
        UINT command;
        double before;
        double after;
    } cases[] = {
        { ID_ZOOM_OUT, 2, 3 },
        { ID_ZOOM_OUT, 5, 6 },
        { ID_ZOOM_OUT, 6, 6 },
        { ID_ZOOM_IN, 6, 5 },
        { ID_ZOOM_IN, 2, 1 },
        { ID_ZOOM_IN, 1, 1 },
        { ID_ZOOM_CYCLE, 3, 2 },
        { ID_ZOOM_CYCLE, 2, 1 },
        { ID_ZOOM_CYCLE, 1, 3 },
        { ID_ZOOM_CYCLE, 6, 3 },
    };
    for (CView* pane : std::vector<CView*> { editor.Canvas(), editor.Tree() }) {
        editor.Frame()->SetActiveView(pane);
        for (const auto& c : cases) {
            canvas().SetScale(c.before);
            Command(c.command);
            EXPECT_EQ(canvas().Scale(), c.after) << c.command << " from " << c.before;
        }
    }
}

// The menu acts on what the mouse points at: the object under it is selected first, and the
// tree and the grid show it before the menu opens.
TEST_F(CanvasEditing, RightButtonOnAnotherObjectSelectsItSoDeleteRemovesThatOneAlone)
{
    Command(ID_TOOL_BARCODE);
    const int barcode = doc().SelectedId();
    Command(ID_TOOL_COUNTER);
    const int counter = doc().SelectedId();
    const auto centreOf = [this](int id) {
        CRect rect = RectOf(id);
        return CPoint((rect.left + rect.right) / 4 + 30, (rect.top + rect.bottom) / 4 + 30);
    };
    Track(centreOf(barcode), centreOf(barcode));
    ASSERT_EQ(doc().SelectedId(), barcode);

    CTreeCtrl& items = editor.Tree()->GetTreeCtrl();
    int selectedWhenShown = 0;
    DWORD_PTR treeItemWhenShown = 0;
    SetPopupMenuChooser([&](const CMenu&, CPoint) -> UINT {
        selectedWhenShown = doc().SelectedId();
        treeItemWhenShown = items.GetItemData(items.GetSelectedItem());
        return ID_DELETE_SELECTED;
    });
    SimulateMouse(&canvas(), WM_RBUTTONDOWN, centreOf(counter));
    SimulateMouse(&canvas(), WM_RBUTTONUP, centreOf(counter));
    SetPopupMenuChooser(nullptr);
    PumpMessages();
    EXPECT_EQ(selectedWhenShown, counter);
    EXPECT_EQ(treeItemWhenShown, static_cast<DWORD_PTR>(counter));
    EXPECT_EQ(doc().GetMsgObject(counter).id, -1) << "the counter is deleted";
    EXPECT_EQ(doc().GetMsgObject(barcode).id, barcode) << "the barcode stays";
    EXPECT_EQ(editor.Tree()->FindItemById(counter), nullptr);
    EXPECT_NE(editor.Tree()->FindItemById(barcode), nullptr);
}

TEST_F(CanvasEditing, RightButtonOnEmptyCanvasShowsTheObjectMenuForTheSelection)
{
    doc().Ini().SetPathName(FixturePath("self_naming_texts.ini"));
    Command(ID_TOOL_TEXT);
    const int text = doc().SelectedId();
    std::vector<std::pair<UINT, QString>> shown;
    UINT movableState = 0;
    SetPopupMenuChooser([&shown, &movableState](const CMenu& menu, CPoint) -> UINT {
        for (const CMenu::Item& item : menu.Items())
            shown.emplace_back(item.id, item.text);
        movableState = menu.GetMenuState(ID_LOCK_SELECTED, MF_BYCOMMAND);
        return ID_LOCK_SELECTED;
    });
    // A press on empty canvas, away from the text.
    SimulateMouse(&canvas(), WM_RBUTTONDOWN, CPoint(600, 60));
    SimulateMouse(&canvas(), WM_RBUTTONUP, CPoint(600, 60));
    SetPopupMenuChooser(nullptr);
    EXPECT_EQ(shown,
        (std::vector<std::pair<UINT, QString>> { { ID_DELETE_SELECTED, "Item12.menu01" },
            { ID_LOCK_SELECTED, "Item12.menu02" }, { ID_SET_FONT, "Item12.menu03" } }));
    EXPECT_EQ(doc().SelectedId(), text);
    EXPECT_EQ(movableState, MF_CHECKED) << "a new object is movable, and the menu shows it before it opens";
    EXPECT_EQ(doc().GetMsgObject(text).drag, 0) << "the chosen command acts on the selected object";
}

} // namespace
