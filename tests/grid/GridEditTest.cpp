/*
 * Tests the label-edit exchange between the grid and its owner. F2 opens the focus cell's editor,
 * typed text goes after the old text, and the edit ends through Enter, Tab, scrolling, a click or
 * destroying the grid. The owner records begin and end notices, and its beginAnswer, endAnswer and
 * rebuildOnEnd fields steer how it answers. Ended counts how often a cell's edit was closed.
 */
#include "CEdit.h"
#include "GridFixture.h"

namespace {

constexpr int kBegin = static_cast<int>(LVN_BEGINLABELEDITW);
// The notice codes are kept as ints so Notice values can be compared directly.
constexpr int kEnd = static_cast<int>(LVN_ENDLABELEDITW);

class GridEditTest : public PropertyGridTest
{
protected:
    // Opens the editor of the focus cell by F2 and types the text after the old one.
    void EditFocusCell(const char16_t* typed)
    {
        SimulateKey(VK_F2);
        SimulateText(typed);
        // Pumping lets any queued work settle before the test looks at the editor or the cell.
        PumpMessages();
    }
    // Only begin and end notices are drained; any other notices stay with the owner.
    std::vector<Notice> Edits() { return owner.Take({ kBegin, kEnd }); }
};

TEST_F(GridEditTest, OwnerVetoOfTheBeginStopsTheEdit)
{
    grid->SetFocusCell(5, 1);
    owner.beginAnswer = -1;
    SimulateKey(VK_F2);
    SimulateText(u"x");
    EXPECT_EQ(Editor(5, 1), nullptr);
    // A begin answer of -1 vetoes the edit. Both F2 and the typed x try to open the editor, which
    // gives two begin notices and no editor.
    EXPECT_EQ(Edits(), (std::vector<Notice> { { kBegin, 5, 1 }, { kBegin, 5, 1 } }));
    EXPECT_EQ(grid->GetItemText(5, 1), "v5");
}

TEST_F(GridEditTest, EndNoticeFindsTheNewTextAndTheOwnerMayReplaceTheCell)
{
    grid->SetFocusCell(5, 1);
    // Clearing the modified flag first lets GetModified show only what this edit marked.
    grid->SetModified(false);
    EditFocusCell(u"abc");
    SimulateKey(VK_RETURN);
    EXPECT_EQ(owner.seenText, "v5abc");
    EXPECT_EQ(Edits(), (std::vector<Notice> { { kBegin, 5, 1 }, { kEnd, 5, 1 } }));
    // The grid looked the replaced cell up again: the new one is marked and left not editing.
    CGridCellBase* cell = grid->GetCell(5, 1);
    EXPECT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CGridCellNumeric)));
    EXPECT_EQ(cell->GetText(), "v5abc");
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_TRUE(grid->GetModified(5, 1));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1)) << "Enter does not move";
    EXPECT_EQ(CWnd::GetFocus(), grid.get());
}

TEST_F(GridEditTest, OwnerRefusalPutsTheOldTextBack)
{
    // An end answer of -1 refuses the new text.
    owner.endAnswer = -1;
    owner.rebuildOnEnd = false;
    grid->SetFocusCell(5, 1);
    grid->SetModified(false);
    EditFocusCell(u"zz");
    SimulateKey(VK_RETURN);
    EXPECT_EQ(owner.seenText, "v5zz");
    EXPECT_EQ(grid->GetItemText(5, 1), "v5");
    EXPECT_TRUE(grid->GetModified(5, 1)) << "the refused text still marked the cell";
}

TEST_F(GridEditTest, UnchangedTextSendsNoEndNotice)
{
    grid->SetFocusCell(5, 1);
    grid->SetModified(false);
    EditFocusCell(u"");
    SimulateKey(VK_RETURN);
    // Nothing typed means only the begin notice is sent, the cell stays unmodified, and the edit
    // is still counted as ended once.
    EXPECT_EQ(Edits(), (std::vector<Notice> { { kBegin, 5, 1 } }));
    EXPECT_FALSE(grid->GetModified(5, 1));
    EXPECT_EQ(grid->Ended(5, 1), 1);
}

TEST_F(GridEditTest, TabCommitsAndOpensTheNextRowsValueWithItsTextSelected)
{
    grid->SetFocusCell(5, 1);
    EditFocusCell(u"!");
    SimulateKey(VK_TAB);
    EXPECT_EQ(grid->GetItemText(5, 1), "v5!");
    EXPECT_EQ(grid->GetFocusCell(), CCellID(6, 1));
    auto* editor = dynamic_cast<CEdit*>(Editor(6, 1));
    ASSERT_NE(editor, nullptr);
    int start = -1;
    int end = -1;
    editor->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // Tab commits "v5!", moves down to (6, 1) and opens its editor with "v6" wholly selected, from
    // 0 to 2.
    EXPECT_EQ(end, 2);
    EXPECT_EQ(Edits(), (std::vector<Notice> { { kBegin, 5, 1 }, { kEnd, 5, 1 }, { kBegin, 6, 1 } }));
    EXPECT_EQ(grid->Ended(5, 1), 1) << "one end for the first editor";

    // Shift+Tab (Backtab) goes back the same way.
    SimulateKey(VK_TAB, kModShift);
    // Shift+Tab commits the second editor once and returns to (5, 1) with an editor open there.
    EXPECT_EQ(grid->GetFocusCell(), CCellID(5, 1));
    EXPECT_NE(Editor(5, 1), nullptr);
    EXPECT_EQ(grid->Ended(6, 1), 1);
}

TEST_F(GridEditTest, TabOnTheLastCellReopensItsEditor)
{
    grid->SetFocusCell(20, 1);
    EditFocusCell(u"x");
    SimulateKey(VK_TAB);
    // Row 20 is the last, so Tab commits and reopens the editor on the same cell.
    EXPECT_EQ(grid->GetFocusCell(), CCellID(20, 1));
    EXPECT_EQ(grid->GetItemText(20, 1), "v20x");
    EXPECT_NE(Editor(20, 1), nullptr);
}

TEST_F(GridEditTest, ScrollingCommitsAnOpenEdit)
{
    grid->SetFocusCell(5, 1);
    EditFocusCell(u"s");
    // A scroll by one line commits the open edit and closes the editor.
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(5, 1), "v5s");
    EXPECT_EQ(Editor(5, 1), nullptr);
    EXPECT_EQ(grid->Ended(5, 1), 1);
}

TEST_F(GridEditTest, ClickingElsewhereCommitsOnce)
{
    Click(5, 1);
    EditFocusCell(u"c");
    // Click(5, 1) made (5, 1) the focus cell; the click on (9, 1) commits its edit once and moves
    // the focus there.
    Click(9, 1);
    PumpMessages();
    EXPECT_EQ(grid->GetItemText(5, 1), "v5c");
    EXPECT_EQ(grid->Ended(5, 1), 1);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(9, 1));
}

TEST_F(GridEditTest, DestroyingTheGridWithAnOpenEditorReportsNothing)
{
    grid->SetFocusCell(5, 1);
    EditFocusCell(u"q");
    owner.Take();
    grid.reset();
    // The owner's pointer to the grid is cleared so nothing reaches the destroyed grid. Pumping
    // then runs any deferred work, and no notice may come of it.
    owner.grid = nullptr;
    PumpMessages();
    EXPECT_TRUE(owner.Take().empty());
}

} // namespace
