/*
 * Lays out a static grid of panes and lets the operator drag the bars between them. Each row and
 * column is a Track whose ideal and minimum sizes come from CreateView, the Set...Info calls or a
 * drag. RecalcLayout turns these into current sizes with Layout, moves each pane into its cell
 * from CellRect, and repaints. Painting, cursor feedback and dragging all read the current sizes,
 * so they match the screen only after RecalcLayout. Panes are not stored; they are found as child
 * windows by the id from IdFromRowCol.
 */
#include "CSplitterWnd.h"

#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "GdiConstants.h"

bool CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id)
{
    // The limit of 16 follows from IdFromRowCol, which packs a cell's id as row*16+column.
    if (rows < 1 || columns < 1 || rows > 16 || columns > 16) return false;
    m_rows.assign(static_cast<size_t>(rows), Track {});
    m_columns.assign(static_cast<size_t>(columns), Track {});
    // This is the same face colour that OnPaint fills with.
    SetBackgroundColor(RGB(212, 208, 200));
    CRect rect;
    // Without a valid parent the splitter is created with an empty rectangle.
    if (IsWindow(parent)) parent->GetClientRect(&rect);
    if (!Create(QString(), QString(), style | WS_CHILD, rect, parent, id)) return false;
    // A splitter inside a splitter is one of its panes.
    if (auto* outer = dynamic_cast<CSplitterWnd*>(parent)) outer->RecalcLayout();
    return true;
}

bool CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, CSize initialSize, CCreateContext* context)
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) return false;
    CCreateContext local;
    // The caller's context is copied, so setting the view class leaves it unchanged.
    if (context) local = *context;
    local.m_pNewViewClass = viewClass;
    // The size sets the ideal of the whole row and column, so a later CreateView in the same row
    // or column replaces it.
    m_rows[static_cast<size_t>(row)].ideal = initialSize.cy;
    m_columns[static_cast<size_t>(column)].ideal = initialSize.cx;
    if (!CreateViewIn(this, &local, IdFromRowCol(row, column), CRect(0, 0, initialSize.cx, initialSize.cy))) return false;
    RecalcLayout();
    return true;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const
{
    // May be null for a cell with no pane; RecalcLayout skips such cells.
    return GetDlgItem(IdFromRowCol(row, column));
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    // Out-of-range rows are ignored; the new sizes take effect at the next RecalcLayout.
    if (row < 0 || row >= GetRowCount()) return;
    m_rows[static_cast<size_t>(row)].ideal = ideal;
    m_rows[static_cast<size_t>(row)].minimum = minimum;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    if (row < 0 || row >= GetRowCount()) return;
    // current is the size from the last layout, not the ideal; an out-of-range row leaves both
    // outputs untouched.
    current = m_rows[static_cast<size_t>(row)].current;
    minimum = m_rows[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= GetColumnCount()) return;
    m_columns[static_cast<size_t>(column)].ideal = ideal;
    m_columns[static_cast<size_t>(column)].minimum = minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    if (column < 0 || column >= GetColumnCount()) return;
    current = m_columns[static_cast<size_t>(column)].current;
    minimum = m_columns[static_cast<size_t>(column)].minimum;
}

// Spends the total minus the gaps on the tracks in order. Each track but the last takes its ideal,
// clamped to what is left, or 0 when the ideal is below the minimum; the last takes the rest. With
// a total of 300 and three tracks with ideals of 100, 286 remains after the gaps, so the sizes are
// 100, 100 and 86.
void CSplitterWnd::Layout(std::vector<Track>& tracks, int total)
{
    int left = total - kGap * (static_cast<int>(tracks.size()) - 1);
    for (size_t i = 0; i < tracks.size(); ++i) {
        Track& track = tracks[i];
        if (i + 1 == tracks.size()) {
            // A negative remainder is clamped to 0, so no size is ever negative.
            track.current = std::max(left, 0);
        } else {
            track.current = track.ideal < track.minimum ? 0 : std::min(std::max(track.ideal, 0), std::max(left, 0));
            left -= track.current;
        }
    }
}

// Adds the current size plus one gap for each earlier column and row; row and column must be in
// range.
void CSplitterWnd::CellRect(int row, int column, CRect* rect) const
{
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += m_columns[static_cast<size_t>(c)].current + kGap;
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += m_rows[static_cast<size_t>(r)].current + kGap;
    *rect = CRect(x, y, x + m_columns[static_cast<size_t>(column)].current, y + m_rows[static_cast<size_t>(row)].current);
}

