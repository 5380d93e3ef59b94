#pragma once

#include "CFont.h"
#include "CWnd.h"

// Combo box styles (the same values the grid's choice cells keep).
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr int CB_ERR = -1;

// A combo box: a list of strings with an edit field (CBS_DROPDOWN) or a pick-only list
// (CBS_DROPDOWNLIST). Keys typed into the edit field reach this window's handlers. As in Win32,
// the height it is created with is the room of its dropped list; the box shows the height of its
// selection field (SetItemHeight of item -1). WM_UNDO takes back the last change of the edit
// field (answering 0 when there is none or no field).
class CComboBox : public CWnd
{
public:
    bool Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int AddString(const QString& text);
    int GetCount() const;
    QString GetLBText(int nIndex) const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // The first item from nStartAfter + 1 that begins with the text, case-insensitively, or CB_ERR.
    int FindString(int nStartAfter, const QString& text) const;
    // The first item equal to the text, case-insensitively, or CB_ERR.
    int FindStringExact(int nIndexStart, const QString& text) const;
    // Selects what FindString finds and answers its index; CB_ERR changes nothing.
    int SelectString(int nStartAfter, const QString& text);
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int SetDroppedWidth(UINT nWidth);
    // The width of the drop-down list: at least the box's own width.
    int GetDroppedWidth() const;
    void SetHorizontalExtent(UINT nExtent) { m_horizontalExtent = nExtent; }
    void ShowDropDown(bool bShowIt = true);
    bool GetDroppedState() const;
    void SetEditSel(int nStartChar, int nEndChar);
    void GetEditSel(int& nStartChar, int& nEndChar) const;
    const CFont& GetComboFont() const { return m_font; }
    // The rectangle the box was created on, which holds the dropped list, in screen coordinates.
    void GetDroppedControlRect(CRect* rect) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
    bool ControlDefault(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CFont m_font;
    CRect m_createRect;
    int m_droppedWidth = 0;
    UINT m_horizontalExtent = 0;
};
