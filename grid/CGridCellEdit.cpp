/*
 * Opens an in-place text editor over a cell, aligned like the cell's text, and closes it again.
 * StartEditor keeps the editor only if its window was created.
 */
#include "CGridCell.h"
#include "CGridCtrl.h"
#include "CInPlaceEdit.h"
#include "GdiConstants.h"
#include "InPlaceEditorKeys.h"

bool CGridCell::StartEditor(CWnd* editor)
{
    // If the editor's window was not created, the object is deleted and the editing flag cleared,
    // so the cell can be edited again later.
    if (!::IsWindow(editor)) {
        delete editor;
        m_bEditing = false;
        m_pEditWnd = nullptr;
        return false;
    }
    m_pEditWnd = editor;
    return true;
}

bool CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    if (m_bEditing) {
        // While an edit is open, a further key is passed to the editor as a character unless
        // IsMovedByKey marks it.
        if (::IsWindow(m_pEditWnd) && !IsMovedByKey(nChar)) m_pEditWnd->SendMessage(WM_CHAR, nChar, 0);
        return true;
    }
    DWORD style = ES_LEFT;
    const DWORD format = GetFormat();
    if (format & DT_RIGHT)
        style = ES_RIGHT;
    else if (format & DT_CENTER)
        style = ES_CENTER;
    m_bEditing = true;
    StartEditor(new CInPlaceEdit(GetGrid(), rect, style, nID, nRow, nCol, GetText(), nChar));
    return true;
}

void CGridCell::EndEdit()
{
    if (auto* editor = dynamic_cast<CInPlaceEdit*>(m_pEditWnd); editor && ::IsWindow(editor)) editor->EndEdit();
}