void CSplitterWnd::RecalcLayout()
{
    // There is nothing to lay out before the window is created.
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    Layout(m_rows, client.Height());
    Layout(m_columns, client.Width());
    for (int row = 0; row < GetRowCount(); ++row)
        for (int column = 0; column < GetColumnCount(); ++column) {
            CWnd* pane = GetPane(row, column);
            if (!pane) continue;
            CRect cell;
            CellRect(row, column, &cell);
            // A splitter inside a splitter fills its cell; views sit inside a border.
            if (!dynamic_cast<CSplitterWnd*>(pane)) cell.DeflateRect(kBorder, kBorder);
            // The sizes are clamped because the border can invert a small cell: a 3-pixel cell
            // deflated by 2 on each side would be -1 wide.
            pane->MoveWindow(cell.left, cell.top, std::max(cell.Width(), 0), std::max(cell.Height(), 0));
        }
    // The whole splitter is repainted because the bars and borders between the cells may have
    // moved.
    Invalidate();
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, RGB(212, 208, 200));
    for (int row = 0; row < GetRowCount(); ++row)
        for (int column = 0; column < GetColumnCount(); ++column) {
            // Nested splitters draw the edges of their own panes, so only cells holding views, or
            // nothing, get a sunken edge here.
            if (dynamic_cast<CSplitterWnd*>(GetPane(row, column))) continue;
            CRect cell;
            CellRect(row, column, &cell);
            dc.DrawEdge(&cell, BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT);
        }
}

// Walks the bar after each track but the last; with tracks of 100 and 100 the first bar covers 100
// to 106 and the second 207 to 213.
int CSplitterWnd::BarAt(const std::vector<Track>& tracks, int position) const
{
    int end = 0;
    for (size_t i = 0; i + 1 < tracks.size(); ++i) {
        end += tracks[i].current;
        if (position >= end && position < end + kGap) return static_cast<int>(i);
        end += kGap;
    }
    return -1;
}

bool CSplitterWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    // Rows are tested first, so the row bar wins where two bars cross; both tests apply only while
    // the cursor is over the splitter itself, not over a pane.
    if (wnd == this && BarAt(m_rows, point.y) >= 0) {
        ::SetCursor(LoadStandardCursor(IDC_SIZENS));
        return true;
    }
    if (wnd == this && BarAt(m_columns, point.x) >= 0) {
        ::SetCursor(LoadStandardCursor(IDC_SIZEWE));
        return true;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    m_dragRow = BarAt(m_rows, point.y);
    // Only one drag is active at a time; a press off every bar leaves both at -1 and captures
    // nothing.
    m_dragColumn = m_dragRow < 0 ? BarAt(m_columns, point.x) : -1;
    if (m_dragRow >= 0 || m_dragColumn >= 0) SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_dragRow >= 0) {
        CRect cell;
        CellRect(m_dragRow, 0, &cell);
        // The dragged bar follows the mouse through the ideal size of the track before it,
        // measured from that track's start, and Layout then clamps it to the room left. Dragging
        // to y 150 when the track starts at 0 gives an ideal of 150.
        m_rows[static_cast<size_t>(m_dragRow)].ideal = std::max(point.y - cell.top, 0);
        RecalcLayout();
    } else if (m_dragColumn >= 0) {
        CRect cell;
        CellRect(0, m_dragColumn, &cell);
        m_columns[static_cast<size_t>(m_dragColumn)].ideal = std::max(point.x - cell.left, 0);
        RecalcLayout();
    }
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    m_dragRow = -1;
    m_dragColumn = -1;
    // Capture is released only when this window holds it.
    if (GetCapture() == this) ReleaseCapture();
}

bool CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam)) return true;
    CWnd* parent = GetParent();
    // Commands not handled here go to the parent, and a zero result from the parent counts as
    // handled.
    return IsWindow(parent) && parent->SendMessage(WM_COMMAND, wParam, lParam) == 0;
}

bool CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CWnd::OnNotify(wParam, lParam, result)) return true;
    CWnd* parent = GetParent();
    if (!IsWindow(parent)) return false;
    *result = parent->SendMessage(WM_NOTIFY, wParam, lParam);
    return true;
}
