#pragma once

#include "CGridCellBase.h"

#include <memory>

// The standard cell: a text with its own presentation attributes, each of which may be left to
// the default cell of its area. The base of every other cell class.
class CGridCell : public CGridCellBase
{
public:
    CGridCell();
    ~CGridCell() override;
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CGridCell& operator=(const CGridCell& source);
    using CGridCellBase::operator=;

    void SetText(const QString& text) override { m_strText = text; }
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    void SetFont(const LOGFONTW* plf) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int /*nRow*/, int /*nCol*/) override { }

    QString GetText() const override { return m_strText; }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    const LOGFONTW* GetFont() const override;
    const CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;
    bool IsDefaultFont() const override { return !m_plfFont; }
    bool IsEditing() const override { return m_bEditing; }

    bool Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;
    void Reset() override;
    void OnEndEdit() override;

protected:
    // Keeps an editor that opened; one whose window could not be made is dropped again.
    bool StartEditor(CWnd* editor);

    QString m_strText;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    DWORD m_nFormat = static_cast<DWORD>(-1);
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    std::unique_ptr<LOGFONTW> m_plfFont;
    UINT m_nMargin = static_cast<UINT>(-1);
    bool m_bEditing = false;
    CGridCtrl* m_pGrid = nullptr;
    // Not owned: an editor deletes itself when its window has gone.
    CWnd* m_pEditWnd = nullptr;
};
