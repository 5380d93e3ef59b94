#pragma once

#include "CGridCell.h"

// A cell with a check box in front of its text; a click on the box of an editable cell flips it.
class CGridCellCheck : public CGridCell
{
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Answers the previous state.
    bool SetCheck(bool bChecked = true);
    bool GetCheck() const { return m_bChecked; }
    // Where the box stands in the rectangle the cell was last drawn in.
    CRect GetCheckPlacement() const;

    CSize GetCellExtent(CDC* pDC) override;
    bool GetTextRect(CRect* pRect) override;
    bool Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd = true) override;
    void OnClick(CPoint pointCellRelative) override;

private:
    // The box and its margins: what the text gives up on the left.
    int BoxRoom() const;
    void InvalidateLastRect();

    bool m_bChecked = false;
    CRect m_Rect;
};
