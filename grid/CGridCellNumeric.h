#pragma once

#include "CGridCell.h"

// A cell edited in a box that takes digits only.
class CGridCellNumeric : public CGridCell
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;
};
