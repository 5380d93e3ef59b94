/*
 * Opens a single-line edit over a cell, seeded with the cell's text, and places the caret or
 * selection according to the key that opened it. Tab, Enter and Esc leave the edit, with Esc first
 * restoring the starting text, and movement keys may leave through the shared helpers. Each typed
 * character widens the box up to the parent's right edge. Losing focus calls EndEdit, which
 * reports once and closes the window; PostNcDestroy then deletes the object.
 */
#include "CInPlaceEdit.h"

#include "CClientDC.h"
#include "InPlaceEditorKeys.h"

namespace {
// Guards against ending an edit while another end is being reported or closed.
bool g_endingEdit = false;
}

CInPlaceEdit::CInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
    const QString& sInitText, UINT nFirstChar)
    : m_nRow(nRow)
    , m_nColumn(nColumn)
    , m_sInitText(sInitText)
    , m_bExitOnArrows(nFirstChar != VK_LBUTTON)
    , m_Rect(rect)
{
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, pParent, nID)) return;
    SendMessage(WM_SETFONT, static_cast<WPARAM>(pParent->SendMessage(WM_GETFONT)), 1);
    SetWindowText(sInitText);
    SetFocus();

    const int length = static_cast<int>(sInitText.size());
    // Opened by a movement key: the whole text is selected.
    if (IsMovedByKey(nFirstChar)) {
        SetSel(0, -1);
        return;
    }
    switch (nFirstChar) {
    case VK_LBUTTON:
    case VK_RETURN:
        // Caret at the end with nothing selected, so typing appends.
        SetSel(length, -1);
        break;
    case VK_BACK:
        // The key, not its character, deletes in this edit control.
        SetSel(length, -1);
        PostMessage(WM_KEYDOWN, VK_BACK, 0);
        break;
    case VK_TAB:
        SetSel(0, -1);
        break;
    default:
        // Every other character typed into the grid replaces the text, a blank and '!' to '('
        // included.
        SetSel(0, -1);
        // Characters at 128 or above are posted as WM_IME_CHAR, which WindowProc turns back into
        // WM_CHAR.
        PostMessage(nFirstChar < 128 ? WM_CHAR : WM_IME_CHAR, nFirstChar, 0);
        break;
    }
}

bool CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Alt-key characters are consumed here and never reach the base handling.
    if (pMsg->message == WM_SYSCHAR) return true;
    if (KeepEditingKey(this, *pMsg)) return true;
    return CEdit::PreTranslateMessage(pMsg);
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A character beyond the ANSI range types like any other.
    if (message == WM_IME_CHAR) return SendMessage(WM_CHAR, wParam, lParam);
    return CEdit::WindowProc(message, wParam, lParam);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (LeaveEditOnMoveKey(this, nChar, m_bExitOnArrows, m_nLastChar)) return;
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) SetWindowText(m_sInitText);
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        LeaveEditWithKey(this, nChar, m_nLastChar);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    Widen();
}

void CInPlaceEdit::Widen()
{
    CClientDC dc(this);
    dc.SelectObject(GetEditFont());
    // Two blanks of slack. If the rectangle is 100 pixels wide and the text needs 110, the right
    // edge moves to left + 110, or to the parent's right edge if that is nearer.
    const CSize size = dc.GetTextExtent(GetWindowText() + "  ");
    if (size.cx <= m_Rect.Width()) return;
    CRect parentRect;
    GetParent()->GetClientRect(&parentRect);
    m_Rect.right = std::min(m_Rect.left + size.cx, parentRect.right);
    MoveWindow(m_Rect, true);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

UINT CInPlaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CInPlaceEdit::EndEdit()
{
    if (m_bEnded || g_endingEdit) return;
    g_endingEdit = true;
    // Set before reporting, so focus loss during the report or the close reports nothing more.
    m_bEnded = true;

    ReportEndOfEdit(this, m_nRow, m_nColumn, GetWindowText(), m_nLastChar);
    // Closing deletes this object.
    if (::IsWindow(this)) SendMessage(WM_CLOSE, 0, 0);
    // Only the global is touched after the close, because the object is already gone by then.
    g_endingEdit = false;
}

void CInPlaceEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    delete this;
}
