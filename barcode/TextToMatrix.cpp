#include "TextToMatrix.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A font whose character cell (ascent + descent) is `height` pixels, as a positive lfHeight asks.
QFont ArialWithCellHeight(int height)
{
    constexpr int reference = 1000;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(reference);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * reference / cell))));
    return font;
}

} // namespace

void TextToMatrix(GlyphCell& cell, const QString& text, int height)
{
    const int rows = std::min(height, cell.Size());
    const int columns = std::min(GlyphCell::GlyphWidthFor(height), cell.Size());
    if (rows <= 0 || columns <= 0)
        return;

    QImage image(columns, rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QFont font = ArialWithCellHeight(height);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    }
    // The picture is reduced to black and white by the nearest colour, so smoothing at the
    // edges of a stroke counts as ink only where it is darker than mid grey.
    for (int y = 0; y < rows; ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < columns; ++x)
            cell.Set(x, y, qGray(line[x]) < 128 ? 1 : 0);
    }
}
