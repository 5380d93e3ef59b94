#pragma once

#include "CCellID.h"
#include "CCellRange.h"
#include "CGridCell.h"
#include "CGridDefaultCell.h"
#include "CGridDropTarget.h"
#include "CRect.h"
#include "CTitleTip.h"
#include "CWnd.h"
#include "GridItem.h"
#include "GridNotify.h"
#include "Resources.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// The mouse state machine of the grid.
enum GridMouseMode {
    MouseNothing = 0,
    MouseSelectAll = 1,
    MouseSelectCol = 2,
    MouseSelectRow = 3,
    MouseSelectCells = 4,
    MouseOverRowDivide = 6,
    MouseSizingRow = 7,
    MouseOverColDivide = 8,
    MouseSizingCol = 9,
    MousePrepareEdit = 10,
    MousePrepareDrag = 11,
    MouseDragging = 12,
};

// Rows and columns share their geometry: one piece of code serves both directions.
enum class GridAxis { Rows, Columns };

// A row comparison for sorting: two cells (CGridCellBase*) and the caller's data; negative, 0 or
// positive as the first sorts before, with or after the second.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
// The comparison of a grid without stored cells: two stored row numbers; true when the first
// sorts before the second.
using PVIRTUALCOMPARE = bool (*)(int, int);
// Supplies a cell's content in virtual mode in place of the owner's notification.
using GRIDCALLBACK = bool (*)(GridDispInfo* pDispInfo, LPARAM lParam);

class CCmdUI;
class CDC;
class CImageList;
class COleDataObject;
class COleDataSource;
class CPrintDialog;
struct CPrintInfo;

// A window showing a table of cells whose first rows and columns may be fixed captions.
// The grid owns its cells and reaches them only through their virtual operations.
class CGridCtrl : public CWnd
{
public:
    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CGridCtrl() override;

