/*
 * Builds and sets up the grid window. The constructor reads system colours, prepares the four
 * default cells, applies the counts and binds the edit commands. Create makes the window and then
 * sizes every row and column from the default cell. A position's default cell depends on whether
 * its row, its column or both are fixed, and the margin and height setters apply to all four.
 */
#include "CGridCtrl.h"

#include "FrameworkIds.h"
#include "SysColors.h"

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_crGridBkColour(GetSysColor(COLOR_3DSHADOW))
    , m_crWindowText(GetSysColor(COLOR_WINDOWTEXT))
    , m_crWindowColour(GetSysColor(COLOR_WINDOW))
    , m_cr3DFace(GetSysColor(COLOR_3DFACE))
    , m_crShadow(GetSysColor(COLOR_3DSHADOW))
    , m_pRtcDefault(RUNTIME_CLASS(CGridCell))
    , m_nRowsPerWheelNotch(GetMouseScrollLines())
{
    // The default cells get their grid and colours before any rows or columns are made.
    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();

    OnCommand(ID_EDIT_CUT, [this] { OnEditCut(); });
    OnCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    OnCommand(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    OnCommand(ID_EDIT_SELECT_ALL, [this] { OnEditSelectAll(); });
    OnUpdateCommand(ID_EDIT_CUT, [this](CCmdUI* ui) { OnUpdateEditCut(ui); });
    OnUpdateCommand(ID_EDIT_COPY, [this](CCmdUI* ui) { OnUpdateEditCopy(ui); });
    OnUpdateCommand(ID_EDIT_PASTE, [this](CCmdUI* ui) { OnUpdateEditPaste(ui); });
    OnUpdateCommand(ID_EDIT_SELECT_ALL, [this](CCmdUI* ui) { OnUpdateEditSelectAll(ui); });
}

CGridCtrl::~CGridCtrl()
{
    // Lets code reached from DeleteAllItems see that the grid is being destroyed.
    m_bInDestructor = true;
    DeleteAllItems();
    if (m_bTitleTips && ::IsWindow(m_TitleTip.GetSafeHwnd())) m_TitleTip.DestroyWindow();
    DestroyWindow();
}

bool CGridCtrl::Create(const CRect& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    // If window creation fails, this returns false with no sizes set.
    if (!CWnd::Create("MFCGridCtrl", QString(), dwStyle, rect, pParentWnd, nID)) return false;
    Initialise();
    // This replaces any sizes set before the window existed: 3 rows with a default height of 20
    // give {20, 20, 20}.
    m_arRowHeights.assign(static_cast<size_t>(m_nRows), m_cellDefault.GetHeight());
    m_arColWidths.assign(static_cast<size_t>(m_nCols), m_cellDefault.GetWidth());
    return true;
}

bool CGridCtrl::Initialise()
{
    // A grid created from inside another grid's initialisation waits its turn.
    static bool initialising = false;
    // The flag is static, so all grids share it. A nested call returns false without setting the
    // title tip's parent or the client edge.
    if (initialising) return false;
    initialising = true;
    m_TitleTip.SetParentWnd(this);
    // Before Create there is no window, so the client edge is skipped.
    if (HasWindow()) ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    initialising = false;
    return true;
}

void CGridCtrl::SetupDefaultCells()
{
    m_cellDefault.SetGrid(this);
    m_cellDefault.SetTextClr(m_crWindowText);
    m_cellDefault.SetBackClr(m_crWindowColour);
    // Fixed cells share the window text colour but use the 3D face colour as their background.
    for (CGridDefaultCell* cell : { &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef }) {
        cell->SetGrid(this);
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(m_cr3DFace);
    }
}

CGridCellBase* CGridCtrl::GetDefaultCell(bool bFixedRow, bool bFixedCol) const
{
    // A const method can hand out non-const pointers to member cells only by casting away const.
    auto* self = const_cast<CGridCtrl*>(this);
    // The corner test comes first: a cell in both a fixed row and a fixed column gets
    // m_cellFixedRowColDef.
    if (bFixedRow && bFixedCol) return &self->m_cellFixedRowColDef;
    if (bFixedRow) return &self->m_cellFixedRowDef;
    if (bFixedCol) return &self->m_cellFixedColDef;
    return &self->m_cellDefault;
}

void CGridCtrl::SetDefCellMargin(int nMargin)
{
    for (CGridDefaultCell* cell : { &m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef })
        cell->SetMargin(static_cast<UINT>(nMargin));
}

void CGridCtrl::SetDefCellHeight(int nHeight)
{
    for (CGridDefaultCell* cell : { &m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef })
        cell->SetHeight(nHeight);
}

bool CGridCtrl::SetDefaultCellType(const CRuntimeClass* pRuntimeClass)
{
    // A null class, or one not derived from CGridCellBase, leaves the default type unchanged.
    if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return false;
    m_pRtcDefault = pRuntimeClass;
    return true;
}

void CGridCtrl::SetSortColumn(int nCol)
{
    // Row 0 of both the old and the new sort column is repainted. A negative column means no sort
    // column and repaints nothing.
    if (m_nSortColumn >= 0) InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    if (nCol >= 0) InvalidateCellRect(0, nCol);
}

void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    Refresh();
}
