/*
 * Prints the grid over several pages. Print gets a printer from a print dialog and starts a
 * document named after the application title, or else the nearest window text. It then calls
 * OnBeginPrinting, one OnPrint for each page, and OnEndPrinting. OnBeginPrinting creates the
 * printer font, measures the average character size, sizes the logical page and counts row pages
 * and, in WYSIWYG mode, column pages. OnPrint reads those members to map the page onto the paper
 * and draw the header, fixed rows and columns, the page's cells and the footer, so OnBeginPrinting
 * must run first. PageStarts and PageEnd split an axis into pages by summed sizes.
 */
#include "CGridCtrl.h"

#include "CClientDC.h"
#include "CPrintDC.h"
#include "PrintFailure.h"
#include "Prompts.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CWinApp.h"
#include "Clock.h"

#include <QLocale>

namespace {
// The framework's string for the application title.
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr std::uint8_t OUT_CHARACTER_PRECIS = 2;
constexpr std::uint8_t CLIP_CHARACTER_PRECIS = 1;

// A bold copy of a font, for the header and the footer.
CFont BoldCopy(const CFont& font)
{
    LOGFONTW bold = font.LogFont();
    bold.lfWeight = FW_BOLD;
    CFont result;
    result.CreateFontIndirectW(&bold);
    return result;
}

// Uses the string resource when it exists, otherwise the application's name, and returns an empty
// string when there is no application object.
QString ApplicationTitle()
{
    if (const QString* title = FindStringResource(AFX_IDS_APP_TITLE)) return *title;
    const CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName : QString();
}

// A rectangle moved on to the next row (its top just below its old bottom) or column.
void NextRow(CRect& rect, int height)
{
    rect.top = rect.bottom + 1;
    rect.bottom = rect.top + height - 1;
}

void NextColumn(CRect& rect, int width)
{
    rect.left = rect.right + 1;
    rect.right = rect.left + width - 1;
}

// The text of the nearest window from wnd upwards that has one.
QString NearestWindowText(const CWnd* wnd)
{
    // A null wnd, or a chain of windows none of which has text, gives an empty string.
    for (; wnd; wnd = wnd->GetParent()) {
        const QString text = wnd->GetWindowText();
        if (!text.isEmpty()) return text;
    }
    return QString();
}
}

// Index i pairs a member with its argument, so the two arrays must list the same fields in the
// same order. Zero is stored like any other value that is not negative.
void CGridCtrl::SetPrintMarginInfo(
    int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin, int nTopMargin, int nBottomMargin, int nGap)
{
    // A negative value keeps the stored one.
    int* const fields[] = { &m_nHeaderHeight, &m_nFooterHeight, &m_nLeftMargin, &m_nRightMargin, &m_nTopMargin,
        &m_nBottomMargin, &m_nGap };
    const int values[] = { nHeaderHeight, nFooterHeight, nLeftMargin, nRightMargin, nTopMargin, nBottomMargin, nGap };
    for (size_t i = 0; i < std::size(fields); i++) {
        if (values[i] >= 0) *fields[i] = values[i];
    }
}

// Returns the values in the units SetPrintMarginInfo took. OnBeginPrinting and OnPrint multiply
// them by the character size, so they count characters across and text lines down.
void CGridCtrl::GetPrintMarginInfo(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin,
    int& nTopMargin, int& nBottomMargin, int& nGap) const
{
    nHeaderHeight = m_nHeaderHeight;
    nFooterHeight = m_nFooterHeight;
    nLeftMargin = m_nLeftMargin;
    nRightMargin = m_nRightMargin;
    nTopMargin = m_nTopMargin;
    nBottomMargin = m_nBottomMargin;
    nGap = m_nGap;
}

