#include "CGridCtrl.h"

bool CGridCtrl::HasWindow() const
{
    return false;
}

CRect CGridCtrl::ClientRect() const
{
    return {};
}

int CGridCtrl::GetScrollPos32(int /*nBar*/, bool /*bGetTrackPos*/) const
{
    return 0;
}

void CGridCtrl::Refresh() { }

void CGridCtrl::ResetScrollBars()
{
    m_idTopLeftCell.row = -1;
}

bool CGridCtrl::RedrawCell(int /*nRow*/, int /*nCol*/)
{
    return false;
}

bool CGridCtrl::InvalidateCellRect(int /*nRow*/, int /*nCol*/)
{
    return false;
}

LRESULT CGridCtrl::SendMessageToParent(int /*nRow*/, int /*nCol*/, int /*nMessage*/) const
{
    return 0;
}

bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    return m_bEditable && !(GetItemState(nRow, nCol) & GridCellState::ReadOnly);
}
