/*
 * Tests copying the grid's selection as text, pasting text into cells, the Ctrl+C, Ctrl+X and
 * Ctrl+V keys with their command updates, and drag and drop, on the PropertyGridTest fixture.
 * ClipboardGridTest leaves list mode and fills a 4 by 4 body with a row letter and a column digit,
 * from a1 to d4. Copy hands back a COleDataSource whose cached text is compared, and paste wraps a
 * QMimeData in a COleDataObject the way the clipboard hands it over. DragEvents sends the
 * toolkit's drag events straight to the grid's client widget.
 */
#include "COleDataObject.h"
#include "COleDataSource.h"
#include "FrameworkIds.h"
#include "GridFixture.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>

namespace {

// A grid of 4 rows by 4 columns below its caption row and column, free selection (not list mode).
class ClipboardGridTest : public PropertyGridTest
{
protected:
    void SetUp() override
    {
        PropertyGridTest::SetUp();
        grid->SetListMode(false);
        // Five rows and five columns, counting the caption row and column 0, leave rows and
        // columns 1 to 4 for the texts.
        grid->SetRowCount(5);
        grid->SetColumnCount(5);
        for (int row = 1; row < 5; row++) {
            grid->SetRowHeight(row, 30);
            for (int col = 1; col < 5; col++) {
                grid->SetColumnWidth(col, 40);
                // Row 2, column 3 gets "b3": the row picks the letter from 'a' onward, and the
                // column supplies the digit.
                grid->SetItemText(row, col, QString("%1%2").arg(QChar('a' + row - 1)).arg(col));
            }
        }
        owner.rebuildOnEnd = false;
        // Take() empties the notices raised during setup, so each test counts only its own.
        owner.Take();
    }
    QString CopiedText()
    {
        std::unique_ptr<COleDataSource> source = grid->CopyTextFromGrid();
        return source && source->CachedText() ? *source->CachedText() : QString("<none>");
    }
    // Pastes the text as the clipboard would hand it over.
    bool Paste(CCellID at, const QString& text, bool select = true)
    {
        QMimeData mime;
        mime.setText(text);
        COleDataObject data;
        data.Attach(&mime);
        return grid->PasteTextToGrid(at, &data, select);
    }
    // Gives the texts of columns 1 to 4 joined by single spaces, so a whole row compares in one
    // check.
    QString Row(int row)
    {
        QStringList texts;
        for (int col = 1; col < 5; col++)
            texts << grid->GetItemText(row, col);
        return texts.join(' ');
    }
};

TEST_F(ClipboardGridTest, CopyWritesTabbedLinesAndSkipsHiddenColumns)
{
    EXPECT_EQ(CopiedText(), "<none>") << "nothing selected, nothing copied";
    grid->SetSelectedRange(1, 1, 2, 3);
    // Cells are separated by a tab and rows by CR LF, with no line break after the last row.
    EXPECT_EQ(CopiedText(), "a1\ta2\ta3\r\nb1\tb2\tb3");

    // A hidden middle column goes with its separator; an unselected cell keeps its place empty.
    grid->SetColumnWidth(2, 0);
    grid->SetItemState(2, 3, grid->GetItemState(2, 3) & ~GridCellState::Selected);
    grid->SetItemState(3, 1, grid->GetItemState(3, 1) | GridCellState::Selected);
    // The copy covers rows 1 to 3 and columns 1 to 3 around the selection, with the zero-width
    // column 2 left out. Row 2 keeps an empty place, after its tab, for the deselected (2, 3). Row
    // 3 holds c1 and an empty place for column 3.
    EXPECT_EQ(CopiedText(), "a1\ta3\r\nb1\t\r\nc1\t");

    // Unicode text arrives whole.
    grid->SetItemText(1, 1, QString::fromUtf8("日本 ü"));
    grid->SetSelectedRange(1, 1, 1, 1);
    EXPECT_EQ(CopiedText(), QString::fromUtf8("日本 ü"));
}

TEST_F(ClipboardGridTest, PasteSpillsAcrossCellsTrimsAndStopsAtTheEdges)
{
    // Tabs and commas both split cells, and each piece is trimmed. On line one, x lands in column
    // 3 and y in column 4, while z would fall past column 4 and is dropped. Line three, "p,q",
    // fills row 4, and the final newline adds nothing.
    ASSERT_TRUE(Paste({ 2, 3 }, " x , y\tz \r\n\r\np,q\n"));
    EXPECT_EQ(Row(2), "b1 b2 x y");
    EXPECT_EQ(Row(3), "c1 c2 c3 c4") << "an empty line sets nothing";
    EXPECT_EQ(Row(4), "d1 d2 p q");
    EXPECT_EQ(grid->GetSelectedCellRange(), CCellRange(2, 3, 4, 4));
    // Every changed cell went through the owner like a typed edit.
    EXPECT_EQ(owner.Take({ static_cast<int>(LVN_ENDLABELEDITW) }).size(), 4u);

    // Hidden rows are passed over; a read-only start cell refuses the whole paste.
    grid->SetRowHeight(2, 0);
    // With row 2 hidden, "1\n2" pasted at (1, 1) puts 1 in row 1 and 2 in row 3. Passing select as
    // false leaves nothing selected.
    ASSERT_TRUE(Paste({ 1, 1 }, "1\n2", false));
    EXPECT_EQ(grid->GetItemText(1, 1), "1");
    EXPECT_EQ(grid->GetItemText(3, 1), "2");
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    grid->SetItemState(4, 1, grid->GetItemState(4, 1) | GridCellState::ReadOnly);
    // The paste starts on read-only (4, 1), so it is refused and d1 stays.
    EXPECT_FALSE(Paste({ 4, 1 }, "no"));
    EXPECT_EQ(grid->GetItemText(4, 1), "d1");
}

TEST_F(ClipboardGridTest, ClipboardKeysCopyCutAndPaste)
{
    grid->SetFocusCell(1, 1);
    grid->SetSelectedRange(1, 1, 1, 2);
    // Ctrl+C puts "a1\ta2" from (1, 1)-(1, 2) on the system clipboard, which AttachClipboard reads
    // back.
    SimulateKey('C', kModControl);
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    EXPECT_EQ(clipboard.GetText(), QString("a1\ta2"));

    grid->SetSelectedRange(3, 3, 3, 3);
    // Ctrl+V with (3, 3) selected spreads the two clipboard cells over columns 3 and 4 of row 3.
    SimulateKey('V', kModControl);
    EXPECT_EQ(Row(3), "c1 c2 a1 a2");

    grid->SetSelectedRange(4, 1, 4, 1);
    // Ctrl+X puts "d1" on the clipboard and empties the cell.
    SimulateKey('X', kModControl);
    EXPECT_EQ(grid->GetItemText(4, 1), "");
    ASSERT_TRUE(clipboard.AttachClipboard());
    EXPECT_EQ(clipboard.GetText(), QString("d1"));

    // The command update handlers say when each command makes sense.
    CCmdUI copy(ID_EDIT_COPY);
    grid->OnUpdateCmdMsg(copy);
    EXPECT_TRUE(copy.IsEnabled());
    grid->SetSelectedRange(-1, -1, -1, -1);
    grid->SetEditable(false);
    CCmdUI cut(ID_EDIT_CUT);
    grid->OnUpdateCmdMsg(cut);
    // With no selection and the grid not editable, the cut command is shown disabled.
    EXPECT_FALSE(cut.IsEnabled());
}

TEST_F(ClipboardGridTest, PasteGoesIntoAnOpenTextEditor)
{
    COleDataSource source;
    source.CacheText("pasted");
    // The clipboard holds "pasted" before the editor opens.
    source.SetClipboard();
    grid->SetFocusCell(2, 2);
    SimulateKey(VK_F2);
    ASSERT_NE(Editor(2, 2), nullptr);
    grid->OnEditPaste();
    EXPECT_EQ(Editor(2, 2)->GetWindowText(), "b2pasted");
    // The paste goes into the open editor after its "b2", and the cell keeps "b2" until the edit
    // is committed.
    EXPECT_EQ(grid->GetItemText(2, 2), "b2");
}

// Drag events as the toolkit delivers them to the grid's client area.
class DragEvents
{
public:
    explicit DragEvents(CWnd* wnd) : m_widget(wnd->ClientWidget()) { m_mime.setText("dropped"); }
    bool Enter(CPoint at, Qt::KeyboardModifiers keys = {})
    {
        QDragEnterEvent event(QPoint(at.x, at.y), Qt::CopyAction | Qt::MoveAction, &m_mime, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(m_widget, &event);
        // Entering counts only when the event is accepted with an action other than IgnoreAction.
        return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
    }
    Qt::DropAction Move(CPoint at, Qt::KeyboardModifiers keys = {})
    {
        QDragMoveEvent event(QPoint(at.x, at.y), Qt::CopyAction | Qt::MoveAction, &m_mime, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(m_widget, &event);
        // A refused move reports IgnoreAction, whatever drop action the event holds.
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
    bool Drop(CPoint at)
    {
        QDropEvent event(QPointF(at.x, at.y), Qt::CopyAction | Qt::MoveAction, &m_mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
        return event.isAccepted();
    }

private:
    QWidget* m_widget;
    QMimeData m_mime;
};

TEST_F(PropertyGridTest, DraggedTextIsRefusedAndLeavesNoHighlight)
{
    // As the editor has it: drag and drop off, rows dragged. The text shows where it would go and
    // is refused on the drop.
    DragEvents drag(grid.get());
    EXPECT_FALSE(drag.Enter(CellPoint(3, 1)));
    // With the fixture's settings, entering is refused, yet moving over (4, 1) answers MoveAction
    // and highlights the cell. Holding Control turns the action into a copy and takes the
    // highlight off row 4.
    EXPECT_EQ(drag.Move(CellPoint(4, 1)), Qt::MoveAction);
    EXPECT_TRUE(grid->GetItemState(4, 1) & GridCellState::DropHighlighted);
    EXPECT_EQ(drag.Move(CellPoint(5, 1), Qt::ControlModifier), Qt::CopyAction);
    EXPECT_FALSE(grid->GetItemState(4, 1) & GridCellState::DropHighlighted);
    EXPECT_FALSE(drag.Drop(CellPoint(5, 1)));
    EXPECT_FALSE(grid->GetItemState(5, 1) & GridCellState::DropHighlighted);
    // The fixture's texts v1 to v20 are all unchanged, and no end-edit notice reached the owner.
    for (int row = 1; row < 21; row++)
        EXPECT_EQ(grid->GetItemText(row, 1), QString("v%1").arg(row));
    EXPECT_TRUE(owner.Take({ static_cast<int>(LVN_ENDLABELEDITW) }).empty());
}

TEST_F(PropertyGridTest, DragAndDropWhenAllowedPastesTheText)
{
    grid->SetDragAndDrop(true);
    // Drag and drop is on, and cells are dragged rather than rows.
    grid->SetDragRowMode(false);
    owner.rebuildOnEnd = false;
    DragEvents drag(grid.get());
    EXPECT_TRUE(drag.Enter(CellPoint(3, 1)));
    EXPECT_EQ(drag.Move(CellPoint(3, 0)), Qt::IgnoreAction) << "no drop on a caption";
    EXPECT_EQ(drag.Move(CellPoint(4, 1)), Qt::MoveAction);
    EXPECT_TRUE(drag.Drop(CellPoint(4, 1)));
    EXPECT_EQ(grid->GetItemText(4, 1), "dropped");
    EXPECT_FALSE(grid->GetItemState(4, 1) & GridCellState::DropHighlighted);

    // A drag out of the grid carries the selection and, moved, empties it.
    grid->SetSelectedRange(2, 1, 2, 1);
    DROPEFFECT allowed = DROPEFFECT_NONE;
    QString carried;
    // The runner stands in for the drag loop. It records the effects offered and the text carried,
    // then answers a move. The old runner is put back right after OnBeginDrag, so later tests drag
    // as before.
    const DragRunner previous = SetDragRunner([&](CWnd*, const COleDataSource& data, DROPEFFECT effects) {
        allowed = effects;
        carried = data.CachedText().value_or(QString());
        return DROPEFFECT_MOVE;
    });
    grid->OnBeginDrag();
    SetDragRunner(previous);
    EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EXPECT_EQ(carried, "v2");
    // The answered move empties the source cell (2, 1), and the owner gets a single begin-drag
    // notice.
    EXPECT_EQ(grid->GetItemText(2, 1), "");
    EXPECT_EQ(owner.Take({ static_cast<int>(LVN_BEGINDRAG) }).size(), 1u);
}

} // namespace
