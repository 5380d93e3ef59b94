#pragma once

#include "CFont.h"
#include "COLORREF.h"
#include "CWnd.h"
#include "LOGFONTW.h"

// A small pop-up laid exactly over a cell whose text does not fit, showing the whole text. It
// passes every click and key on to the window beneath, so it never gets in the way.
class CTitleTip : public CWnd
{
public:
    CTitleTip();
    ~CTitleTip() override;

    virtual bool Create(CWnd* pParentWnd);
    // The window the tip belongs to (the grid), told before the tip is first shown.
    void SetParentWnd(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
    // Rectangles in the parent's client coordinates; a null hover rectangle is the title
    // rectangle, a null font the parent's, CLR_DEFAULT the tip's own colour. Shown only when the
    // text is wider than the title rectangle.
    void Show(CRect rectTitle, const QString& text, int xoffset = 0, const CRect* lpHoverRect = nullptr,
        const LOGFONTW* lpLogFont = nullptr, COLORREF crTextClr = 0xFF000000, COLORREF crBackClr = 0xFF000000);
    void Hide();

    bool DestroyWindow() override;
    bool PreTranslateMessage(MSG* pMsg) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnPaint() override;

private:
    // The window under a screen point, the parent in place of the tip itself.
    CWnd* WindowBeneath(CPoint screenPoint);

    CWnd* m_pParentWnd = nullptr;
    CRect m_rectTitle;
    CRect m_rectHover;
    DWORD m_dwLastLButtonDown = static_cast<DWORD>(-1);
    DWORD m_dwDblClickMsecs;
    bool m_bCreated = false;
    // What the next paint shows.
    QString m_strText;
    CFont m_font;
    COLORREF m_crText;
    COLORREF m_crBack;
};
