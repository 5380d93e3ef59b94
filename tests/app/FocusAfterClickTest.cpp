#include "EditorApp.h"

#include "CGridCtrl.h"
#include "CanvasGeometry.h"
#include "CommandIds.h"
#include "InputState.h"
#include "MsgObjectType.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

void Press(UINT virtualKey)
{
    ASSERT_TRUE(PressKeyAsDelivered(virtualKey)) << "no widget would have received the key";
    PumpMessages();
}

void ClickAt(CWnd* wnd, CPoint point)
{
    // A press that the canvas's tracker takes over gets its release while it follows the mouse.
    QTimer::singleShot(0, [wnd, point] {
        if (CWnd::GetCapture()) SimulateMouse(wnd, WM_LBUTTONUP, point);
    });
    SimulateMouse(wnd, WM_LBUTTONDOWN, point);
    if (InputState::Buttons() & Qt::LeftButton) SimulateMouse(wnd, WM_LBUTTONUP, point);
    PumpMessages();
}

// What the operator clicks.
enum class Target {
    CanvasStrip,
    CanvasObject,
    TreeItem,
    ValueCell,
    ValueCellTwice,
    CaptionCell,
    ChoiceCellTwice,
    HorizontalRuler,
    VerticalRuler,
};

// Where the keys should be afterwards.
enum class Keys { Canvas, Tree, Grid, Editor };

struct PaneClick
{
    const char* name;
    Target target;
    Keys keys;
};

void PrintTo(const PaneClick& c, std::ostream* out)
{
    *out << c.name;
}

const PaneClick kPaneClicks[] = {
    { "CanvasStrip", Target::CanvasStrip, Keys::Canvas },
    { "CanvasObject", Target::CanvasObject, Keys::Canvas },
    { "TreeItem", Target::TreeItem, Keys::Tree },
    { "ValueCell", Target::ValueCell, Keys::Grid },
    { "ValueCellTwice", Target::ValueCellTwice, Keys::Editor },
    { "CaptionCell", Target::CaptionCell, Keys::Grid },
    { "ChoiceCellTwice", Target::ChoiceCellTwice, Keys::Editor },
    // A click on a ruler activates the canvas it belongs to.
    { "HorizontalRuler", Target::HorizontalRuler, Keys::Canvas },
    { "VerticalRuler", Target::VerticalRuler, Keys::Canvas },
};

