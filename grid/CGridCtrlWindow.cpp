/*
 * Ties the grid to its window through scroll bars, repainting and a few window messages.
 * ResetScrollBars works out the scroll ranges from the client area and the sums of row heights and
 * column widths. m_nBarState remembers which bars are on, so the area can be measured as if they
 * were off. Repainting goes through RedrawCell and InvalidateCellRect, which do nothing while
 * m_bAllowDraw is off; SetRedraw switches that flag. Font and colour messages update the four
 * default cells.
 */
#include "CDC.h"
#include "CGridCtrl.h"
#include "SysColors.h"

CRect CGridCtrl::ClientRect() const
{
    CRect rect;
    if (HasWindow()) GetClientRect(&rect);
    return rect;
}

int CGridCtrl::GetScrollPos32(int nBar, bool bGetTrackPos)
{
    SCROLLINFO info;
    // Returns 0 when the bar's info cannot be read.
    if (!GetScrollInfo(nBar, &info, bGetTrackPos ? SIF_TRACKPOS : SIF_POS)) return 0;
    return bGetTrackPos ? info.nTrackPos : info.nPos;
}

bool CGridCtrl::SetScrollPos32(int nBar, int nPos, bool bRedraw)
{
    // m_idTopLeftCell.row is set to -1 whenever the scroll position or range may change, here and
    // in ResetScrollBars.
    m_idTopLeftCell.row = -1;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = nPos;
    return SetScrollInfo(nBar, &info, bRedraw) != 0;
}

void CGridCtrl::EnableScrollBars(int nBar, bool bEnable)
{
    // Bit 0x1 of m_nBarState is the horizontal bar and 0x2 the vertical; a bar is switched only
    // when its bit differs from the wanted state.
    if ((nBar == SB_HORZ || nBar == SB_BOTH) && bool(m_nBarState & 0x1) != bEnable) {
        EnableScrollBarCtrl(SB_HORZ, bEnable);
        m_nBarState = bEnable ? m_nBarState | 0x1 : m_nBarState & ~0x1u;
    }
    if ((nBar == SB_VERT || nBar == SB_BOTH) && bool(m_nBarState & 0x2) != bEnable) {
        EnableScrollBarCtrl(SB_VERT, bEnable);
        m_nBarState = bEnable ? m_nBarState | 0x2 : m_nBarState & ~0x2u;
    }
}

void CGridCtrl::ResetScrollBars()
{
    m_idTopLeftCell.row = -1;
    if (!m_bAllowDraw || !HasWindow()) return;
    CRect rect = ClientRect();
    if (rect.IsRectEmpty()) return;

    // Start from the area without bars.
    if (m_nBarState & 0x2) rect.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (m_nBarState & 0x1) rect.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    // Fixed rows and columns never scroll, so only the area right of and below them counts. If
    // nothing is left, both bars are switched off.
    rect.left += GetFixedColumnWidth();
    rect.top += GetFixedRowHeight();
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        EnableScrollBarCtrl(SB_BOTH, false);
        return;
    }

    CRect visible(GetFixedColumnWidth(), GetFixedRowHeight(), rect.right, rect.bottom);
    const CRect content(GetFixedColumnWidth(), GetFixedRowHeight(), GetVirtualWidth(), GetVirtualHeight());
    // A needed vertical bar narrows the view before the width is checked, so it can make the
    // horizontal bar necessary.
    if (visible.Height() < content.Height()) visible.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (visible.Width() < content.Width()) visible.bottom -= GetSystemMetrics(SM_CYHSCROLL);

    if (visible.Height() >= content.Height()) {
        EnableScrollBars(SB_VERT, false);
        m_nVScrollMax = 0;
    } else {
        EnableScrollBars(SB_VERT, true);
        m_nVScrollMax = content.Height() - 1;
    }
    // Example: a client 500 wide, fixed columns 50 wide and columns 800 wide in all give a view
    // 450 wide against content 750. The horizontal bar then runs from 0 to 749 with a page of 450.
    if (visible.Width() >= content.Width()) {
        EnableScrollBars(SB_HORZ, false);
        m_nHScrollMax = 0;
    } else {
        EnableScrollBars(SB_HORZ, true);
        m_nHScrollMax = content.Width() - 1;
    }

    SCROLLINFO info;
    info.fMask = SIF_PAGE | SIF_RANGE;
    info.nMin = 0;
    info.nMax = m_nHScrollMax;
    info.nPage = m_nHScrollMax > 0 ? static_cast<UINT>(visible.Width()) : 0;
    SetScrollInfo(SB_HORZ, &info, true);
    // Only the vertical bar gets SIF_DISABLENOSCROLL.
    info.fMask |= SIF_DISABLENOSCROLL;
    info.nMax = m_nVScrollMax;
    info.nPage = m_nVScrollMax > 0 ? static_cast<UINT>(visible.Height()) : 0;
    SetScrollInfo(SB_VERT, &info, true);
}

void CGridCtrl::Refresh()
{
    if (HasWindow() && m_bAllowDraw) Invalidate();
}

