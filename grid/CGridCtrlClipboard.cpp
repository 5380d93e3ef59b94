/*
 * Copies cell text to the clipboard or a drag source, and pastes text back into cells.
 * CopyTextFromGrid turns the selected range into tab-separated lines inside a COleDataSource,
 * which OnEditCopy hands to the clipboard and OnBeginDrag also uses. Pasting first picks a start
 * cell, then PasteTextToGrid splits the text into lines and fields and writes them into shown
 * cells from that start. The OnUpdate handlers enable the matching commands from selection,
 * editability and clipboard content.
 */
#include "CGridCtrl.h"

#include "CCmdUI.h"
#include "CEdit.h"
#include "COleDataObject.h"
#include "COleDataSource.h"

#include <QStringList>

namespace {
// Fields of a pasted line: a tab and a comma both end one.
QStringList PastedFields(const QString& line)
{
    // Example: "a,b\tc" gives a, b and c; an empty line gives one empty field; a trailing comma
    // gives a trailing empty field. Quotes get no special handling, so a comma inside a value
    // splits it.
    QStringList fields;
    QString field;
    for (const QChar c : line) {
        if (c == '\t' || c == ',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}
}

std::unique_ptr<COleDataSource> CGridCtrl::CopyTextFromGrid()
{
    const CCellRange selection = GetSelectedCellRange();
    // No valid selection yields null, and each caller checks for it.
    if (!IsValidRange(selection)) return nullptr;
    HintCacheStart(selection);

    // One line per shown row, the cells of the shown columns between tabs; a cell that is not
    // selected gives an empty field.
    QStringList lines;
    for (int row = selection.minRow; row <= selection.maxRow; row++) {
        if (GetRowHeight(row) <= 0) continue;
        QStringList fields;
        for (int col = selection.minCol; col <= selection.maxCol; col++) {
            if (GetColumnWidth(col) <= 0) continue;
            const CGridCellBase* cell = IsCellSelected(row, col) ? GetCell(row, col) : nullptr;
            fields << (cell ? cell->GetText() : QString());
        }
        lines << fields.join('\t');
    }
    HintCacheEnd();

    auto source = std::make_unique<COleDataSource>();
    // Lines are joined with CRLF and no line break follows the last one.
    source->CacheText(lines.join(QStringLiteral("\r\n")));
    return source;
}

void CGridCtrl::OnEditCopy()
{
    // The clipboard takes the data over.
    if (std::unique_ptr<COleDataSource> source = CopyTextFromGrid()) source->SetClipboard();
}

void CGridCtrl::OnEditCut()
{
    if (!IsEditable()) return;
    // The copy happens before CutSelectedText runs, so the clipboard holds the text as it was.
    OnEditCopy();
    CutSelectedText();
}

CCellID CGridCtrl::PasteStartCell()
{
    const CCellRange selection = GetSelectedCellRange();
    // The start is the top-left of the selection, else the current cell, else the top-left
    // non-fixed cell.
    if (IsValidRange(selection)) return selection.GetTopLeft();
    if (IsValid(m_idCurrentCell)) return m_idCurrentCell;
    return GetTopleftNonFixedCell();
}

void CGridCtrl::OnEditPaste()
{
    if (!IsEditable()) return;
    const CCellID start = PasteStartCell();
    if (!IsValid(start)) return;
    // An open text editor on the start cell takes the paste itself.
    if (CGridCellBase* cell = GetCell(start.row, start.col); cell && cell->IsEditing()) {
        if (auto* editor = dynamic_cast<CEdit*>(cell->GetEditWnd()); editor && ::IsWindow(editor)) {
            editor->SendMessage(WM_PASTE);
            return;
        }
    }
    COleDataObject clipboard;
    if (clipboard.AttachClipboard()) PasteTextToGrid(start, &clipboard, true);
}

bool CGridCtrl::PasteTextToGrid(CCellID cell, COleDataObject* pDataObject, bool bSelectPastedCells)
{
    if (!IsValid(cell) || !IsCellEditable(cell) || !pDataObject) return false;
    const std::optional<QString> text = pDataObject->GetText();
    if (!text) return false;

    // The maximum row and column start at -1 and grow with each cell written.
    CCellRange pasted(cell.row, cell.col, -1, -1);
    int row = cell.row;
    // Splitting on \n alone leaves a \r at the end of each line; trimmed() below drops it.
    // Example: "1\t2\r\n3" gives the lines "1\t2\r" and "3".
    for (const QString& line : text->split('\n')) {
        row = FirstShown(GridAxis::Rows, row, 1, m_nRows);
        // A blank line writes nothing but still uses up a row, since row is incremented for every
        // line.
        if (!line.trimmed().isEmpty() || line.contains('\t') || line.contains(',')) {
            int col = cell.col;
            for (const QString& field : PastedFields(line)) {
                col = FirstShown(GridAxis::Columns, col, 1, m_nCols);
                // Fields beyond the grid's edge are dropped.
                if (IsValid(row, col)) {
                    SetItemTextNotify(row, col, field.trimmed());
                    // Pasted cells lose their selected bit before the pasted range is selected
                    // below.
                    SetItemState(row, col, GetItemState(row, col) & ~GridCellState::Selected);
                    pasted.maxRow = std::max(pasted.maxRow, row);
                    pasted.maxCol = std::max(pasted.maxCol, col);
                }
                col++;
            }
        }
        row++;
    }

    if (bSelectPastedCells) {
        SetSelectedRange(pasted, true);
    } else {
        ResetSelectedRange();
        Refresh();
    }
    return true;
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsEditable() && GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    COleDataObject clipboard;
    pCmdUI->Enable(IsValid(m_idCurrentCell) && IsCellEditable(m_idCurrentCell) && clipboard.AttachClipboard()
        && clipboard.IsDataAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEnableSelection);
}
