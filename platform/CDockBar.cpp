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

void CDockBar::DockControlBar(CControlBar* bar, const CRect* rect)
{
    if (!bar || bar->m_pDockBar == this) return;
    if (bar->m_pDockBar) bar->m_pDockBar->RemoveControlBar(bar);
    bar->SetParent(this);
    bar->m_pDockBar = this;
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (m_barStyle & CBRS_ALIGN_ANY));

    if (!rect) {
        bar->MoveWindow(-kOverlap, 0, 0, 0, false);
        m_arrBars.push_back(bar);
        m_arrBars.push_back(nullptr);
        return;
    }
    CRect place = *rect;
    ScreenToClient(&place);
    bar->MoveWindow(place, false);
    // The row whose band holds the rectangle's leading edge, else a new row where it falls.
    const bool horz = IsHorz();
    const int across = horz ? place.top : place.left;
    const int along = horz ? place.left : place.top;
    size_t insertAt = m_arrBars.size();
    bool newRow = true;
    for (size_t i = 0; i + 1 < m_arrBars.size() && newRow;) {
        size_t end = i + 1;
        int rowStart = 1 << 30;
        int rowEnd = -(1 << 30);
        while (end < m_arrBars.size() && m_arrBars[end]) {
            CRect r;
            m_arrBars[end]->GetWindowRect(&r);
            ScreenToClient(&r);
            rowStart = std::min(rowStart, horz ? r.top : r.left);
            rowEnd = std::max(rowEnd, horz ? r.bottom : r.right);
            ++end;
        }
        if (across < rowStart) {
            insertAt = i + 1;
            break;
        }
        if (across < rowEnd) {
            newRow = false;
            insertAt = end;
            for (size_t j = i + 1; j < end; ++j) {
                CRect r;
                m_arrBars[j]->GetWindowRect(&r);
                ScreenToClient(&r);
                if (along < (horz ? r.left : r.top)) {
                    insertAt = j;
                    break;
                }
            }
        }
        i = end;
    }
    m_arrBars.insert(m_arrBars.begin() + static_cast<std::ptrdiff_t>(insertAt), bar);
    if (newRow) m_arrBars.insert(m_arrBars.begin() + static_cast<std::ptrdiff_t>(insertAt) + 1, nullptr);
}

bool CDockBar::RemoveControlBar(CControlBar* bar)
{
    const auto found = std::find(m_arrBars.begin(), m_arrBars.end(), bar);
    if (found == m_arrBars.end() || !bar) return false;
    const auto at = m_arrBars.erase(found);
    // Two row ends in a row mean the row is empty now.
    if (at != m_arrBars.end() && !*at && !*(at - 1)) m_arrBars.erase(at);
    bar->m_pDockBar = nullptr;
    return true;
}

void CDockBar::InsertRowBreakAfter(CControlBar* bar)
{
    const auto found = std::find(m_arrBars.begin(), m_arrBars.end(), bar);
    if (found == m_arrBars.end() || !bar || !*(found + 1)) return;
    m_arrBars.insert(found + 1, nullptr);
}

int CDockBar::GetDockedCount() const
{
    return static_cast<int>(std::count_if(m_arrBars.begin(), m_arrBars.end(), [](CControlBar* b) { return b != nullptr; }));
}

int CDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(
        std::count_if(m_arrBars.begin(), m_arrBars.end(), [](CControlBar* b) { return b && b->IsVisible(); }));
}

std::vector<std::vector<CControlBar*>> CDockBar::VisibleRows() const
{
    std::vector<std::vector<CControlBar*>> rows;
    std::vector<CControlBar*> row;
    for (size_t i = 1; i < m_arrBars.size(); ++i) {
        CControlBar* bar = m_arrBars[i];
        if (bar) {
            if (bar->IsVisible()) row.push_back(bar);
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

CSize CDockBar::CalcFixedLayout(bool stretch, bool horz)
{
    const int start = m_bFloating ? 0 : -kOverlap;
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
            const int pos = m_bFloating ? start : std::max(horz ? now.left : now.top, along);
            const CRect place = horz ? CRect(pos, across, pos + size.cx, across + size.cy)
                                     : CRect(across, pos, across + size.cx, pos + size.cy);
            if (!m_bLayoutQuery && place != now) bar->MoveWindow(place);
            along = pos + (horz ? size.cx : size.cy) - (m_bFloating ? 0 : kOverlap);
            thickness = std::max(thickness, horz ? size.cy : size.cx);
        }
        longest = std::max(longest, along);
        across += thickness - (m_bFloating ? 0 : kOverlap);
        extent = across + (m_bFloating ? 0 : kOverlap);
    }
    if (stretch) return horz ? CSize(32767, extent) : CSize(extent, 32767);
    return horz ? CSize(longest, extent) : CSize(extent, longest);
}