void CGridCtrl::Print(CPrintDialog* pPrntDialog)
{
    // The local dialog lives for the whole method, so pPrntDialog stays valid after it is pointed
    // at it. Cancelling the dialog ends printing before anything starts.
    CPrintDialog ownDialog(false);
    if (!pPrntDialog) {
        if (ownDialog.DoModal() != IDOK) return;
        pPrntDialog = &ownDialog;
    }
    CPrintDC dc(pPrntDialog->GetPrinter());
    dc.m_bPrinting = true;
    QString documentName = ApplicationTitle();
    if (documentName.isEmpty()) documentName = NearestWindowText(GetParent());
    if (dc.StartDoc(documentName) <= 0) {
        ReportPrintFailure(PrintFailure::NotStarted);
        return;
    }

    // The draw rectangle begins as the whole printable area in device pixels; OnPrint later
    // replaces it with the header and footer bands.
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    OnBeginPrinting(&dc, &info);
    bool printing = true;
    // A StartPage or EndPage that fails ends the loop. OnEndPrinting still runs afterwards, and
    // the document is then aborted instead of ended.
    for (UINT page = info.m_nMinPage; page <= info.m_nMaxPage && printing; page++) {
        printing = dc.StartPage() > 0;
        if (!printing) break;
        info.m_nCurPage = page;
        OnPrint(&dc, &info);
        printing = dc.EndPage() > 0;
    }
    OnEndPrinting(&dc, &info);
    if (!printing) {
        dc.AbortDoc();
        ReportPrintFailure(PrintFailure::Incomplete);
    } else if (dc.EndDoc() <= 0) {
        ReportPrintFailure(PrintFailure::Incomplete);
    }
}

std::vector<int> CGridCtrl::PageStarts(GridAxis axis, int room) const
{
    // Each time the sizes added up pass the room a new page begins with the one that passed it;
    // one too large for a page gets a page of its own.
    std::vector<int> starts { AxisFixedCount(axis) };
    // Example: fixed count 2, room 100, sizes 40, 40, 40, 30. The running total reaches 120 at
    // index 4, so a page starts there with used reset to 40, and the starts are {2, 4}. The list
    // always holds at least the first non-fixed index.
    int used = 0;
    for (int n = AxisFixedCount(axis); n < AxisCount(axis); n++) {
        used += AxisSize(axis, n);
        if (used > room && n > starts.back()) {
            starts.push_back(n);
            used = AxisSize(axis, n);
        }
    }
    return starts;
}

// Returns one past the last index that fits on a page beginning at first, or AxisCount when the
// rest fits. A first that is in range always gets at least itself. With the sizes above and first
// 2, the loop stops at 4, so the page covers indices 2 and 3.
int CGridCtrl::PageEnd(GridAxis axis, int first, int room) const
{
    int used = 0;
    int n = first;
    for (; n < AxisCount(axis); n++) {
        used += AxisSize(axis, n);
        if (used > room && n > first) break;
    }
    return n;
}

void CGridCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo) return;
    LOGFONTW lf;
    lf.lfHeight = -10;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.SetFaceName(QStringLiteral("Arial"));
    // The font is kept until OnEndPrinting, because OnPrint reselects it for every page.
    m_PrinterFont.CreateFontIndirectW(&lf);
    const CFont previousFont = pDC->SelectObject(m_PrinterFont);

    // The width of the 52 letters divided by 52 gives an average character width, and cy is the
    // text height. These two sizes turn every margin, header, footer and gap count into logical
    // units.
    m_CharSize = pDC->GetTextExtent(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    m_CharSize.cx /= 52;
    const int marginWidth = (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;

    m_PaperSize = CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    // In WYSIWYG mode the paper size is rescaled from printer to screen resolution and then by
    // 3/4, using 64-bit products so that large sizes do not overflow. Example: 4800 printer pixels
    // at 600 dpi with a 96 dpi screen give 4800 * 96 / 600 * 3 / 4 = 576.
    if (m_bWysiwygPrinting) {
        CClientDC screen(this);
        m_LogicalPageSize.cx = static_cast<int>(static_cast<long long>(m_PaperSize.cx)
            * screen.GetDeviceCaps(LOGPIXELSX) / pDC->GetDeviceCaps(LOGPIXELSX) * 3 / 4);
        m_LogicalPageSize.cy = static_cast<int>(static_cast<long long>(m_PaperSize.cy)
            * screen.GetDeviceCaps(LOGPIXELSY) / pDC->GetDeviceCaps(LOGPIXELSY) * 3 / 4);
    } else {
        // The page is scaled so the whole grid width fits across it.
        m_LogicalPageSize.cx = GetVirtualWidth() + marginWidth;
        // The height keeps the paper's aspect ratio, and a zero paper width leaves it at 0 rather
        // than dividing by zero.
        m_LogicalPageSize.cy = m_PaperSize.cx > 0
            ? static_cast<int>(static_cast<long long>(m_LogicalPageSize.cx) * m_PaperSize.cy / m_PaperSize.cx)
            : 0;
    }

    // This is the room left for non-fixed rows once the fixed rows, header, footer and two gaps
    // are taken off; the width below likewise loses the fixed columns and the side margins.
    m_nPageHeight = m_LogicalPageSize.cy - GetFixedRowHeight()
        - (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.cy;
    m_nPageWidth = m_LogicalPageSize.cx - GetFixedColumnWidth() - marginWidth;
    // Outside WYSIWYG mode the whole width was made to fit, so each row page is one printed page.
    m_nNumPages = static_cast<int>(PageStarts(GridAxis::Rows, m_nPageHeight).size());
    m_nPageMultiplier
        = m_bWysiwygPrinting ? static_cast<int>(PageStarts(GridAxis::Columns, m_nPageWidth).size()) : 1;
    // Example: 3 row pages and 2 column pages give 6 pages.
    pInfo->m_nMaxPage = static_cast<UINT>(m_nNumPages * m_nPageMultiplier);
    pInfo->m_nCurPage = 1;
    pDC->SelectObject(previousFont);
}

void CGridCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo || m_nPageMultiplier < 1) return;
    const CFont previousFont = pDC->SelectObject(m_PrinterFont);
    // These extents stretch the logical page onto the paper, so the layout computed in
    // OnBeginPrinting fills the sheet.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_LogicalPageSize);
    pDC->SetViewportExt(m_PaperSize);
    const int leftMargin = m_nLeftMargin * m_CharSize.cx;
    const int printWidth = m_LogicalPageSize.cx - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    // A negative window origin maps logical x 0 to the inner edge of the left margin.
    pDC->SetWindowOrg(-leftMargin, 0);

    pInfo->m_rectDraw.SetRect(0, 0, printWidth, m_nHeaderHeight * m_CharSize.cy);
    PrintHeader(pDC, pInfo);
    // The cells begin below the header, the gap and the fixed rows.
    pDC->SetWindowOrg(-leftMargin, -((m_nHeaderHeight + m_nGap) * m_CharSize.cy + GetFixedRowHeight()));

    const int page = static_cast<int>(pInfo->m_nCurPage);
    // Pages are numbered row page first. With a multiplier of 2, page 3 gives row page 2 and
    // column 1, and page 4 gives row page 2 and column 2.
    const int pageRow = page / m_nPageMultiplier + (page % m_nPageMultiplier ? 1 : 0);
    const int pageCol = page % m_nPageMultiplier ? page % m_nPageMultiplier : m_nPageMultiplier;
    const std::vector<int> rowStarts = PageStarts(GridAxis::Rows, m_nPageHeight);
    const std::vector<int> colStarts = PageStarts(GridAxis::Columns, m_nPageWidth);
    // The clamp keeps the 1-based row page and column page inside their lists of starts.
    m_nCurrPrintRow = rowStarts[static_cast<size_t>(std::clamp(pageRow, 1, static_cast<int>(rowStarts.size())) - 1)];
    m_nPrintColumn = colStarts[static_cast<size_t>(std::clamp(pageCol, 1, static_cast<int>(colStarts.size())) - 1)];

    // Row buttons fill x 0 up to the fixed width beside the cells. Column headings go at negative
    // y, into the band above the origin.
    PrintRowButtons(pDC, pInfo);
    PrintColumnHeadings(pDC, pInfo);

    const int lastRow = PageEnd(GridAxis::Rows, m_nCurrPrintRow, m_nPageHeight);
    const int lastCol = PageEnd(GridAxis::Columns, m_nPrintColumn, m_nPageWidth);
    CRect rect;
    // Cells start right of the fixed columns. The outer top and left lines are drawn only for the
    // grid's row 0 and column 0.
    rect.bottom = -1;
    for (int row = m_nCurrPrintRow; row < lastRow; row++) {
        if (GetRowHeight(row) <= 0) continue;
        NextRow(rect, GetRowHeight(row));
        rect.right = GetFixedColumnWidth() - 1;
        for (int col = m_nPrintColumn; col < lastCol; col++) {
            if (GetColumnWidth(col) <= 0) continue;
            NextColumn(rect, GetColumnWidth(col));
            PrintCellWithLines(pDC, row, col, rect, row == 0, col == 0);
        }
    }

    // The origin returns to the page top so the footer band can be drawn at the bottom of the
    // logical page.
    pDC->SetWindowOrg(-leftMargin, 0);
    pInfo->m_rectDraw.SetRect(0, m_LogicalPageSize.cy - m_nFooterHeight * m_CharSize.cy, printWidth,
        m_LogicalPageSize.cy);
    PrintFooter(pDC, pInfo);
    pDC->SetWindowOrg(0, 0);
    pDC->SelectObject(previousFont);
}

