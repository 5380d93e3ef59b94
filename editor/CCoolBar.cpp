/*
 * Implements a docking bar that draws a gripper and a close button in its non-client area and
 * hides itself when that button is clicked. NcCalcClient reserves the gripper strip and stores the
 * button's corner in m_ptClose relative to the window's top-left. NcPaintGripper, OnNcHitTest and
 * OnUpdateCmdUI then read that corner through CloseButtonRect. OnUpdateCmdUI tracks whether the
 * button is hovered or pressed and repaints the frame only when that changes. Notifications from
 * children are forwarded to the window given at Create.
 */
#include "CCoolBar.h"

#include "CDC.h"
#include "CDockBar.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "Cursors.h"
#include "FontFamilies.h"
#include "MarlettGlyphs.h"
#include "SysColors.h"

#include <algorithm>

namespace {

constexpr int kCloseButtonSize = 13;
constexpr int kGripperLineWidth = 3;
constexpr int kScreenDpi = 96;

} // namespace

IMPLEMENT_DYNCREATE(CCoolBar, CSizingControlBar)

CCoolBar::CCoolBar()
{
    m_dwSCBStyle = (m_dwSCBStyle | SCBS_SIZECHILD) & ~SCBS_EDGEALL;
    const QString song = QStringLiteral("宋体");
    m_sFontFace = IsFontFaceInstalled(song) ? song : QStringLiteral("Tahoma");
}

CCoolBar::~CCoolBar() = default;

bool CCoolBar::Create(const QString& windowName, CWnd* parent, UINT id, DWORD style)
{
    // Kept for OnNotify, which forwards child notifications to this window.
    m_hNotifyWnd = parent;
    return CSizingControlBar::Create(windowName, parent, id, style);
}

bool CCoolBar::Create(const QString& windowName, CWnd* parent, CSize defaultSize, bool hasGripper, UINT id, DWORD style)
{
    m_hNotifyWnd = parent;
    return CSizingControlBar::Create(windowName, parent, defaultSize, hasGripper, id, style);
}

void CCoolBar::NcCalcClient(CRect* rect, UINT dockBarId)
{
    // The button's place is kept relative to the window's own corner.
    const CPoint origin = rect->TopLeft();
    CSizingControlBar::NcCalcClient(rect, dockBarId);
    // A floating or undocked bar gets no gripper strip, and m_ptClose keeps its last value.
    if (dockBarId == 0 || dockBarId == AFX_IDW_DOCKBAR_FLOAT) return;
    if (dockBarId == AFX_IDW_DOCKBAR_TOP || dockBarId == AFX_IDW_DOCKBAR_BOTTOM) {
        rect->left += m_cyGripper;
        // The strip runs down the left side, and the button sits at its top, 14 pixels left of the
        // client area.
        m_ptClose = CPoint(rect->left - 14, rect->top) - origin;
    } else {
        rect->top += m_cyGripper;
        // The strip runs across the top, and the button sits 12 pixels in from the client's right
        // edge and 14 above it.
        m_ptClose = CPoint(rect->right - 12, rect->top - 14) - origin;
    }
}

CRect CCoolBar::CloseButtonRect() const
{
    return CRect(m_ptClose, CSize(kCloseButtonSize, kCloseButtonSize));
}

void CCoolBar::NcPaintGripper(CDC* dc, const CRect& client)
{
    if (!ShowsGripper()) return;
    const CRect button = CloseButtonRect();
    const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    if (IsHorzDocked()) {
        // Two raised lines down the strip left of the client area, below the button.
        CRect line(client.left - m_cyGripper + 2, button.bottom + 2, client.left - m_cyGripper + 2 + kGripperLineWidth,
            client.bottom);
        dc->Draw3dRect(line, light, shadow);
        line.OffsetRect(kGripperLineWidth + 3, 0);
        dc->Draw3dRect(line, light, shadow);
    } else {
        CRect line(client.left, client.top - m_cyGripper + 2, button.left - 3, client.top - m_cyGripper + 2 + kGripperLineWidth);
        dc->Draw3dRect(line, light, shadow);
        line.OffsetRect(0, kGripperLineWidth + 3);
        dc->Draw3dRect(line, light, shadow);
    }

    // A pressed button gets a sunken edge (shadow on its top-left), a hovered one a raised edge,
    // and otherwise only the glyph is drawn.
    if (m_bPushed)
        dc->Draw3dRect(button, shadow, light);
    else if (m_bRaised)
        dc->Draw3dRect(button, light, shadow);
    // A six-point glyph: 60 tenths of a point at 96 pixels per inch, scaled to the screen.
    const int tenthsOfPoint = 60 * 96 / kScreenDpi;
    LOGFONTW glyphFont;
    // tenthsOfPoint comes to 60, so lfHeight is -(60 * 96 / 720) = -8, which GDI reads as a
    // character height of 8 pixels.
    glyphFont.lfHeight = -(tenthsOfPoint * kScreenDpi / 720);
    glyphFont.SetFaceName(MarlettStandInFace());
    CFont font;
    font.CreateFontIndirectW(&glyphFont);
    const CFont oldFont = dc->SelectObject(font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc->TextOutW(button.left + 3, button.top + 3, MarlettSymbols(QStringLiteral("r")));
    // The text colour, background mode and font are put back in reverse order, so the caller's DC
    // is left as it was.
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
}

LRESULT CCoolBar::OnNcHitTest(CPoint point)
{
    const LRESULT hit = CSizingControlBar::OnNcHitTest(point);
    if (!ShowsGripper()) return hit;
    CRect window;
    GetWindowRect(&window);
    // WM_NCHITTEST gives point in screen coordinates; subtracting the window's corner matches the
    // window-relative button rectangle.
    return CloseButtonRect().PtInRect(point - window.TopLeft()) ? HTCLOSE : hit;
}

void CCoolBar::OnNcLButtonUp(UINT hitTest, CPoint point)
{
    if (hitTest == HTCLOSE && m_pDockSite) {
        // The click is not passed to the base class; the bar is hidden at once, with no delayed
        // layout.
        m_pDockSite->ShowControlBar(this, false, false);
        return;
    }
    CSizingControlBar::OnNcLButtonUp(hitTest, point);
}

void CCoolBar::OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler)
{
    CSizingControlBar::OnUpdateCmdUI(target, disableIfNoHandler);
    if (!ShowsGripper() || !m_hWnd) return;
    CPoint cursor;
    GetCursorPos(&cursor);
    // Runs its own hit test at the cursor, so hovering uses the same button rectangle as clicking;
    // the high bit of GetKeyState shows whether the left button is down.
    const bool over = SendMessage(WM_NCHITTEST, 0, MAKELPARAM(cursor.x, cursor.y)) == static_cast<LRESULT>(HTCLOSE);
    const bool down = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    const bool pushed = over && down;
    const bool raised = over && !down;
    CWnd* focus = GetFocus();
    const bool active = focus && IsChild(focus);
    // The frame is repainted only when the button's look or the focus state changes, not on every
    // update call.
    if (pushed == m_bPushed && raised == m_bRaised && active == m_bActive) return;
    m_bPushed = pushed;
    m_bRaised = raised;
    m_bActive = active;
    SendMessage(WM_NCPAINT);
}

bool CCoolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Each notification goes on to the Create parent while it is still a window, and is always
    // reported as handled with a result of 0.
    if (IsWindow(m_hNotifyWnd)) m_hNotifyWnd->SendMessage(WM_NOTIFY, wParam, lParam);
    *result = 0;
    return true;
}

LRESULT CCoolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CSizingControlBar::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT) SendMessage(WM_NCPAINT);
    return result;
}
