#pragma once

#include "COLORREF.h"
#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "GridCellState.h"
#include "LOGFONTW.h"
#include "WinTypes.h"

#include <QString>

class CDC;
class CFont;
class CGridCtrl;
class CImageList;
class CWnd;

// CLR_DEFAULT in a cell's colour means "take the default cell's".
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// What every cell of a grid can do. The grid reaches its cells only through these operations.
class CGridCellBase : public CObject
{
public:
    CGridCellBase();
    ~CGridCellBase() override = default;
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    virtual void SetText(const QString& text) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(LPARAM lParam) = 0;
    virtual void SetState(UINT nState) { m_nState = nState; }
    virtual void SetFormat(DWORD nFormat) = 0;
    virtual void SetTextClr(COLORREF clr) = 0;
    virtual void SetBackClr(COLORREF clr) = 0;
    virtual void SetFont(const LOGFONTW* plf) = 0;
    virtual void SetMargin(UINT nMargin) = 0;
    virtual void SetGrid(CGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;

    virtual QString GetText() const = 0;
    virtual QString GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual UINT GetState() const { return m_nState; }
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual const LOGFONTW* GetFont() const = 0;
    virtual const CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    virtual CGridCellBase* GetDefaultCell() const;
    virtual bool IsDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;

    // These read the stored state, not GetState.
    virtual bool IsFocused() const { return m_nState & GridCellState::Focused; }
    virtual bool IsFixed() const { return m_nState & GridCellState::Fixed; }
    virtual bool IsFixedCol() const { return m_nState & GridCellState::FixedCol; }
    virtual bool IsFixedRow() const { return m_nState & GridCellState::FixedRow; }
    virtual bool IsSelected() const { return m_nState & GridCellState::Selected; }
    virtual bool IsReadOnly() const { return m_nState & GridCellState::ReadOnly; }
    virtual bool IsModified() const { return m_nState & GridCellState::Modified; }
    virtual bool IsDropHighlighted() const { return m_nState & GridCellState::DropHighlighted; }

    // Takes every attribute of the source; "use the default" format and margin arrive resolved.
    virtual CGridCellBase& operator=(const CGridCellBase& source);

    virtual void Reset() { m_nState = 0; }

    virtual bool Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd = true);
    virtual bool GetTextRect(CRect* pRect);
    virtual bool GetTipTextRect(CRect* pRect) { return GetTextRect(pRect); }
    virtual CSize GetTextExtent(const QString& text, CDC* pDC = nullptr);
    virtual CSize GetCellExtent(CDC* pDC);

    virtual bool PrintCell(CDC* pDC, int nRow, int nCol, CRect rect);

    virtual bool Edit(int /*nRow*/, int /*nCol*/, CRect /*rect*/, CPoint /*point*/, UINT /*nID*/, UINT /*nChar*/)
    {
        return false;
    }
    virtual bool ValidateEdit(const QString& /*str*/) { return true; }
    virtual void EndEdit() { }

    virtual void OnEndEdit() { }
    virtual void OnMouseEnter() { }
    virtual void OnMouseOver() { }
    virtual void OnMouseLeave() { }
    virtual void OnClick(CPoint /*pointCellRelative*/) { }
    virtual void OnClickDown(CPoint /*pointCellRelative*/) { }
    virtual void OnRClick(CPoint /*pointCellRelative*/) { }
    virtual void OnDblClick(CPoint /*pointCellRelative*/) { }
    virtual bool OnSetCursor();

    // The grid's notification to its owner about this cell, and its answer; 0 without a grid.
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage) const;

protected:
    // The cell rectangle's right and bottom edges moved out or in by one pixel.
    static void Widen(CRect& rect);
    static void Narrow(CRect& rect);
    // The raised look of a fixed cell: light top and left, dark right and bottom.
    static void DrawRaisedEdge(CDC* pDC, const CRect& rect);
    // The sort direction mark of a heading cell; moves the text's right edge left of it.
    void DrawSortMark(CDC* pDC, CRect& rect) const;
    // The grid's image list when it holds this cell's image, with the image's size; else null.
    const CImageList* CellImage(CSize* pSize) const;

    UINT m_nState = 0;
};
