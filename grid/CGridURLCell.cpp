/*
 * A grid cell that spots addresses by a fixed list of prefixes, paints such text in its address
 * colour, and maps a mouse point to the word beneath it. Draw stores the cell rectangle. OverURL,
 * OnSetCursor and OnClick all read that rectangle, so hover and click answers depend on the cell
 * having been drawn. Editing in place is always refused.
 */
#include "CGridURLCell.h"

#include "CGridCtrl.h"
#include "Cursors.h"
#include "GdiConstants.h"
#include "ShellExecute.h"
#include "SysColors.h"

#include <cmath>

namespace {
const QString kUrlPrefixes[] = { "www.", "http:", "mailto:", "ftp:", "https:", "news:", "gopher:", "telnet:", "url:",
    "file:", "ftp." };
}

CGridURLCell::CGridURLCell() : m_clrUrl(GetSysColor(COLOR_HIGHLIGHT)) { }

const CRuntimeClass* CGridURLCell::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridURLCell", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridURLCell); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridURLCell::GetRuntimeClass() const
{
    return GetThisClass();
}

bool CGridURLCell::HasUrl(const QString& text)
{
    for (const QString& prefix : kUrlPrefixes) {
        if (text.contains(prefix, Qt::CaseSensitive)) return true;
    }
    return false;
}

bool CGridURLCell::Draw(CDC* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd)
{
    if (HasUrl(GetText())) SetTextClr(m_clrUrl);
    // Kept for OverURL and OnSetCursor, which work in this cell's coordinates.
    m_Rect = rect;
    return CGridCellBase::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
}

bool CGridURLCell::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    return false;
}

bool CGridURLCell::OverURL(CPoint point, QString& strURL)
{
    const QString text = GetText();
    // Nothing to point at, and no width per character to divide by.
    if (text.isEmpty()) return false;
    const int textWidth = GetTextExtent(text).cx;
    const DWORD format = GetFormat();
    int x = point.x + m_Rect.left;
    const bool overText = ((format & DT_RIGHT) && x >= m_Rect.right - textWidth)
        || ((format & DT_CENTER) && std::abs(x - m_Rect.CenterPoint().x) <= textWidth / 2)
        || x <= m_Rect.left + textWidth;
    if (!overText) return false;

    strURL = text;
    // Average character width: 10 characters over 80 pixels gives 8 pixels each, so x = 35 maps to
    // index 4.
    const double charWidth = static_cast<double>(textWidth) / static_cast<double>(text.size());
    x -= m_Rect.left;
    const int spare = m_Rect.Width() - textWidth;
    if (format & DT_RIGHT) {
        x -= spare;
        if (x <= 0) return false;
    }
    if (format & DT_CENTER) {
        x -= spare / 2;
        if (x <= 0 || x > spare / 2 + textWidth) return false;
    }

    // The word under the point: cut at the first space from the character on, and after the
    // last space before it.
    const auto index = static_cast<qsizetype>(x / charWidth);
    const qsizetype end = strURL.indexOf(' ', index);
    if (end >= 0) strURL.truncate(end);
    strURL.remove(0, strURL.lastIndexOf(' ') + 1);
    return HasUrl(strURL);
}

bool CGridURLCell::OnSetCursor()
{
    CGridCtrl* grid = GetGrid();
    if (grid) {
        const DWORD pos = GetMessagePos();
        // Screen coordinates are read as signed shorts, so points on monitors left of or above the
        // primary stay negative.
        CPoint point(static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos)));
        grid->ScreenToClient(&point);
        // OverURL expects a point relative to the cell, so the cell's client origin is subtracted.
        point.Offset(-m_Rect.left, -m_Rect.top);
        QString url;
        if (OverURL(point, url)) {
            SetCursor(LoadStandardCursor(IDC_HAND));
            return true;
        }
    }
    return CGridCell::OnSetCursor();
}

void CGridURLCell::OnClick(CPoint pointCellRelative)
{
    QString url;
    // Opens the word only when auto-launch is on and the click lands on an address.
    if (m_bLaunchUrl && OverURL(pointCellRelative, url)) ShellOpen(url);
}
