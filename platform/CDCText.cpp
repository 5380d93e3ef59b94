/*
 * Lays out and draws text in a rectangle. The selected logical font is mapped to a toolkit font,
 * and the text is split at newlines, dropping a trailing carriage return, then optionally
 * word-wrapped. Each line is then placed by the alignment flags and drawn, with a background box
 * under it in OPAQUE mode. DT_CALCRECT runs the same layout but only writes the size back. Every
 * line takes one cell height, so the answer is the number of lines times that height.
 */
#include "CDC.h"

#include "FontMapping.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

// Rounds to whole pixels so that widths compare with integer rectangle widths.
int Advance(const QFontMetricsF& metrics, const QString& text)
{
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
}

// Greedy breaking at spaces; a word wider than the line stays whole on its own line.
QStringList WrapLine(const QFontMetricsF& metrics, const QString& line, int width)
{
    QStringList wrapped;
    QString current;
    // Splitting keeps empty pieces, so "a  b" yields "a", "" and "b", and rejoining them keeps
    // both spaces.
    for (const QString& word : line.split(' ')) {
        const QString candidate = current.isEmpty() ? word : current + ' ' + word;
        // The first word of a line is always taken, however wide it is.
        if (!current.isEmpty() && Advance(metrics, candidate) > width) {
            wrapped << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    wrapped << current;
    return wrapped;
}

QStringList LayoutLines(const QFontMetricsF& metrics, const QString& text, const CRect& rect, UINT format)
{
    // Newlines and wrapping are ignored; the whole text is one line.
    if (format & DT_SINGLELINE) return { text };
    QStringList lines;
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        // With DT_CALCRECT, the wrap width is the width the rectangle had on entry.
        if (format & DT_WORDBREAK)
            lines << WrapLine(metrics, line, rect.Width());
        else
            lines << line;
    }
    return lines;
}

} // namespace

int CDC::DrawText(const QString& text, CRect* rect, UINT format)
{
    if (!rect) return 0;
    const MappedFont mapped = MapLogFont(m_font.LogFont());
    const QFontMetricsF metrics(mapped.font);
    const int lineHeight = mapped.CellHeight();
    const QStringList lines = LayoutLines(metrics, text, *rect, format);
    const int height = lineHeight * static_cast<int>(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, Advance(metrics, line));
        // Left and top stay, and right and bottom fit the widest line. Empty text is one empty
        // line: width 0 and one line of height.
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    QPainter* painter = Painter();
    if (!painter) return 0;
    painter->save();
    if (!(format & DT_NOCLIP)) painter->setClipRect(QRect(rect->left, rect->top, rect->Width(), rect->Height()));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(mapped.font);

    int y = rect->top;
    // Vertical placement applies only to single-line text; multi-line text starts at the top.
    // Example: a height of 20 with lines of 14 gives y = top + 3.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    for (QString line : lines) {
        if ((format & DT_END_ELLIPSIS) && Advance(metrics, line) > rect->Width())
            line = metrics.elidedText(line, Qt::ElideRight, rect->Width());
        const int width = Advance(metrics, line);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->Width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        // The box covers only the line's own width, not the whole rectangle.
        if (m_bkMode == OPAQUE)
            painter->fillRect(QRect(x, y, width, lineHeight),
                QColor(GetRValue(m_bkColor), GetGValue(m_bkColor), GetBValue(m_bkColor)));
        painter->setPen(QColor(GetRValue(m_textColor), GetGValue(m_textColor), GetBValue(m_textColor)));
        // drawText expects a baseline, so the ascent is added to the top of the cell.
        painter->drawText(QPointF(x, y + mapped.ascent), line);
        y += lineHeight;
    }
    painter->restore();
    return height;
}