    bool Create(const CRect& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    bool Initialise();

    // Default cells.
    void SetupDefaultCells();
    CGridCellBase* GetDefaultCell(bool bFixedRow, bool bFixedCol) const;
    void SetDefCellMargin(int nMargin);
    void SetDefCellHeight(int nHeight);
    bool SetDefaultCellType(const CRuntimeClass* pRuntimeClass);

    // Counts.
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    bool SetRowCount(int nRows);
    bool SetColumnCount(int nCols);
    bool SetFixedRowCount(int nFixedRows);
    bool SetFixedColumnCount(int nFixedCols);
    int InsertRow(const QString& strHeading, int nRow = -1);
    int InsertColumn(const QString& strHeading, UINT nFormat, int nColumn = -1);
    bool DeleteRow(int nRow);
    bool DeleteColumn(int nColumn);
    bool DeleteNonFixedRows();
    bool DeleteAllItems();

    // Cells.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    bool SetCell(int nRow, int nCol, CGridCellBase* pCell);
    virtual CGridCellBase* CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);
    bool SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass);

    bool IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }
    bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    bool IsValidRange(const CCellRange& range) const
    {
        return range.IsValid() && range.maxRow < m_nRows && range.maxCol < m_nCols;
    }
    CCellRange GetCellRange() const { return { 0, 0, m_nRows - 1, m_nCols - 1 }; }
    bool IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }

    // Per-cell attributes; setters answer false without a cell.
    bool SetItemText(int nRow, int nCol, const QString& str);
    template <typename... Args> bool SetItemTextFmt(int nRow, int nCol, const char* format, Args... args)
    {
        return SetItemText(nRow, nCol, QString::asprintf(format, args...));
    }
    // The format is the string table's text under nID; false, changing nothing, without one.
    template <typename... Args> bool SetItemTextFmtID(int nRow, int nCol, UINT nID, Args... args)
    {
        const QString* format = FindStringResource(nID);
        return format && SetItemTextFmt(nRow, nCol, format->toUtf8().constData(), args...);
    }
    QString GetItemText(int nRow, int nCol) const;
    bool SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    bool SetItemImage(int nRow, int nCol, int nImage);
    int GetItemImage(int nRow, int nCol) const;
    bool SetItemState(int nRow, int nCol, UINT nState);
    UINT GetItemState(int nRow, int nCol) const;
    bool SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    bool SetItemBkColour(int nRow, int nCol, COLORREF cr);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    bool SetItemFgColour(int nRow, int nCol, COLORREF cr);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    bool SetItemFont(int nRow, int nCol, const LOGFONTW* plf);
    const LOGFONTW* GetItemFont(int nRow, int nCol) const;
    bool IsItemEditing(int nRow, int nCol) const;
    bool SetItem(const GridItem* pItem);
    bool GetItem(GridItem* pItem) const;

    void SetModified(bool bModified = true, int nRow = -1, int nCol = -1);
    bool GetModified(int nRow = -1, int nCol = -1) const;

    CCellID GetNextItem(const CCellID& cell, int nFlags) const;
    // A block of 2 * columns + 2 ints describing the column order and widths.
    std::vector<int> GetLayout() const;
    bool SetLayout(const std::vector<int>& layout);

    // Grid-wide settings.
    void SetGridBkColor(COLORREF clr) { m_crGridBkColour = clr; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    void SetGridLineColor(COLORREF clr) { m_crGridLineColour = clr; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    void SetEditable(bool bEditable = true) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void SetListMode(bool bEnableListMode = true);
    bool GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(bool bSing = true) { m_bSingleRowSelection = bSing; }
    bool GetSingleRowSelection() const { return m_bSingleRowSelection; }
    void SetSingleColSelection(bool bSing = true) { m_bSingleColSelection = bSing; }
    bool GetSingleColSelection() const { return m_bSingleColSelection; }
    void EnableSelection(bool bEnable = true);
    bool IsSelectable() const { return m_bEnableSelection; }
    void SetFixedColumnSelection(bool bSelect) { m_bFixedColumnSelection = bSelect; }
    bool GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetFixedRowSelection(bool bSelect) { m_bFixedRowSelection = bSelect; }
    bool GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetHandleTabKey(bool bHandleTab = true) { m_bHandleTabKey = bHandleTab; }
    bool GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetFrameFocusCell(bool bFrame) { m_bFrameFocus = bFrame; }
    bool GetFrameFocusCell() const { return m_bFrameFocus; }
    void SetDragAndDrop(bool bAllow = true) { m_bAllowDragAndDrop = bAllow; }
    bool GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetDragRowMode(bool bRowMode = true) { m_bDragRowMode = bRowMode; }
    bool GetDragRowMode() const { return m_bDragRowMode; }
    void SetShadedPrintOut(bool bEnable = true) { m_bShadedPrintOut = bEnable; }
    bool GetShadedPrintOut() const { return m_bShadedPrintOut; }
    void SetTrackFocusCell(bool bTrack) { m_bTrackFocusCell = bTrack; }
    bool GetTrackFocusCell() const { return m_bTrackFocusCell; }
    // The images the cells' image indexes refer to; the grid does not own the list.
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLines(int nWhichLines);
    int GetSortColumn() const { return m_nSortColumn; }
    bool GetSortAscending() const { return m_bAscending; }
    void SetSortColumn(int nCol);
    void SetHeaderSort(bool bSortOnClick = true) { m_bSortOnClick = bSortOnClick; }
    bool GetHeaderSort() const { return m_bSortOnClick; }

    // Sorting the non-fixed rows by the cells of one column; false for a column outside the grid
    // or fewer than two rows.
    void SetCompareFunction(PFNLVCOMPARE pfnCompare) { m_pfnCompare = pfnCompare; }
    void SetVirtualCompare(PVIRTUALCOMPARE pfnCompare) { m_pfnVirtualCompare = pfnCompare; }
    bool SortTextItems(int nCol, bool bAscending, LPARAM data = 0);
    bool SortItems(int nCol, bool bAscending, LPARAM data = 0);
    bool SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data = 0);
    bool SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data, int low, int high);
    static int pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // While a virtual sort runs: the grid being sorted and the physical column it sorts by, for
    // the virtual compare function to read.
    static const CGridCtrl* SortingGrid();
    int GetCurrentColumn() const { return m_CurCol; }

    // Virtual mode: no cells are stored; the owner (or the callback) fills each cell as it is
    // needed, and a process-wide cell carries it until the next request.
    void SetVirtualMode(bool bVirtual);
    bool GetVirtualMode() const { return m_bVirtualMode; }
    void SetCallbackFunc(GRIDCALLBACK pCallback, LPARAM lParam)
    {
        m_pfnCallback = pCallback;
        m_lParam = lParam;
    }
    LRESULT SendDisplayRequestToParent(GridDispInfo* pDisplayInfo) const;
    LRESULT SendCacheHintToParent(const CCellRange& range) const;
    // Logical row to the stored row the owner is asked for, one entry per row.
    const std::vector<int>& GetRowOrder() const { return m_arRowOrder; }
    void ResetVirtualOrder();
    virtual void ShiftRowOrder(int nRow, int nDelta);
    // The moved row lands just after the row that held index nToRow.
    void ReorderRow(int nFromRow, int nToRow);

    // Focus and selection.
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    CCellID SetFocusCell(int nRow, int nCol);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    void SetSelectedRange(
        int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint = false, bool bSelectCells = true);
    void SetSelectedRange(const CCellRange& range, bool bForceRepaint = false, bool bSelectCells = true)
    {
        SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, bForceRepaint, bSelectCells);
    }
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectColumns(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectRows(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectCells(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void OnSelecting(const CCellID& currentCell);
    CCellRange GetSelectedCellRange() const;
    bool IsCellSelected(int nRow, int nCol) const;
    bool IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
    int GetSelectedCount() const { return static_cast<int>(m_SelectedCellMap.size()); }

    // Editing and notifications.
    bool IsCellEditable(int nRow, int nCol) const;
    bool IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage) const;
    // nChar is the character typed, VK_LBUTTON for a start by the mouse or F2, or the key that
    // ended the previous edit marked with kMovedByKey (InPlaceEditorKeys.h).
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar);
    virtual void EndEditing();
    virtual void OnEndEditCell(int nRow, int nCol, QString str);
    virtual bool ValidateEdit(int nRow, int nCol, const QString& str);
    void OnEndInPlaceEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    bool SetItemTextNotify(int nRow, int nCol, const QString& str);
    void ClearCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);

    // Clipboard and drag and drop of the cells' texts.
    virtual void CutSelectedText();
    // The selection's texts as tab-separated lines; null without a selection. The caller owns it.
    virtual std::unique_ptr<COleDataSource> CopyTextFromGrid();
    virtual bool PasteTextToGrid(CCellID cell, COleDataObject* pDataObject, bool bSelectPastedCells = true);
    virtual void OnBeginDrag();
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual bool OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);

    // Printing on pages with a header and a footer ("Page n of m"). Margins in text lines and
    // average character widths; a negative value keeps the stored one.
    void SetPrintMarginInfo(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin,
        int nTopMargin, int nBottomMargin, int nGap);
    void GetPrintMarginInfo(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin,
        int& nTopMargin, int& nBottomMargin, int& nGap) const;
    // True prints at true size in column pages; false scales each page to the grid's width.
    void SetWysiwygPrinting(bool bEnable = true) { m_bWysiwygPrinting = bEnable; }
    bool GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    // Prints the whole grid; without a dialog the operator is asked for the printer.
    void Print(CPrintDialog* pPrntDialog = nullptr);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual bool PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, CRect& rect, CDC* pDC, bool& bFirst);
    virtual void PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintFooter(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowButtons(CDC* pDC, CPrintInfo* pInfo);

    // The texts as a separated text file: one line per row, the first one the column headings.
    bool Save(const QString& fileName, QChar separator = ',');
    bool Load(const QString& fileName, QChar separator = ',');

    // Mouse helpers.
    bool MouseOverRowResizeArea(CPoint& point);
    bool MouseOverColumnResizeArea(CPoint& point);
    CPoint GetPointClicked(int nRow, int nCol, const CPoint& point);
    static UINT GetMouseScrollLines();
    // The focus cell's picture for a drag, its hot spot the cell's size; null without a focus cell.
    virtual std::unique_ptr<CImageList> CreateDragImage(CPoint* pHotSpot);
    virtual void OnFixedRowClick(CCellID& cell);
    // A heading click sorts by its column: the other way round when it is the sort column already.
    void SortByHeaderClick(int nCol);
    virtual void OnFixedColumnClick(CCellID& cell);
    int GetMouseMode() const { return m_MouseMode; }

    // Message handlers.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    bool OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    bool OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSysColorChange() override;
    LRESULT OnImeChar(WPARAM wCharCode, LPARAM lParam);
    LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    // Auto-scroll timer id: the value of WM_LBUTTONDOWN.
    static constexpr UINT_PTR AutoScrollTimer = 0x201;

    // Sizes.
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    bool SetRowHeight(int nRow, int nHeight);
    bool SetColumnWidth(int nCol, int nWidth);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualHeight() const;
    int GetVirtualWidth() const;
    CSize GetTextExtent(int nRow, int nCol, const QString& str);

    // Geometry, in client pixels; the origin is the top-left corner of the first fixed cell.
    bool GetCellOrigin(int nRow, int nCol, CPoint* p);
    bool GetCellOrigin(const CCellID& cell, CPoint* p) { return GetCellOrigin(cell.row, cell.col, p); }
    bool GetCellRect(int nRow, int nCol, CRect* pRect);
    bool GetCellRect(const CCellID& cell, CRect* pRect) { return GetCellRect(cell.row, cell.col, pRect); }
    bool GetTextRect(int nRow, int nCol, CRect* pRect);
    bool GetTextRect(const CCellID& cell, CRect* pRect) { return GetTextRect(cell.row, cell.col, pRect); }
    bool GetCellRangeRect(const CCellRange& cellRange, CRect* pRect);
    CCellID GetCellFromPt(CPoint point, bool bAllowFixedCellCheck = true);
    CCellID GetTopleftNonFixedCell(bool bForceRecalculation = false);
    CCellRange GetVisibleNonFixedCellRange(CRect* pRect = nullptr, bool bForceRecalculation = false);
    CCellRange GetVisibleFixedCellRange(CRect* pRect = nullptr, bool bForceRecalculation = false);
    CCellRange GetFullyVisibleNonFixedCellRange(bool bForceRecalculation = false);
    bool IsCellVisible(int nRow, int nCol);
    bool IsCellVisible(const CCellID& cell) { return IsCellVisible(cell.row, cell.col); }

    // Scrolling.
    int GetScrollPos32(int nBar, bool bGetTrackPos = false);
    bool SetScrollPos32(int nBar, int nPos, bool bRedraw = true);
    void EnableScrollBars(int nBar, bool bEnable = true);
    void ResetScrollBars();
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.col); }

    // Sizing to content and to the window.
    bool AutoSizeColumn(int nCol, UINT nAutoSizeStyle = 0, bool bResetScroll = true);
    bool AutoSizeRow(int nRow, bool bResetScroll = true);
    void AutoSizeColumns(UINT nAutoSizeStyle = 0);
    void AutoSizeRows();
    void AutoSize(UINT nAutoSizeStyle = 0);
    void ExpandColumnsToFit(bool bExpandFixed = true);
    void ExpandRowsToFit(bool bExpandFixed = true);
    void ExpandToFit(bool bExpandFixed = true);
    void ExpandLastColumn();
    void FillWindowWithCells();

    // Painting.
    virtual void OnDraw(CDC* pDC);
    void EraseBkgnd(CDC* pDC);
    void Refresh();
    void SetRedraw(bool bAllowDraw, bool bResetScrollBars = false);
    bool RedrawRow(int nRow);
    bool RedrawColumn(int nCol);
    bool InvalidateCellRect(const CCellRange& cellRange);
    bool RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
    bool RedrawCell(const CCellID& cell, CDC* pDC = nullptr) { return RedrawCell(cell.row, cell.col, pDC); }
    bool InvalidateCellRect(int nRow, int nCol);
    bool InvalidateCellRect(const CCellID& cell) { return InvalidateCellRect(cell.row, cell.col); }

    // The key of a cell in the selected-cell maps.
    static DWORD CellKey(int nRow, int nCol)
    {
        return (static_cast<DWORD>(nRow) & 0xFFFF) | (static_cast<DWORD>(nCol) << 16);
    }