// The editor with a text and then a counter, the counter selected, used with the mouse and the
// keyboard; dialogs that a button opens are closed as they appear.
class FocusAfterClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        ClickButton(editor.Frame()->ObjectToolBar(), ID_TOOL_TEXT);
        text = doc().SelectedId();
        ClickButton(editor.Frame()->ObjectToolBar(), ID_TOOL_COUNTER);
        QObject::connect(&dialogCloser, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        dialogCloser.start(0);
    }

    CDravixDoc& doc() const { return *editor.Doc(); }
    CDravixView& canvas() const { return *editor.Canvas(); }
    CObjectView& tree() const { return *editor.Tree(); }
    CGridCtrl& grid() const { return *editor.Properties()->Grid(); }

    static void ClickButton(CToolBar& bar, UINT id)
    {
        CRect rect;
        bar.GetItemRect(bar.CommandToIndex(id), &rect);
        ClickAt(&bar, rect.CenterPoint());
    }

    void ClickCell(int row, int column)
    {
        CRect cell;
        ASSERT_TRUE(grid().GetCellRect(row, column, &cell));
        ClickAt(&grid(), cell.CenterPoint());
    }

    // A value cell of the selected object (its Left by default), opened and typed into.
    void OpenAnEdit(int row = 1)
    {
        ClickCell(row, 1);
        Press('5');
        Press('5');
        ASSERT_TRUE(grid().IsItemEditing(row, 1));
    }

    // A part of the strip beyond every object.
    void ClickTheEmptyStrip()
    {
        CRect client;
        canvas().GetClientRect(&client);
        ClickAt(&canvas(), CPoint(client.right - 10, 60));
    }

    void Click(Target target)
    {
        switch (target) {
        case Target::CanvasStrip: ClickTheEmptyStrip(); break;
        case Target::CanvasObject: {
            CRect rect = doc().GetMsgObject(text).tracker.m_rect;
            CanvasGeometry::UnitsToScreen(rect, canvas().Scale());
            CanvasGeometry::AddRulerOffset(rect);
            ClickAt(&canvas(), rect.CenterPoint());
            ASSERT_EQ(doc().SelectedId(), text);
            break;
        }
        case Target::TreeItem: {
            CRect rect;
            ASSERT_TRUE(tree().GetTreeCtrl().GetItemRect(tree().FindItemById(text), &rect));
            ClickAt(&tree(), rect.CenterPoint());
            ASSERT_EQ(doc().SelectedId(), text);
            break;
        }
        case Target::ValueCell: ClickCell(3, 1); break;
        case Target::ValueCellTwice:
            ClickCell(3, 1);
            ClickCell(3, 1);
            break;
        case Target::CaptionCell: ClickCell(3, 0); break;
        case Target::ChoiceCellTwice:
            // The counter's Print Line.
            ClickCell(5, 1);
            ClickCell(5, 1);
            break;
        case Target::HorizontalRuler: ClickAt(canvas().GetDlgItem(CDravixView::kHorizontalRulerId), CPoint(200, 15)); break;
        case Target::VerticalRuler: ClickAt(canvas().GetDlgItem(CDravixView::kVerticalRulerId), CPoint(15, 60)); break;
        }
    }

    // Some window has the keyboard focus, the toolkit agrees, and the next key does there what
    // it does there: an arrow nudges the canvas's object, moves the tree's highlight or the
    // grid's focus cell, and a digit types into an open editor.
    void ExpectTheNextKeyActsIn(Keys keys)
    {
        CWnd* focus = CWnd::GetFocus();
        ASSERT_NE(focus, nullptr) << "no window has the keyboard";
        EXPECT_EQ(QApplication::focusWidget(), focus->ClientWidget());
        switch (keys) {
        case Keys::Canvas: {
            ASSERT_EQ(focus, &canvas());
            const int id = doc().SelectedId();
            const int left = doc().GetMsgObject(id).tracker.m_rect.left;
            Press(VK_RIGHT);
            EXPECT_EQ(doc().GetMsgObject(id).tracker.m_rect.left, left + 4);
            break;
        }
        case Keys::Tree: {
            ASSERT_EQ(focus, &tree());
            CTreeCtrl& items = tree().GetTreeCtrl();
            const HTREEITEM item = items.GetSelectedItem();
            Press(items.GetNextSiblingItem(item) || items.GetChildItem(item) ? VK_DOWN : VK_UP);
            EXPECT_NE(items.GetSelectedItem(), item);
            break;
        }
        case Keys::Grid: {
            ASSERT_EQ(focus, &grid());
            const CCellID cell = grid().GetFocusCell();
            Press(VK_DOWN);
            // A click on a row caption leaves no focus cell for an arrow to move.
            EXPECT_EQ(grid().GetFocusCell(), cell.IsValid() ? CCellID(cell.row + 1, cell.col) : cell);
            break;
        }
        case Keys::Editor: {
            ASSERT_TRUE(grid().IsChild(focus));
            Press('7');
            EXPECT_TRUE(focus->GetWindowText().endsWith('7')) << focus->GetWindowText().toStdString();
            break;
        }
        }
    }

    // Each button of both toolbars in turn, separators left out.
    void ForEachButton(const std::function<void(CToolBar&, UINT)>& use)
    {
        for (CToolBar* bar : { &editor.Frame()->StandardToolBar(), &editor.Frame()->ObjectToolBar() }) {
            for (int index = 0; index < bar->GetCount(); ++index) {
                const UINT id = bar->GetItemID(index);
                if (id == 0) continue;
                SCOPED_TRACE(testing::Message() << "button " << id);
                use(*bar, id);
            }
        }
    }

    EditorApp editor;
    ScriptedPrompts prompts;
    QTimer dialogCloser;
    int text = 0;
};

class FocusAfterPaneClick : public FocusAfterClick, public ::testing::WithParamInterface<PaneClick>
{
};

} // namespace