// Prints the cell, then its bottom line and right line as m_nGridLines asks. Top and left lines
// are added only when the flags request them, so neighbouring cells do not draw a shared edge
// twice. Each LineTo ends one pixel past the edge because GDI leaves out the last point.
void CGridCtrl::PrintCellWithLines(CDC* pDC, int nRow, int nCol, const CRect& rect, bool bTopLine, bool bLeftLine)
{
    if (CGridCellBase* cell = GetCell(nRow, nCol)) cell->PrintCell(pDC, nRow, nCol, rect);
    if (m_nGridLines == 1 || m_nGridLines == 3) {
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right + 1, rect.bottom);
        if (bTopLine) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right + 1, rect.top);
        }
    }
    if (m_nGridLines == 2 || m_nGridLines == 3) {
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom + 1);
        if (bLeftLine) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom + 1);
        }
    }
}

void CGridCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    // The printer font made in OnBeginPrinting is released once printing ends.
    m_PrinterFont = CFont();
}

// Prints one fixed row's cells, continuing rect from its current right edge. bFirst is true only
// for the first cell printed in the row, which also gets the left line, and it stays false across
// later calls. The method always returns true.
bool CGridCtrl::PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, CRect& rect, CDC* pDC, bool& bFirst)
{
    // Fixed columns always print; the others while the page has room for them.
    const int end = nStartColumn >= m_nFixedCols
        ? std::min(nStopColumn, PageEnd(GridAxis::Columns, nStartColumn, m_nPageWidth))
        : nStopColumn;
    for (int col = nStartColumn; col < end; col++) {
        if (GetColumnWidth(col) <= 0) continue;
        NextColumn(rect, GetColumnWidth(col));
        PrintCellWithLines(pDC, row, col, rect, row == 0, bFirst);
        bFirst = false;
    }
    return true;
}