protected:
    using CellMap = std::map<DWORD, CCellID>;

    bool HasWindow() const { return GetSafeHwnd() != nullptr; }
    CRect ClientRect() const;
    void InvalidateNonFixedArea(bool bBelowFixedRows);
    // One line of scrolling by a key's direction, for keyboard moves that leave the view.
    void SendScroll(UINT message, UINT code) { SendMessage(message, code, 0); }
    // Where a key moves the focus cell, whether it wrapped to another line, and which bars it
    // scrolled on the way.
    struct KeyMove
    {
        CCellID next;
        bool changesLine = false;
        bool scrollsHorz = false;
        bool scrollsVert = false;
    };
    // The key's move from the focus cell; none when the key is not a move and goes to the default
    // handler.
    std::optional<KeyMove> NextCellForKey(UINT nChar);

    // Rows or columns alike: their count, fixed count, the size of one and of all fixed ones.
    int AxisCount(GridAxis axis) const { return axis == GridAxis::Rows ? m_nRows : m_nCols; }
    int AxisFixedCount(GridAxis axis) const { return axis == GridAxis::Rows ? m_nFixedRows : m_nFixedCols; }
    int AxisSize(GridAxis axis, int n) const { return axis == GridAxis::Rows ? GetRowHeight(n) : GetColumnWidth(n); }
    int AxisFixedSize(GridAxis axis) const
    {
        return axis == GridAxis::Rows ? GetFixedRowHeight() : GetFixedColumnWidth();
    }
    bool HiddenCanReopen(GridAxis axis) const
    {
        return axis == GridAxis::Rows ? m_bHiddenRowUnhide : m_bHiddenColUnhide;
    }
    bool MayHide(GridAxis axis) const { return axis == GridAxis::Rows ? m_bAllowRowHide : m_bAllowColHide; }
    static GridAxis Across(GridAxis axis) { return axis == GridAxis::Rows ? GridAxis::Columns : GridAxis::Rows; }
    static int Along(GridAxis axis, const CPoint& point) { return axis == GridAxis::Rows ? point.y : point.x; }
    static int& Along(GridAxis axis, CPoint& point) { return axis == GridAxis::Rows ? point.y : point.x; }
    static int AxisIndex(GridAxis axis, const CCellID& cell) { return axis == GridAxis::Rows ? cell.row : cell.col; }
    static int& AxisIndex(GridAxis axis, CCellID& cell) { return axis == GridAxis::Rows ? cell.row : cell.col; }

    // Sizes added up from row or column `from`, beginning at pixel start, until their end reaches
    // limit or the scan reaches `to`: where it stopped and the pixel it got to.
    struct AxisScan
    {
        int stop;
        int end;
    };
    AxisScan ScanAxis(GridAxis axis, int from, int to, int start, int limit) const;
    // The pixel at which row or column n begins when the scrolled part starts with `first`.
    int AxisOffset(GridAxis axis, int n, int first) const;
    // The row or column under a pixel, -1 for none (and for the fixed ones unless allowed).
    int AxisIndexAt(GridAxis axis, int pos, int first, bool bAllowFixed) const;
    // From row or column n on, stepping by step, the first one shown (of a size above 0); stop is
    // where the search gives up, and is answered when every one before it is hidden.
    int FirstShown(GridAxis axis, int n, int step, int stop) const;

    // What a press of the left button starts: ending an open edit, the focus cell, selecting,
    // sizing or dragging, which its release then ends.
    void PressLeftButton(UINT nFlags, CPoint point);
    bool MouseOverResizeArea(GridAxis axis, CPoint point);
    void StartResize(GridAxis axis, CPoint point);
    // Gives the sized row or column the size the mouse left it at.
    void EndResize(GridAxis axis, CPoint point);
    // A scroll-bar code for the bar along the axis: rows scroll vertically.
    void ScrollAlong(GridAxis axis, UINT nSBCode);
    // Shares the window's spare room out among the shown rows or columns.
    void ExpandToFitAlong(GridAxis axis, bool bExpandFixed);

    void ResetTopLeft() { m_idTopLeftCell.col = -1; }
    // Columns appended at the right with the given headings, as InsertColumn appends them, and
    // rows appended below with the given texts, as InsertRow appends them.
    void AppendHeadingColumns(const QStringList& headings, UINT nFormat);
    void AppendTextRows(const std::vector<QStringList>& rows);
    // Where a paste goes without a cell given: the selection's corner, the focus, the first cell.
    CCellID PasteStartCell();
    // The drop-highlighted state bit of a cell, redrawn.
    void SetDropHighlight(const CCellID& cell, bool bHighlight);
    // The first row or column of each page along the axis for the room a page gives.
    std::vector<int> PageStarts(GridAxis axis, int room) const;
    // The row or column after the last that fits on a page beginning at first.
    int PageEnd(GridAxis axis, int first, int room) const;
    // One printed cell with its grid lines: under and right of it, over and left of it when asked.
    void PrintCellWithLines(CDC* pDC, int nRow, int nCol, const CRect& rect, bool bTopLine, bool bLeftLine);
    // Per-cell attributes: a setter answers false without a cell (and may mark the cell modified),
    // a getter answers `none` without one.
    template <class Setter, class Value>
    bool SetCellAttribute(int nRow, int nCol, Setter set, const Value& value, bool bMarkModified)
    {
        CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
        if (!cell) return false;
        (cell->*set)(value);
        if (bMarkModified) SetModified(true, nRow, nCol);
        return true;
    }
    template <class Getter, class Value> Value CellAttribute(int nRow, int nCol, Getter get, Value none) const
    {
        const CGridCellBase* cell = GetCell(nRow, nCol);
        return cell ? (cell->*get)() : none;
    }
    // Fixed-area state bits of the cells of rows or columns nFrom to nTo - 1, which became or
    // stopped being fixed.
    void MarkFixed(GridAxis axis, int nFrom, int nTo, bool bFixed);
    // The process-wide cell filled for (nRow, nCol) by the owner in virtual mode.
    CGridCellBase* VirtualCell(int nRow, int nCol) const;
    // Exchanges two whole rows, cells and heights.
    void SwapRows(int nRow1, int nRow2);
    // Warns the owner in virtual mode of cells about to be read, and that the reading is over.
    void HintCacheStart(const CCellRange& range) const
    {
        if (m_bVirtualMode) SendCacheHintToParent(range);
    }
    void HintCacheEnd() const
    {
        if (m_bVirtualMode) SendCacheHintToParent(CCellRange());
    }

    COLORREF m_crGridBkColour;
    COLORREF m_crGridLineColour = RGB(0xC0, 0xC0, 0xC0);
    COLORREF m_crWindowText;
    COLORREF m_crWindowColour;
    COLORREF m_cr3DFace;
    COLORREF m_crShadow;
    COLORREF m_crTTipBackClr = CLR_DEFAULT;
    COLORREF m_crTTipTextClr = CLR_DEFAULT;
    bool m_bVirtualMode = false;
    LPARAM m_lParam = 0;
    GRIDCALLBACK m_pfnCallback = nullptr;
    int m_nGridLines = 3;
    bool m_bEditable = true;
    bool m_bModified = false;
    bool m_bAllowDragAndDrop = false;
    bool m_bListMode = false;
    bool m_bSingleRowSelection = false;
    bool m_bSingleColSelection = false;
    bool m_bAllowDraw = true;
    bool m_bEnableSelection = true;
    bool m_bFixedColumnSelection = true;
    bool m_bFixedRowSelection = true;
    bool m_bSortOnClick = false;
    bool m_bHandleTabKey = true;
    bool m_bDoubleBuffer = true;
    bool m_bTitleTips = true;
    UINT m_nBarState = 0;
    bool m_bHiddenColUnhide = true;
    bool m_bHiddenRowUnhide = true;
    bool m_bAllowColHide = true;
    bool m_bAllowRowHide = true;
    bool m_bTrackFocusCell = true;
    bool m_bFrameFocus = true;
    bool m_bShadedPrintOut = true;
    bool m_bWysiwygPrinting = false;
    int m_nAutoSizeColumnStyle = 3;

    int m_nRows = 0;
    int m_nFixedRows = 0;
    int m_nCols = 0;
    int m_nFixedCols = 0;
    std::vector<int> m_arRowHeights;
    std::vector<int> m_arColWidths;
    int m_nVScrollMax = 0;
    int m_nHScrollMax = 0;

    const CRuntimeClass* m_pRtcDefault;
    CGridDefaultCell m_cellDefault;
    CGridDefaultCell m_cellFixedColDef;
    CGridDefaultCell m_cellFixedRowDef;
    CGridDefaultCell m_cellFixedRowColDef;
    CImageList* m_pImageList = nullptr;

    // One row per entry; each row holds one owned cell per physical column.
    std::vector<std::vector<CGridCellBase*>> m_RowData;

    int m_MouseMode = 0;
    bool m_bLMouseButtonDown = false;
    bool m_bRMouseButtonDown = false;
    CPoint m_LeftClickDownPoint;
    CPoint m_LastMousePoint;
    CCellID m_LeftClickDownCell;
    CCellID m_SelectionStartCell;
    CCellID m_idCurrentCell;
    CCellID m_idTopLeftCell;
    UINT_PTR m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    bool m_bAllowRowResize = true;
    bool m_bAllowColumnResize = true;
    CellMap m_SelectedCellMap;
    CellMap m_PrevSelectedCellMap;
    CTitleTip m_TitleTip;
    CCellID m_LastDragOverCell;
    CGridDropTarget m_DropTarget;
    bool m_bDragRowMode = true;

    // Print settings, and the working values of a print job.
    int m_nHeaderHeight = 2;
    int m_nFooterHeight = 2;
    int m_nLeftMargin = 4;
    int m_nRightMargin = 4;
    int m_nTopMargin = 1;
    int m_nBottomMargin = 1;
    int m_nGap = 1;
    CFont m_PrinterFont;
    CSize m_CharSize;
    CSize m_LogicalPageSize;
    CSize m_PaperSize;
    int m_nPageHeight = 0;
    int m_nPageWidth = 0;
    int m_nNumPages = 0;
    int m_nPageMultiplier = 1;
    int m_nPrintColumn = 0;
    int m_nCurrPrintRow = 0;
    UINT m_nRowsPerWheelNotch;

    bool m_bAscending = true;
    int m_nSortColumn = -1;
    PFNLVCOMPARE m_pfnCompare = nullptr;
    int m_CurCol = -1;
    std::vector<int> m_arRowOrder;
    std::vector<int> m_arColOrder;
    int m_CurRow = 0;
    PVIRTUALCOMPARE m_pfnVirtualCompare = nullptr;
    bool m_bInDestructor = false;
    bool m_AllowReorder = false;
    bool m_QuitFocusOnTab = false;
    bool m_AllowSelectRowInFixedCol = false;
};
