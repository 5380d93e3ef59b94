/*
 * Paints a cell on screen and on a printer, measures its text and whole cell, and draws the raised
 * edge and sort mark of heading cells. Draw and PrintCell both resolve colours against the default
 * cell, draw the image through CellImage and narrow the text area with the virtual GetTextRect, so
 * a subclass overriding it moves the text. Each saves the device context first and restores it at
 * the end, which undoes the font, colours and background mode set on the way. GetCellExtent builds
 * on GetTextExtent, adding image and grid-line pixels.
 */
#include "CGridCellBase.h"

#include "CDC.h"
#include "CGridCtrl.h"
#include "CImageList.h"
#include "SysColors.h"

#include <QStringList>

bool CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.Width() <= 0 || rect.Height() <= 0) return false;
    const CGridCellBase* def = GetDefaultCell();
    // Colours fall back on the default cell, so drawing stops without one.
    if (!def) return false;
    const int savedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    COLORREF textClr = GetTextClr() == CLR_DEFAULT ? def->GetTextClr() : GetTextClr();
    COLORREF backClr = def->GetBackClr();
    // A cell with its own background always paints it, even when the caller asked not to erase.
    if (GetBackClr() != CLR_DEFAULT) {
        backClr = GetBackClr();
        bEraseBkgnd = true;
    }
    const bool gridLines = grid->GetGridLines() != 0;

    if (IsFocused() || IsDropHighlighted()) {
        if (GetState() & GridCellState::Selected) {
            backClr = GetSysColor(COLOR_HIGHLIGHT);
            textClr = GetSysColor(COLOR_HIGHLIGHTTEXT);
            bEraseBkgnd = true;
        }
        // Widened so the fill also covers the pixel row and column of the grid line.
        Widen(rect);
        if (bEraseBkgnd) {
            const CBrush brush(backClr);
            pDC->FillRect(rect, &brush);
        }
        // With grid lines the rect shrinks back before the focus frame so the frame stays off the
        // line; without them the frame is drawn on the widened rect and it shrinks afterwards.
        if (gridLines) Narrow(rect);
        if (grid->GetFrameFocusCell()) {
            const CBrush frame(textClr);
            pDC->FrameRect(&rect, &frame);
        }
        pDC->SetTextColor(textClr);
        if (!gridLines) Narrow(rect);
    } else if (GetState() & GridCellState::Selected) {
        Widen(rect);
        pDC->FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
        Narrow(rect);
        pDC->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        if (bEraseBkgnd) {
            Widen(rect);
            const CBrush brush(backClr);
            pDC->FillRect(rect, &brush);
            Narrow(rect);
        }
        pDC->SetTextColor(textClr);
    }

    // Fixed cells get an edge: sunken when focus tracking is on and the focus cell shares this
    // cell's row or column, raised otherwise; the text area then loses a pixel on each side.
    if (IsFixed() && gridLines) {
        const CCellID focus = grid->GetFocusCell();
        const bool marked
            = grid->GetTrackFocusCell() && grid->IsValid(focus) && (focus.row == nRow || focus.col == nCol);
        if (marked) {
            Widen(rect);
            pDC->DrawEdge(&rect, BDR_SUNKENINNER, BF_RECT);
        } else {
            DrawRaisedEdge(pDC, rect);
        }
        rect.DeflateRect(1, 1);
    }

    // On a printer the font is left as it is.
    if (const CFont* font = GetFontObject(); font && !pDC->IsPrinting()) pDC->SelectObject(*font);
    const int margin = static_cast<int>(GetMargin());
    // Example: rect (0,0,100,20) with margin 3 becomes (3,3,98,18) after deflating and widening.
    rect.DeflateRect(margin, margin);
    Widen(rect);

    CSize image;
    if (const CImageList* list = CellImage(&image)) {
        // The image is drawn only when it fits whole, but GetTextRect still moves the text past
        // it.
        if (rect.left + image.cx <= rect.right && rect.top + image.cy <= rect.bottom)
            list->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
    }

    // Only row 0 carries the sort mark, in the grid's sort column; the mark takes room from the
    // right side of the rect.
    if (nRow == 0 && nCol == grid->GetSortColumn()) DrawSortMark(pDC, rect);

    // Continuing the example, a 16-pixel image moves left from 3 to 23, and the rect is widened
    // once more before the text.
    GetTextRect(&rect);
    Widen(rect);
    // DT_NOPREFIX keeps an ampersand in the text from turning into an underline.
    pDC->DrawText(GetText(), &rect, GetFormat() | DT_NOPREFIX);
    pDC->RestoreDC(savedDC);
    return true;
}