// The fixed rows are stacked from -GetFixedRowHeight, so the last one ends at y -1, just above the
// cells. When the page starts past the fixed columns, those columns are printed first so that
// every page repeats them.
void CGridCtrl::PrintColumnHeadings(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    CRect rect;
    rect.bottom = -GetFixedRowHeight() - 1;
    for (int row = 0; row < m_nFixedRows; row++) {
        if (GetRowHeight(row) <= 0) continue;
        NextRow(rect, GetRowHeight(row));
        rect.right = -1;
        bool first = true;
        if (m_nPrintColumn >= m_nFixedCols) PrintFixedRowCells(0, m_nFixedCols, row, rect, pDC, first);
        PrintFixedRowCells(m_nPrintColumn, m_nCols, row, rect, pDC, first);
    }
}

// Prints the fixed columns for this page's rows, column by column, each starting at y 0. first
// marks the top cell of each column so that it gets the top line.
void CGridCtrl::PrintRowButtons(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    const int lastRow = PageEnd(GridAxis::Rows, m_nCurrPrintRow, m_nPageHeight);
    CRect rect;
    rect.right = -1;
    for (int col = 0; col < m_nFixedCols; col++) {
        if (GetColumnWidth(col) <= 0) continue;
        NextColumn(rect, GetColumnWidth(col));
        rect.bottom = -1;
        bool first = true;
        for (int row = m_nCurrPrintRow; row < lastRow; row++) {
            if (GetRowHeight(row) <= 0) continue;
            NextRow(rect, GetRowHeight(row));
            PrintCellWithLines(pDC, row, col, rect, first, col == 0);
            first = false;
        }
    }
}

// Draws the nearest window text centred and the application title right-aligned, both in bold on a
// transparent background, then a black rule along the band's bottom. The font, pen and background
// mode are restored afterwards.
void CGridCtrl::PrintHeader(CDC* pDC, CPrintInfo* pInfo)
{
    const CFont previousFont = pDC->SelectObject(BoldCopy(m_PrinterFont));
    const int previousMode = pDC->SetBkMode(TRANSPARENT);

    CRect rect = pInfo->m_rectDraw;
    pDC->DrawText(NearestWindowText(GetParent()), &rect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    rect = pInfo->m_rectDraw;
    pDC->DrawText(ApplicationTitle(), &rect, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);

    CPen black;
    black.CreateStockObject(BLACK_PEN);
    const CPen previousPen = pDC->SelectObject(black);
    pDC->MoveTo(pInfo->m_rectDraw.left, pInfo->m_rectDraw.bottom);
    pDC->LineTo(pInfo->m_rectDraw.right, pInfo->m_rectDraw.bottom);
    pDC->SelectObject(previousPen);
    pDC->SetBkMode(previousMode);
    pDC->SelectObject(previousFont);
}

// Draws a rule along the top of the footer band. It then writes the page number and total on the
// left and the current time, in the locale's short format, on the right.
void CGridCtrl::PrintFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CPen black;
    black.CreateStockObject(BLACK_PEN);
    const CPen previousPen = pDC->SelectObject(black);
    pDC->MoveTo(pInfo->m_rectDraw.left, pInfo->m_rectDraw.top);
    pDC->LineTo(pInfo->m_rectDraw.right, pInfo->m_rectDraw.top);
    pDC->SelectObject(previousPen);

    const CFont previousFont = pDC->SelectObject(BoldCopy(m_PrinterFont));
    const COLORREF previousColour = pDC->SetTextColor(RGB(0, 0, 0));
    const int previousMode = pDC->SetBkMode(TRANSPARENT);

    CRect rect = pInfo->m_rectDraw;
    pDC->DrawText(QString::asprintf("Page %d of %d", static_cast<int>(pInfo->m_nCurPage), static_cast<int>(pInfo->m_nMaxPage)), &rect,
        DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    rect = pInfo->m_rectDraw;
    pDC->DrawText(QLocale().toString(Clock::Now(), QLocale::ShortFormat), &rect,
        DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);

    pDC->SetBkMode(previousMode);
    pDC->SetTextColor(previousColour);
    pDC->SelectObject(previousFont);
}
