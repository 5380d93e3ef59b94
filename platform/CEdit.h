#pragma once

#include "CFont.h"
#include "CWnd.h"

// Edit control styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NUMBER = 0x2000;

// A single-line edit control. ES_NUMBER lets only digits be typed (text set by the program or
// pasted is taken as it is); ES_CENTER and ES_RIGHT align the text. WM_PASTE pastes and WM_UNDO
// takes back the last change (answering 0 when there is none).
class CEdit : public CWnd
{
public:
    bool Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    // Characters start to end - 1 selected; an end of -1 means the end of the text, a start of
    // -1 removes the selection. The caret stands at the end.
    void SetSel(int nStartChar, int nEndChar, bool bNoScroll = false);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // The font given by WM_SETFONT, for measuring.
    const CFont& GetEditFont() const { return m_font; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
    bool ControlDefault(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CFont m_font;
};