void CGridCellBase::DrawRaisedEdge(CDC* pDC, const CRect& rect)
{
    const CPen light(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT));
    const CPen dark(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    const CPen previous = pDC->SelectObject(light);
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->SelectObject(dark);
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->SelectObject(previous);
}

bool CGridCellBase::PrintCell(CDC* pDC, int /*nRow*/, int /*nCol*/, CRect rect)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.IsRectEmpty()) return false;
    const CGridCellBase* def = GetDefaultCell();
    // Shading needs the default cell's colours; plain print-outs go on without one.
    if (grid->GetShadedPrintOut() && !def) return false;
    const int savedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    // Shaded print-outs keep the fixed cells' face and the colours a cell was given.
    COLORREF backClr = CLR_DEFAULT;
    COLORREF textClr = RGB(0, 0, 0);
    // Fixed cells keep a background, their own or the default's; other cells keep one only when
    // their own colour differs from the default's.
    if (grid->GetShadedPrintOut()) {
        if (IsFixed())
            backClr = GetBackClr() != CLR_DEFAULT ? GetBackClr() : def->GetBackClr();
        else if (GetBackClr() != CLR_DEFAULT && GetBackClr() != def->GetBackClr())
            backClr = GetBackClr();
        textClr = backClr != CLR_DEFAULT ? GetTextClr() : def->GetTextClr();
        // Example on a two-colour device: text RGB(200,100,50) becomes RGB(60,59,5).
        if (backClr == CLR_DEFAULT && pDC->GetDeviceCaps(NUMCOLORS) == 2) {
            // Black and white: each colour part weighed by its brightness.
            textClr = RGB(static_cast<int>(GetRValue(textClr) * 0.30), static_cast<int>(GetGValue(textClr) * 0.59),
                static_cast<int>(GetBValue(textClr) * 0.11));
        }
        if (backClr != CLR_DEFAULT) {
            const CBrush brush(backClr);
            // The fill reaches one pixel past right and bottom, as Widen does on screen.
            pDC->FillRect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), &brush);
        }
    }
    pDC->SetTextColor(textClr);
    if (const CFont* font = GetFontObject()) pDC->SelectObject(*font);
    if (IsFixed() && grid->GetGridLines() != 0) {
        DrawRaisedEdge(pDC, rect);
        rect.DeflateRect(1, 1);
    }
    const int margin = static_cast<int>(GetMargin());
    // On paper only the left and right edges lose the margin; an image pushes the text right by
    // its width plus another margin.
    rect.left += margin;
    rect.right -= margin;
    CSize image;
    if (const CImageList* list = CellImage(&image)) {
        list->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
        rect.left += image.cx + margin;
    }
    pDC->DrawText(GetText(), &rect, GetFormat() | DT_NOPREFIX);
    pDC->RestoreDC(savedDC);
    return true;
}

