/*
 * A cell edited through a drop-down list. Edit opens an in-place list given the options, style,
 * current text and the key that started editing; EndEdit closes it while its window lives. Draw
 * shows a drop button on editable cells that are not being edited and hides the text while the
 * editor is open, and GetCellExtent reserves the button's width.
 */
#include "CGridCellCombo.h"

#include "CDC.h"
#include "CGridCtrl.h"
#include "CInPlaceList.h"

const CRuntimeClass* CGridCellCombo::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellCombo", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellCombo); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellCombo::GetRuntimeClass() const
{
    return GetThisClass();
}

CWnd* CGridCellCombo::GetEditWnd() const
{
    // A pick-only list has no edit field.
    return m_pEditWnd && (m_dwStyle & 0x3) != CBS_DROPDOWNLIST ? m_pEditWnd : nullptr;
}

bool CGridCellCombo::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    m_bEditing = true;
    // StartEditor keeps the editor only when its window was made; Edit answers true either way.
    StartEditor(
        new CInPlaceList(GetGrid(), rect, m_dwStyle, nID, nRow, nCol, m_Strings, GetText(), nChar, m_bOptionsOnly));
    return true;
}

void CGridCellCombo::EndEdit()
{
    // Only an editor whose window still exists is told to end.
    if (auto* editor = dynamic_cast<CInPlaceList*>(m_pEditWnd); editor && ::IsWindow(editor)) editor->EndEdit();
}

bool CGridCellCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd)
{
    CGridCtrl* grid = GetGrid();
    if (grid && pDC && grid->IsCellEditable(nRow, nCol) && !IsEditing()) {
        const int buttonWidth = GetSystemMetrics(SM_CXVSCROLL);
        const int buttonHeight = GetSystemMetrics(SM_CYHSCROLL);
        // The button is drawn only when its height fits both the width and the height of the cell;
        // the text area then ends where the button begins.
        if (buttonHeight < rect.Width() && buttonHeight < rect.Height()) {
            CRect button(rect.right - buttonWidth, rect.top, rect.right, rect.top + buttonHeight);
            pDC->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLDOWN);
            rect.right = button.left;
        }
    }
    // While the editor is open, only it shows the text.
    const QString text = m_strText;
    // The text is cleared only for the base Draw and put back right after it.
    if (IsEditing()) m_strText.clear();
    const bool result = CGridCellBase::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    m_strText = text;
    return result;
}

CSize CGridCellCombo::GetCellExtent(CDC* pDC)
{
    CSize size = CGridCell::GetCellExtent(pDC);
    // Room for the drop button across, and at least its height down.
    size.cx += GetSystemMetrics(SM_CXVSCROLL);
    size.cy = std::max(size.cy, GetSystemMetrics(SM_CYHSCROLL));
    return size;
}
