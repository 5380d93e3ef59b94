/*
 * Opens a date-time picker over a cell, seeded from the cell's time and using the parent's font.
 * Key handlers pass movement keys and Tab, Enter and Esc to the shared in-place editor helpers,
 * which record the last key. Losing focus ends the edit. EndEdit runs once: it writes the time
 * back, reports the text and last key, then posts a close. PostNcDestroy then deletes the object.
 */
#include "CInPlaceDateTime.h"

#include "InPlaceEditorKeys.h"

CInPlaceDateTime::CInPlaceDateTime(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow,
    int nColumn, QDateTime* pTime, UINT nFirstChar)
    : m_pTime(pTime)
    , m_nRow(nRow)
    , m_nCol(nColumn)
{
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID)) return;
    if (m_pTime) SetTime(*m_pTime);
    SendMessage(WM_SETFONT, static_cast<WPARAM>(pParent->SendMessage(WM_GETFONT)), 1);
    SetFocus();
    // A click, Enter or a movement key only opens the picker; any other key is passed on as the
    // first typed character.
    const bool movesOnly = nFirstChar == VK_LBUTTON || nFirstChar == VK_RETURN || IsMovedByKey(nFirstChar);
    if (!movesOnly) SendMessage(WM_CHAR, nFirstChar, 0);
}

void CInPlaceDateTime::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (LeaveEditOnMoveKey(this, nChar, m_bExitOnArrows, m_nLastChar)) return;
    CDateTimeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceDateTime::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Esc keeps the picked time: there is nothing to put back.
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        LeaveEditWithKey(this, nChar, m_nLastChar);
        return;
    }
    CDateTimeCtrl::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CInPlaceDateTime::OnKillFocus(CWnd* pNewWnd)
{
    CDateTimeCtrl::OnKillFocus(pNewWnd);
    if (pNewWnd != this) EndEdit();
}

UINT CInPlaceDateTime::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CInPlaceDateTime::EndEdit()
{
    if (m_bEnded) return;
    // Set before reporting, so a focus change caused by the report cannot end the edit a second
    // time.
    m_bEnded = true;
    if (m_pTime) GetTime(*m_pTime);
    ReportEndOfEdit(this, m_nRow, m_nCol, GetWindowText(), m_nLastChar);
    // Posted rather than sent, so the window closes and the object is deleted only after this call
    // has returned.
    if (::IsWindow(this)) PostMessage(WM_CLOSE, 0, 0);
}

void CInPlaceDateTime::PostNcDestroy()
{
    CDateTimeCtrl::PostNcDestroy();
    delete this;
}
