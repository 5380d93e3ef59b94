#include "CInPlaceList.h"

#include "CClientDC.h"
#include "InPlaceEditorKeys.h"

CInPlaceList::CInPlaceList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
    const QStringList& options, const QString& sInitText, UINT nFirstChar, bool bOptionsOnly)
    : m_sInitText(sInitText)
    , m_nRow(nRow)
    , m_nCol(nColumn)
    , m_bOptionsOnly(bOptionsOnly)
{
    // The window reaches down over the room of the drop-down list.
    const int height = rect.Height();
    CRect dropRect = rect;
    dropRect.bottom += m_nNumLines * height + GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | CBS_AUTOHSCROLL, dropRect, pParent, nID))
        return;

    for (const QString& option : options)
        AddString(option);
    SendMessage(WM_SETFONT, static_cast<WPARAM>(pParent->SendMessage(WM_GETFONT)), 1);
    SetItemHeight(-1, static_cast<UINT>(height));
    SetDroppedWidth(static_cast<UINT>(GetCorrectDropWidth()));
    SetHorizontalExtent(0);

    // An option equal to the text wins over one that merely begins with it, so an unchanged
    // edit never turns "1" into "10".
    const int exact = FindStringExact(-1, sInitText);
    if (exact != CB_ERR)
        SetCurSel(exact);
    else if (SelectString(-1, sInitText) == CB_ERR)
        SetWindowText(sInitText);

    ShowDropDown(true);
    SetFocus();
    if ((dwStyle & 0x3) == CBS_DROPDOWNLIST) {
        // A character that opened the list picks by it, as if typed into the open list.
        if (!IsMovedByKey(nFirstChar) && nFirstChar > VK_SPACE) SendMessage(WM_CHAR, nFirstChar, 0);
        return;
    }

    const int length = static_cast<int>(GetWindowText().size());
    if (nFirstChar == VK_LBUTTON || nFirstChar == VK_RETURN) {
        SetEditSel(length, -1);
    } else if (nFirstChar == VK_BACK) {
        // The key, not its character, deletes in this edit field.
        SetEditSel(length, -1);
        SendMessage(WM_KEYDOWN, VK_BACK, 0);
    } else if (IsMovedByKey(nFirstChar)) {
        SetEditSel(0, -1);
    } else {
        SetEditSel(0, -1);
        SendMessage(WM_CHAR, nFirstChar, 0);
    }
}

int CInPlaceList::GetCorrectDropWidth()
{
    constexpr int maxWidth = 200;
    CClientDC dc(this);
    dc.SelectObject(GetComboFont());
    int width = 0;
    for (int i = 0; i < GetCount(); i++)
        width = std::max(width, dc.GetTextExtent(GetLBText(i)).cx + GetSystemMetrics(SM_CXVSCROLL));
    width += dc.GetTextExtent("0").cx;
    return std::min(width, maxWidth);
}

bool CInPlaceList::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSCHAR && (GetStyle() & 0x3) == CBS_DROPDOWN) return true;
    // The editing keys stay in the list too when it has no edit field, where they do nothing.
    if (KeepEditingKey(this, *pMsg)) return true;
    // Keys typed into the edit field are the field's own: no accelerator sees them.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->hwnd == this
        && (GetStyle() & 0x3) == CBS_DROPDOWN) {
        SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return true;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (LeaveEditOnMoveKey(this, nChar, m_bExitOnArrows, m_nLastChar)) return;
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE) SetWindowText(m_sInitText);
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        LeaveEditWithKey(this, nChar, m_nLastChar);
        return;
    }
    CComboBox::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CInPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    if (pNewWnd != this) EndEdit();
}

bool CInPlaceList::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The options or the font may have changed since the list was opened.
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN) {
        SetDroppedWidth(static_cast<UINT>(GetCorrectDropWidth()));
        return true;
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

UINT CInPlaceList::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CInPlaceList::EndEdit()
{
    if (m_bEnded) return;
    m_bEnded = true;

    ReportEndOfEdit(this, m_nRow, m_nCol, FinalText(), m_nLastChar);
    if (::IsWindow(this)) PostMessage(WM_CLOSE, 0, 0);
}

QString CInPlaceList::FinalText()
{
    if (!::IsWindow(this)) return {};
    // A pick-only list's text is the option it highlights, or nothing.
    const QString text = GetWindowText();
    if (!m_bOptionsOnly || m_nLastChar == VK_ESCAPE) return text;
    // So is this one's: the option typed in full, else the one highlighted as the typing went,
    // else the first that begins with the typed text (the list may have rolled up meanwhile).
    // Text that begins no option changes nothing.
    int option = FindStringExact(-1, text);
    if (option == CB_ERR) option = GetCurSel();
    if (option == CB_ERR && !text.isEmpty()) option = FindString(-1, text);
    return option == CB_ERR ? m_sInitText : GetLBText(option);
}

void CInPlaceList::PostNcDestroy()
{
    CComboBox::PostNcDestroy();
    delete this;
}