// Every click on a pane, a cell or a ruler leaves the keys in what was clicked, even when it
// ends an edit typed into another cell.
TEST_P(FocusAfterPaneClick, TheKeysActWhereTheClickWent)
{
    // The counter's Top: the edit's end moves nothing under the click.
    OpenAnEdit(2);
    Click(GetParam().target);
    ExpectTheNextKeyActsIn(GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Editor, FocusAfterPaneClick, ::testing::ValuesIn(kPaneClicks),
    [](const ::testing::TestParamInfo<PaneClick>& info) { return std::string(info.param.name); });

TEST_F(FocusAfterClick, ATypedEditDroppedByAToolLeavesTheKeysWhereTheToolAloneLeavesThem)
{
    CToolBar& tools = editor.Frame()->ObjectToolBar();
    ClickCell(1, 1);
    ClickButton(tools, ID_TOOL_COUNTER);
    const CCellID cellWithoutEdit = grid().GetFocusCell();

    OpenAnEdit();
    const int counter = doc().SelectedId();
    ClickButton(tools, ID_TOOL_COUNTER);
    EXPECT_FALSE(grid().IsItemEditing(1, 1));
    EXPECT_NE(doc().SelectedId(), counter);
    EXPECT_NE(doc().GetMsgObject(counter).tracker.m_rect.left, 55) << "the dropped edit was written";
    EXPECT_EQ(grid().GetFocusCell(), cellWithoutEdit);
    ExpectTheNextKeyActsIn(Keys::Grid);
    // Delete empties the cell and the new counter stays; a digit opens the cell's editor.
    const int added = doc().SelectedId();
    Press(VK_DELETE);
    EXPECT_EQ(doc().GetMsgObject(added).id, added);
    Press('3');
    EXPECT_TRUE(grid().IsItemEditing(grid().GetFocusCell().row, 1));
}

// A toolbar button never takes the keys: after each, they act where they were. File New gives
// them to the tree.
TEST_F(FocusAfterClick, EveryToolbarButtonLeavesTheKeysInTheCanvas)
{
    ForEachButton([this](CToolBar& bar, UINT id) {
        ClickTheEmptyStrip();
        ClickButton(bar, id);
        ExpectTheNextKeyActsIn(id == ID_FILE_NEW ? Keys::Tree : Keys::Canvas);
    });
}

// With an edit open, a button either drops it (another object is chosen) or leaves it open
// with the keys; either way the grid has them next.
TEST_F(FocusAfterClick, EveryToolbarButtonLeavesTheKeysInTheGridOfAnOpenEdit)
{
    ForEachButton([this](CToolBar& bar, UINT id) {
        OpenAnEdit();
        ClickButton(bar, id);
        if (grid().IsChild(CWnd::GetFocus())) Press(VK_ESCAPE);
        ExpectTheNextKeyActsIn(id == ID_FILE_NEW ? Keys::Tree : Keys::Grid);
    });
}

namespace {

// F6 goes on to the next pane (canvas, property grid, tree, canvas), Shift+F6 back.
struct PaneKey
{
    const char* name;
    Target from;
    bool back;
    Keys keys;
};

void PrintTo(const PaneKey& c, std::ostream* out)
{
    *out << c.name;
}

const PaneKey kPaneKeys[] = {
    { "CanvasToGrid", Target::CanvasStrip, false, Keys::Grid },
    { "GridToTree", Target::ValueCell, false, Keys::Tree },
    { "EditToTree", Target::ValueCellTwice, false, Keys::Tree },
    { "TreeToCanvas", Target::TreeItem, false, Keys::Canvas },
    { "CanvasBackToTree", Target::CanvasObject, true, Keys::Tree },
    { "TreeBackToGrid", Target::TreeItem, true, Keys::Grid },
    { "GridBackToCanvas", Target::CaptionCell, true, Keys::Canvas },
};

class FocusAfterPaneKey : public FocusAfterClick, public ::testing::WithParamInterface<PaneKey>
{
};

} // namespace

// The pane F6 lands in takes the keys at once; in the property pane the grid has them, with a
// focus cell for the arrows to move and typing to edit.
TEST_P(FocusAfterPaneKey, TheKeysActInThePaneLandedIn)
{
    const PaneKey& c = GetParam();
    Click(c.from);
    ASSERT_TRUE(PressKeyAsDelivered(VK_F6, c.back ? Qt::ShiftModifier : Qt::NoModifier));
    PumpMessages();
    if (c.keys == Keys::Grid) {
        EXPECT_TRUE(grid().GetFocusCell().IsValid());
    }
    ExpectTheNextKeyActsIn(c.keys);
}

INSTANTIATE_TEST_SUITE_P(Editor, FocusAfterPaneKey, ::testing::ValuesIn(kPaneKeys),
    [](const ::testing::TestParamInfo<PaneKey>& info) { return std::string(info.param.name); });

// Reached by F6 the grid shows its focus cell on the first row; typing there edits that cell.
TEST_F(FocusAfterClick, TypingAfterF6EditsTheGridsFocusCell)
{
    ClickTheEmptyStrip();
    Press(VK_F6);
    ASSERT_EQ(CWnd::GetFocus(), &grid());
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    EXPECT_TRUE(grid().IsCellSelected(1, 1));
    const int counter = doc().SelectedId();
    Press('9');
    Press(VK_RETURN);
    EXPECT_EQ(doc().GetMsgObject(counter).tracker.m_rect.left, 9);
}
