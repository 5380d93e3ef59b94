#pragma once

#include "CWnd.h"
#include "FrameworkIds.h"

#include <vector>

struct CCreateContext;
struct CRuntimeClass;

// A static splitter: a fixed grid of panes with bars between them that the operator drags.
// Every row and column but the last has its ideal size (none when below its minimum); the last
// takes what is left. Each pane sits inside a 2-pixel border of its cell, and cells are 7 pixels
// apart. Commands and notifications that reach the splitter go on to its parent.
class CSplitterWnd : public CWnd
{
public:
    static constexpr int kGap = 7;
    static constexpr int kBorder = 2;

    bool CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_PANE_FIRST);
    // Makes the pane as a view of the class; its size becomes the ideal size of its row and
    // column.
    virtual bool CreateView(int row, int column, const CRuntimeClass* viewClass, CSize initialSize, CCreateContext* context);
    CWnd* GetPane(int row, int column) const;
    UINT IdFromRowCol(int row, int column) const { return AFX_IDW_PANE_FIRST + static_cast<UINT>(row * 16 + column); }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    void SetRowInfo(int row, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    void SetColumnInfo(int column, int ideal, int minimum);
    void GetColumnInfo(int column, int& current, int& minimum) const;
    virtual void RecalcLayout();

    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    bool OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    using CCmdTarget::OnCommand;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Track
    {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    static void Layout(std::vector<Track>& tracks, int total);
    // The row or column whose following bar lies under the point, or -1.
    int BarAt(const std::vector<Track>& tracks, int position) const;
    void CellRect(int row, int column, CRect* rect) const;

    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    int m_dragRow = -1;
    int m_dragColumn = -1;
};
