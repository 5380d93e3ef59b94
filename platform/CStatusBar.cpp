/*
 * Draws a status bar of panes laid out from left to right and keeps their text and enabled state
 * current. SetIndicators builds the panes and sizes each one by its text. GetItemRect computes a
 * pane's place on demand from the widths and styles, and OnPaint draws from it. OnUpdateCmdUI runs
 * each pane's update handler through a command-UI object that writes straight into the pane, and
 * repaints only when that changed something.
 */
#include "CStatusBar.h"

#include "CClientDC.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "FrameworkIds.h"
#include "GdiConstants.h"

namespace {

constexpr COLORREF kFace = RGB(212, 208, 200);

// Only the three lock-key indicators get default text; other panes start empty until SetPaneText
// or an update handler fills them.
QString IndicatorText(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS: return QStringLiteral("CAP");
    case ID_INDICATOR_NUM: return QStringLiteral("NUM");
    case ID_INDICATOR_SCRL: return QStringLiteral("SCRL");
    default: return QString();
    }
}

// Holds the pane's style and text by reference, so a handler's Enable or SetText changes the pane
// itself; it must not outlive that pane.
class PaneCmdUI final : public CCmdUI
{
public:
    PaneCmdUI(UINT id, UINT& style, QString& text) : CCmdUI(id), m_style(style), m_text(text) { }
    void Enable(bool on) override
    {
        CCmdUI::Enable(on);
        // Only SBPS_DISABLED is set or cleared; every other style bit is kept.
        m_style = on ? (m_style & ~SBPS_DISABLED) : (m_style | SBPS_DISABLED);
    }
    void SetText(const QString& text) override { m_text = text; }

private:
    UINT& m_style;
    QString& m_text;
};

} // namespace

bool CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // The low 16 bits are kept as the bar's own style, while the window takes only WS_VISIBLE from
    // the style, plus WS_CHILD.
    m_barStyle = style & 0xFFFF;
    SetBackgroundColor(kFace);
    return CWnd::Create(QString(), QString(), (style & WS_VISIBLE) | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

bool CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // A null array with a positive count is refused, and a count of zero clears the bar.
    if (count < 0 || (count > 0 && !ids)) return false;
    m_panes.clear();
    CClientDC measure(this);
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        pane.text = IndicatorText(pane.id);
        if (pane.id == ID_SEPARATOR) {
            // A separator first in the list becomes the stretching pane with no border; later
            // separators are bordered panes 0 wide.
            pane.style = i == 0 ? (SBPS_NOBORDERS | SBPS_STRETCH) : SBPS_NORMAL;
            pane.width = i == 0 ? 1 : 0;
        } else {
            // Each indicator is as wide as its text plus 4 pixels.
            pane.width = measure.GetTextExtent(pane.text).cx + 4;
        }
        m_panes.push_back(pane);
    }
    Invalidate();
    return true;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount()) return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    Invalidate();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    if (index < 0 || index >= GetCount()) return;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

bool CStatusBar::SetPaneText(int index, const QString& text, bool update)
{
    // With update false the new text appears only at the next repaint made for another reason.
    if (index < 0 || index >= GetCount()) return false;
    m_panes[static_cast<size_t>(index)].text = text;
    if (update) Invalidate();
    return true;
}

QString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : QString();
}

int CStatusBar::CommandToIndex(UINT id) const
{
    // The first pane with the id wins; -1 when no pane has it.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

// Lays out every pane on each call. Fixed panes take their width plus kGap, and stretching panes
// share equally what is left of the client width after the leading gap. In a 400-wide bar with a
// stretching pane and two fixed 30-wide panes, the stretching pane gets 340 - 3*kGap. An index out
// of range gets an empty rectangle.
void CStatusBar::GetItemRect(int index, CRect* rect) const
{
    if (!rect) return;
    CRect client;
    GetClientRect(&client);
    int fixed = 0;
    int stretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.style & SBPS_STRETCH) ++stretching;
        else fixed += pane.width + kGap;
    }
    const int spare = std::max(0, client.Width() - kGap - fixed);
    int x = kGap;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        // Integer division leaves any remainder pixels unused at the right.
        const int width = (pane.style & SBPS_STRETCH) ? spare / std::max(stretching, 1) : pane.width;
        if (i == index) {
            *rect = CRect(x, kGap, x + width, kHeight - kGap);
            return;
        }
        // No gap follows a stretching pane, which matches the fixed sum above, where gaps are
        // counted only for fixed panes.
        x += width + ((pane.style & SBPS_STRETCH) ? 0 : kGap);
    }
    *rect = CRect();
}

CSize CStatusBar::CalcFixedLayout(bool, bool)
{
    CRect client;
    GetClientRect(&client);
    // Always the current client width and kHeight; both flags are ignored.
    return { client.Width(), kHeight };
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, bool)
{
    // Panes without an update handler keep their state, whatever the caller asks for buttons.
    for (Pane& pane : m_panes) {
        // Separators have no command to update.
        if (pane.id == ID_SEPARATOR) continue;
        const UINT before = pane.style;
        const QString text = pane.text;
        PaneCmdUI ui(pane.id, pane.style, pane.text);
        ui.DoUpdate(target, false);
        // Comparing before and after repaints only when a handler actually changed the pane.
        if (before != pane.style || text != pane.text) Invalidate();
    }
}

bool CStatusBar::OnEraseBkgnd(CDC*)
{
    // Returning true skips the erase, since OnPaint fills the whole client area with the face
    // colour anyway.
    return true;
}

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, kFace);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        CRect r;
        GetItemRect(i, &r);
        // Grey top and left lines with white bottom and right lines give the pane a sunken look.
        if (!(pane.style & SBPS_NOBORDERS)) {
            dc.FillSolidRect(r.left, r.top, r.Width(), 1, RGB(128, 128, 128));
            dc.FillSolidRect(r.left, r.top, 1, r.Height(), RGB(128, 128, 128));
            dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, RGB(255, 255, 255));
            dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), RGB(255, 255, 255));
        }
        // A disabled pane keeps its border but shows no text.
        if (pane.style & SBPS_DISABLED) continue;
        CRect text = r;
        // The text is inset 2 pixels sideways and 1 vertically so that it clears the border.
        text.DeflateRect(2, 1);
        dc.DrawText(pane.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}
