#pragma once

#include "CFont.h"
#include "CGridCell.h"

// One of the grid's four cells that hold the attributes a cell without its own value shows:
// besides a cell's attributes, the default width and height of new columns and rows.
class CGridDefaultCell : public CGridCell
{
public:
    CGridDefaultCell();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(LPARAM /*lParam*/) override { }
    void SetState(UINT /*nState*/) override { }
    void SetCoords(int /*nRow*/, int /*nCol*/) override { }
    // Also measures the margin, width and height from the font.
    void SetFont(const LOGFONTW* plf) override;

    // A default cell is never edited.
    UINT GetState() const override { return CGridCell::GetState() | GridCellState::ReadOnly; }
    const LOGFONTW* GetFont() const override { return m_plfFont.get(); }
    const CFont* GetFontObject() const override { return &m_Font; }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    void SetHeight(int nHeight) { m_nHeight = nHeight; }

private:
    int m_nWidth = 30;
    int m_nHeight = 10;
    CFont m_Font;
};
