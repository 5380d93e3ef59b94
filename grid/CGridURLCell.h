#pragma once

#include "CGridCell.h"

// A cell whose text may hold web and mail addresses: they show in the highlight colour, the
// hand cursor points at them and a click opens the one under the mouse. Never edited in place.
class CGridURLCell : public CGridCell
{
public:
    CGridURLCell();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetUrlColour(COLORREF clr) { m_clrUrl = clr; }
    COLORREF GetUrlColour() const { return m_clrUrl; }
    void SetAutoLaunchUrl(bool bLaunch = true) { m_bLaunchUrl = bLaunch; }
    bool GetAutoLaunchUrl() const { return m_bLaunchUrl; }

    bool Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd = true) override;
    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void OnClick(CPoint pointCellRelative) override;
    bool OnSetCursor() override;
    virtual LPARAM GetExtraInfo() { return 0; }

    // Whether a text holds an address: one of the known prefixes anywhere in it.
    static bool HasUrl(const QString& text);
    // Whether the point, relative to the cell, is on a word that is an address; the word.
    bool OverURL(CPoint point, QString& strURL);

private:
    COLORREF m_clrUrl;
    bool m_bLaunchUrl = true;
    CRect m_Rect;
};