void CGridCellBase::DrawSortMark(CDC* pDC, CRect& rect) const
{
    const CGridCtrl* grid = GetGrid();
    // Example: an "M" 16 high gives side 12; in rect (0,0,100,20) the mark spans x 88 to 100 from
    // top 6, and the text's right edge moves to 88.
    int side = pDC->GetTextExtent("M").cy - 4;
    if (side >= rect.Height()) side = rect.Height() - 4;
    if (rect.Width() <= side) return;

    const LOGFONTW* font = GetFont();
    // An escapement of 900 is text turned 90 degrees; the mark is then centred across the cell and
    // the text keeps its width.
    const bool vertical = font && font->lfEscapement == 900;
    const int top = rect.bottom - 2 - side;
    const int left = vertical ? (rect.left + rect.right - side) / 2 : rect.right - side;
    const CPen shadow(PS_SOLID, 0, GetSysColor(COLOR_3DSHADOW));
    const CPen light(PS_SOLID, 0, GetSysColor(COLOR_3DHIGHLIGHT));
    // Ascending draws a triangle with its apex on top and base below; descending turns it over.
    const auto triangle = [&](int dx, int dy) {
        if (grid->GetSortAscending()) {
            pDC->MoveTo(left + dx, top + side + dy);
            pDC->LineTo(left + side / 2 + dx, top + dy);
            pDC->LineTo(left + side + dx, top + side + dy);
            pDC->LineTo(left + dx, top + side + dy);
        } else {
            pDC->MoveTo(left + dx, top + dy);
            pDC->LineTo(left + side / 2 + dx, top + side + dy);
            pDC->LineTo(left + side + dx, top + dy);
            pDC->LineTo(left + dx, top + dy);
        }
    };
    const CPen previous = pDC->SelectObject(light);
    // A light copy one pixel down and right, under the shadow copy, gives the mark an etched look.
    triangle(1, 1);
    pDC->SelectObject(shadow);
    triangle(0, 0);
    pDC->SelectObject(previous);
    if (!vertical) rect.right -= side;
}

CSize CGridCellBase::GetTextExtent(const QString& text, CDC* pDC)
{
    // Without text or a DC the size is the default cell's width and height, or zero when there is
    // none.
    const auto* def = dynamic_cast<const CGridDefaultCell*>(GetDefaultCell());
    CDC screen;
    // A memory DC compatible with the screen stands in when the caller passes none.
    if (!pDC && !text.isEmpty() && screen.CreateCompatibleDC(nullptr)) pDC = &screen;
    if (text.isEmpty() || !pDC) return def ? CSize(def->GetWidth(), def->GetHeight()) : CSize();

    const CFont previous = GetFontObject() ? pDC->SelectObject(*GetFontObject()) : CFont();
    const DWORD format = GetFormat();
    CSize size;
    // Word-wrapped text is measured at the width of its widest line, and DT_CALCRECT then gives
    // the height it wraps to.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        int widest = 0;
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, pDC->GetTextExtent(line).cx);
        CRect rect(0, 0, widest + 1, 0);
        pDC->DrawText(text, &rect, format | DT_CALCRECT);
        size = CSize(rect.Width(), rect.Height());
    } else {
        size = pDC->GetTextExtent(text);
    }
    if (GetFontObject()) pDC->SelectObject(previous);

    const int margin = static_cast<int>(GetMargin());
    size.cx += 2 * margin;
    size.cy += 2 * margin;
    const LOGFONTW* font = GetFont();
    // Text turned 90 degrees either way swaps width and height: 40x14 with margin 2 grows to
    // 44x18, then becomes 18 wide and 52 high.
    if (font && (font->lfEscapement == 900 || font->lfEscapement == -900)) {
        std::swap(size.cx, size.cy);
        size.cy += 4 * margin;
    }
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* pDC)
{
    const CSize text = GetTextExtent(GetText(), pDC);
    CSize image;
    if (CellImage(&image)) {
        const int margin = static_cast<int>(GetMargin());
        // The gap between image and text is added only when the text is wider than its two
        // margins.
        if (text.cx > 2 * margin) image.cx += margin;
        image.cy += 2 * margin;
    }
    // A pixel for the grid line.
    CSize size(text.cx + image.cx + 1, std::max(text.cy, image.cy) + 1);
    // Fixed cells get one more pixel each way for their edge.
    if (IsFixed()) {
        size.cx++;
        size.cy++;
    }
    return size;
}
