/*
 * Keeps the bars docked along one frame edge, or inside a floating frame, as a flat list of slots
 * in which an empty slot ends a row, and lays them out. Docking takes the bar from its old dock
 * bar, then places it by its dropped rectangle or as a new last row. Removing a bar either erases
 * its slot, folding an emptied row, or marks it as a place holder so that ReDockControlBar can put
 * the bar back there. CalcFixedLayout walks VisibleRows to move each bar and measure the dock bar,
 * or only measures while m_bLayoutQuery is set.
 */
#include "CDockBar.h"

#include "CDC.h"
#include "SysColors.h"

#include <algorithm>

namespace {

// Docked bars and rows overlap their neighbours by this much.
constexpr int kOverlap = 2;

} // namespace

CDockBar::CDockBar(bool floating) : m_bFloating(floating)
{
    m_bDockBar = true;
}

bool CDockBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Only the alignment and dynamic-size bits are kept; IsHorz and Adopt read the side from them.
    m_barStyle = style & (CBRS_ALIGN_ANY | CBRS_SIZE_DYNAMIC);
    SetBackgroundColor(GetSysColor(COLOR_3DFACE));
    return CWnd::Create(QStringLiteral("DockBar"), QString(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
        CRect(0, 0, 0, 0), parent, id);
}

bool CDockBar::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    return true;
}

void CDockBar::Adopt(CControlBar* bar)
{
    // A bar floated from a side keeps its place there, to come back to.
    if (bar->m_pDockBar) bar->m_pDockBar->RemoveControlBar(bar, m_bFloating && !bar->m_pDockBar->m_bFloating);
    bar->SetParent(this);
    bar->m_pDockBar = this;
    // The bar's alignment bits are replaced by this dock bar's side, and its other style bits are
    // kept.
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (m_barStyle & CBRS_ALIGN_ANY));
}

void CDockBar::DockControlBar(CControlBar* bar, const CRect* rect)
{
    // A bar dropped on its own dock bar moves to the dropped place.
    if (!bar || (bar->m_pDockBar == this && !rect)) return;
    Adopt(bar);

    if (!rect) {
        // Starts just before the near edge so its border tucks under it; the next layout gives the
        // size.
        bar->MoveWindow(-kOverlap, 0, 0, 0, false);
        m_arrBars.push_back(Slot { bar });
        // The empty slot ends the new row, so the list still ends with a row break.
        m_arrBars.push_back(Slot {});
        return;
    }
    CRect place = *rect;
    ScreenToClient(&place);
    bar->MoveWindow(place, false);
    // The row whose band holds the rectangle's middle, in order along the row by its leading
    // edge; before the first row or after the last, a new row there. Place holders take no room,
    // so they count for neither.
    const bool horz = IsHorz();
    const int middle = horz ? place.CenterPoint().y : place.CenterPoint().x;
    const int along = horz ? place.left : place.top;
    const auto shownRect = [this](const Slot& slot) {
        CRect r;
        slot.bar->GetWindowRect(&r);
        ScreenToClient(&r);
        return r;
    };
    size_t insertAt = m_arrBars.size();
    bool newRow = true;
    // Each pass takes one row: i is the break before it and end the break after it.
    for (size_t i = 0; i + 1 < m_arrBars.size();) {
        size_t end = i + 1;
        // Start and end begin inverted, so a row holding only place holders keeps rowStart >
        // rowEnd and matches nothing.
        int rowStart = 1 << 30;
        int rowEnd = -(1 << 30);
        for (; end < m_arrBars.size() && m_arrBars[end].bar; ++end) {
            if (m_arrBars[end].placeHolder) continue;
            const CRect r = shownRect(m_arrBars[end]);
            rowStart = std::min(rowStart, horz ? r.top : r.left);
            rowEnd = std::max(rowEnd, horz ? r.bottom : r.right);
        }
        // With rows spanning 0..26 and 24..50, a middle of 30 passes the first row and lands in
        // the second, since 30 < 50.
        if (rowStart <= rowEnd && middle < rowStart) {
            insertAt = i + 1;
            break;
        }
        if (rowStart <= rowEnd && middle < rowEnd) {
            newRow = false;
            insertAt = end;
            for (size_t j = i + 1; j < end; ++j) {
                if (m_arrBars[j].placeHolder) continue;
                const CRect r = shownRect(m_arrBars[j]);
                // Goes before the first shown bar whose leading edge lies past the dropped
                // rectangle's, else at the row's end.
                if (along < (horz ? r.left : r.top)) {
                    insertAt = j;
                    break;
                }
            }
            break;
        }
        i = end;
    }
    m_arrBars.insert(m_arrBars.begin() + static_cast<std::ptrdiff_t>(insertAt), Slot { bar });
    // A new row needs its own break after the bar; at the end of the list, that break becomes the
    // last entry.
    if (newRow) m_arrBars.insert(m_arrBars.begin() + static_cast<std::ptrdiff_t>(insertAt) + 1, Slot {});
}

void CDockBar::ReDockControlBar(CControlBar* bar, const CRect* rect)
{
    const auto slot = FindSlot(bar, true);
    // A bar already here, or one with no place holder here, docks as a new drop.
    if (!bar || bar->m_pDockBar == this || slot == m_arrBars.end()) return DockControlBar(bar, rect);
    Adopt(bar);
    // The place holder becomes the bar's slot again, so the bar returns to its old row and order.
    slot->placeHolder = false;
    // Without a rectangle the bar starts at the row's start, and the next layout moves it along
    // from there.
    CRect place(-kOverlap, 0, -kOverlap, 0);
    if (rect) {
        place = *rect;
        ScreenToClient(&place);
    }
    bar->MoveWindow(place, false);
}