void CGridCtrl::SetRedraw(bool bAllowDraw, bool bResetScrollBars)
{
    // Drawing is switched on before Refresh, which would otherwise see it still off and skip the
    // repaint.
    if (bAllowDraw && !m_bAllowDraw) {
        m_bAllowDraw = true;
        Refresh();
    }
    m_bAllowDraw = bAllowDraw;
    if (bResetScrollBars) ResetScrollBars();
}

void CGridCtrl::InvalidateNonFixedArea(bool bBelowFixedRows)
{
    CRect rect = ClientRect();
    // True invalidates everything below the fixed rows, false everything right of the fixed
    // columns.
    if (bBelowFixedRows)
        rect.top = GetFixedRowHeight();
    else
        rect.left = GetFixedColumnWidth();
    InvalidateRect(&rect);
}

bool CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC)
{
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol)) return false;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect)) return false;
    // Outside a paint the window cannot be drawn on at once; it repaints the cell instead.
    if (!pDC) return InvalidateCellRect(nRow, nCol);

    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return false;
    const bool result = cell->Draw(pDC, nRow, nCol, rect, true);
    // Grid lines are drawn only on non-fixed cells: m_nGridLines 1 draws the bottom edge, 2 the
    // right edge and 3 both.
    if (!IsCellFixed(nRow, nCol)) {
        const CPen pen(PS_SOLID, 0, m_crGridLineColour);
        const CPen previous = pDC->SelectObject(pen);
        if (m_nGridLines == 1 || m_nGridLines == 3) {
            pDC->MoveTo(rect.left, rect.bottom);
            pDC->LineTo(rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == 2 || m_nGridLines == 3) {
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom + 1);
        }
        pDC->SelectObject(previous);
    }
    return result;
}

bool CGridCtrl::RedrawRow(int nRow)
{
    bool result = true;
    // RedrawCell is called first, so a failed cell does not stop the rest from being redrawn; the
    // result is false if any cell failed.
    for (int col = 0; col < m_nCols; col++)
        result = RedrawCell(nRow, col) && result;
    return result;
}

bool CGridCtrl::RedrawColumn(int nCol)
{
    bool result = true;
    for (int row = 0; row < m_nRows; row++)
        result = RedrawCell(row, nCol) && result;
    return result;
}

bool CGridCtrl::InvalidateCellRect(int nRow, int nCol)
{
    if (!HasWindow() || !m_bAllowDraw || !IsValid(nRow, nCol) || !IsCellVisible(nRow, nCol)) return false;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect)) return false;
    // The rectangle grows by one pixel to the right and below, since RedrawCell draws grid lines
    // on the rect's right and bottom edges.
    rect.right++;
    rect.bottom++;
    InvalidateRect(&rect, true);
    return true;
}

bool CGridCtrl::InvalidateCellRect(const CCellRange& cellRange)
{
    if (!HasWindow() || !m_bAllowDraw) return false;
    // Only the visible non-fixed part of the range is repainted.
    const CCellRange visible = GetVisibleNonFixedCellRange().Intersect(cellRange);
    CRect rect;
    if (!GetCellRangeRect(visible, &rect)) return false;
    rect.right++;
    rect.bottom++;
    InvalidateRect(&rect, true);
    return true;
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    // One flag, shared by every grid, stops OnSize from running again while a resize is being
    // handled.
    static bool alreadyInsideThisProcedure = false;
    if (alreadyInsideThisProcedure || !HasWindow()) return;
    m_DropTarget.Register(this);
    alreadyInsideThisProcedure = true;
    // In-place editing ends before the size changes.
    EndEditing();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    alreadyInsideThisProcedure = false;
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    for (CGridDefaultCell* cell : { &m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef }) {
        // Colours still equal to the old system colours follow the new ones, and colours set
        // otherwise stay. The comparison needs the old stored values, so they are replaced only
        // afterwards.
        if (cell->GetTextClr() == m_crWindowText) cell->SetTextClr(GetSysColor(COLOR_WINDOWTEXT));
        if (cell->GetBackClr() == m_crWindowColour) cell->SetBackClr(GetSysColor(COLOR_WINDOW));
    }
    if (m_crGridBkColour == m_crShadow) m_crGridBkColour = GetSysColor(COLOR_3DSHADOW);
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_IME_CHAR:
        return OnImeChar(wParam, lParam);
    case WM_SETFONT:
        return OnSetFont(wParam, lParam);
    case WM_GETFONT:
        return OnGetFont(wParam, lParam);
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// A font travels in WM_SETFONT and WM_GETFONT as a pointer to its CFont.
LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM lParam)
{
    // Default handling runs first; a font whose LOGFONT can be read then goes to all four default
    // cells.
    const LRESULT result = DefWindowProc(WM_SETFONT, hFont, lParam);
    const auto* font = reinterpret_cast<const CFont*>(hFont);
    LOGFONTW lf;
    if (font && font->GetLogFont(&lf)) {
        for (CGridDefaultCell* cell : { &m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef })
            cell->SetFont(&lf);
        Refresh();
    }
    return result;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_cellDefault.GetFontObject());
}

bool CGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The end of a label edit from the in-place control is handled here and not passed on.
    if (header && header->code == LVN_ENDLABELEDITW && header->idFrom == IDC_INPLACE_CONTROL) {
        OnEndInPlaceEdit(header, pResult);
        return true;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
