/*
 * Paints bars and spaces with stock black and white brushes on a borrowed device context, which
 * must outlive the painter.
 */
#include "BarPainter.h"

#include "CDC.h"

BarPainter::BarPainter(CDC& dc)
    : m_dc(dc)
{
    m_black.CreateStockObject(BLACK_BRUSH);
    m_white.CreateStockObject(WHITE_BRUSH);
}

void BarPainter::Fill(const CRect& rect, bool bar)
{
    m_dc.FillRect(rect, bar ? &m_black : &m_white);
}

int BarPainter::PaintElements(const QString& elements, int x, int top, int height, const ElementWidths& widths)
{
    for (qsizetype i = 0; i < elements.size(); ++i)
    {
        const int width = elements[i] == QLatin1Char('1') ? widths.wide : widths.narrow;
        // Elements alternate, starting with a bar: even indices are bars and odd ones spaces,
        // while '1' chooses the wide width.
        Fill(CRect(x, top, x + width, top + height), i % 2 == 0);
        x += width;
    }
    return x;
}