std::vector<CDockBar::Slot>::iterator CDockBar::FindSlot(const CControlBar* bar, bool placeHolder)
{
    return std::find_if(m_arrBars.begin(), m_arrBars.end(),
        [&](const Slot& slot) { return slot.bar && slot.bar == bar && slot.placeHolder == placeHolder; });
}

void CDockBar::EraseSlot(std::vector<Slot>::iterator slot)
{
    const auto at = m_arrBars.erase(slot);
    // Two row ends in a row mean the row is empty now.
    if (at != m_arrBars.end() && !at->bar && !(at - 1)->bar) m_arrBars.erase(at);
}

bool CDockBar::RemoveControlBar(CControlBar* bar, bool leavePlaceHolder)
{
    const auto slot = FindSlot(bar, false);
    if (slot == m_arrBars.end()) return false;
    bar->m_pDockBar = nullptr;
    if (leavePlaceHolder)
        slot->placeHolder = true;
    else
        EraseSlot(slot);
    return true;
}

void CDockBar::RemovePlaceHolder(const CControlBar* bar)
{
    const auto slot = FindSlot(bar, true);
    if (slot != m_arrBars.end()) EraseSlot(slot);
}

void CDockBar::InsertRowBreakAfter(CControlBar* bar)
{
    const auto found = FindSlot(bar, false);
    // Nothing is done when the bar is not docked here or already ends its row.
    if (found == m_arrBars.end() || !(found + 1)->bar) return;
    m_arrBars.insert(found + 1, Slot {});
}

int CDockBar::GetDockedCount() const
{
    return static_cast<int>(
        std::count_if(m_arrBars.begin(), m_arrBars.end(), [](const Slot& s) { return s.bar && !s.placeHolder; }));
}

int CDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(std::count_if(m_arrBars.begin(), m_arrBars.end(),
        [](const Slot& s) { return s.bar && !s.placeHolder && s.bar->IsVisible(); }));
}

std::vector<std::vector<CControlBar*>> CDockBar::VisibleRows() const
{
    std::vector<std::vector<CControlBar*>> rows;
    std::vector<CControlBar*> row;
    // Starts after the leading break; a row with no visible docked bar adds no entry.
    for (size_t i = 1; i < m_arrBars.size(); ++i) {
        const Slot& slot = m_arrBars[i];
        if (slot.bar) {
            if (!slot.placeHolder && slot.bar->IsVisible()) row.push_back(slot.bar);
            continue;
        }
        if (!row.empty()) rows.push_back(row);
        row.clear();
    }
    return rows;
}

std::vector<CControlBar*> CDockBar::RowOf(const CControlBar* bar) const
{
    for (const auto& row : VisibleRows())
        if (std::find(row.begin(), row.end(), bar) != row.end()) return row;
    return {};
}

int CDockBar::AvailableLength() const
{
    // 1 << 20 pixels is enough that no bar is pushed back.
    if (m_bFloating || m_rectLayout.IsRectEmpty()) return 1 << 20;
    return IsHorz() ? m_rectLayout.Width() : m_rectLayout.Height();
}

CSize CDockBar::CalcFixedLayout(bool stretch, bool horz)
{
    const int start = m_bFloating ? 0 : -kOverlap;
    // A bar that would run past the end moves back to fit, as far as the bars before it allow;
    // the last one may tuck its border under the far edge, as the first does under the near one.
    const int end = AvailableLength() + kOverlap;
    // The top dock bar tucks its first row under the frame's edge above it.
    int across = GetDlgCtrlID() == AFX_IDW_DOCKBAR_TOP ? -kOverlap : 0;
    int extent = 0;
    int longest = 0;
    for (const auto& row : VisibleRows()) {
        int along = start;
        int thickness = 0;
        for (CControlBar* bar : row) {
            const DWORD mode = m_bFloating ? (LM_HORZ | LM_MRUWIDTH) : horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
            const CSize size = bar->CalcDynamicLayout(-1, mode);
            CRect now;
            bar->GetWindowRect(&now);
            ScreenToClient(&now);
            const int length = horz ? size.cx : size.cy;
            const int pos = m_bFloating ? start : std::max(std::min(horz ? now.left : now.top, end - length), along);
            const CRect place = horz ? CRect(pos, across, pos + size.cx, across + size.cy)
                                     : CRect(across, pos, across + size.cx, pos + size.cy);
            // Bars move only when the layout is not just measuring and their place changed.
            if (!m_bLayoutQuery && place != now) bar->MoveWindow(place);
            // The next bar starts two pixels before this one ends, so their borders overlap.
            along = pos + length - (m_bFloating ? 0 : kOverlap);
            thickness = std::max(thickness, horz ? size.cy : size.cx);
        }
        longest = std::max(longest, along);
        across += thickness - (m_bFloating ? 0 : kOverlap);
        // Adds the overlap back, so the last row's border counts in full.
        extent = across + (m_bFloating ? 0 : kOverlap);
    }
    // Stretching asks for the most length, 32767, across the measured thickness.
    if (stretch) return horz ? CSize(32767, extent) : CSize(extent, 32767);
    return horz ? CSize(longest, extent) : CSize(extent, longest);
}
