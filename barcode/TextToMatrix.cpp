#include "TextToMatrix.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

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

// The glyph of a text, height rows by its glyph width, 1 = ink.
std::vector<std::uint8_t> RasteriseGlyph(const QString& text, int height)
{
    const int width = GlyphCell::GlyphWidthFor(height);
    QImage image(width, height, QImage::Format_RGB32);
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
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ink[static_cast<std::size_t>(y * width + x)] = qGray(line[x]) < 128 ? 1 : 0;
    }
    return ink;
}

// Drawing a character is by far the slowest step of a rendering, and the same few digits come
// back in every barcode, so drawn glyphs are kept. Rendering runs on the user-interface thread
// only; the bound keeps odd texts from growing the store without limit.
const std::vector<std::uint8_t>& Glyph(const QString& text, int height)
{
    constexpr std::size_t kMaxKept = 1024;
    static std::map<std::pair<QString, int>, std::vector<std::uint8_t>> kept;
    auto key = std::make_pair(text, height);
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    if (kept.size() >= kMaxKept)
        kept.clear();
    return kept.emplace(std::move(key), RasteriseGlyph(text, height)).first->second;
}

} // namespace

void TextToMatrix(GlyphCell& cell, const QString& text, int height)
{
    const int rows = std::min(height, cell.Size());
    const int glyphWidth = GlyphCell::GlyphWidthFor(height);
    const int columns = std::min(glyphWidth, cell.Size());
    if (rows <= 0 || columns <= 0)
        return;
    const std::vector<std::uint8_t>& glyph = Glyph(text, height);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            cell.Set(x, y, glyph[static_cast<std::size_t>(y * glyphWidth + x)]);
}
