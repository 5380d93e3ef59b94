#include "TextToMatrix.h"

#include "CDC.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A colour reduced to black or white by the nearest of the two, as a monochrome bitmap takes it:
// smoothing at the edge of a stroke counts as ink only where it is darker than mid grey.
bool IsInk(COLORREF color)
{
    const int luminance = (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
    return luminance < 128;
}

// The glyph of a text drawn in "Arial" with a cell height of `height`, height rows by its glyph
// width, 1 = ink. A drawing that cannot be made gives a blank glyph.
std::vector<std::uint8_t> RasteriseGlyph(const QString& text, int height)
{
    const int width = GlyphCell::GlyphWidthFor(height);
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, width, height))
        return ink;
    const CBitmap oldBitmap = dc.SelectObject(bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    LOGFONTW logFont;
    logFont.lfHeight = height;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    const CFont oldFont = dc.SelectObject(font);
    dc.TextOutW(0, 0, text);
    dc.SelectObject(oldFont);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ink[static_cast<std::size_t>(y * width + x)] = IsInk(dc.GetPixel(x, y)) ? 1 : 0;
    dc.SelectObject(oldBitmap);
    return ink;
}

} // namespace

// Drawing a character is by far the slowest step of a rendering, and the same few digits come
// back in every barcode, so drawn glyphs are kept. Rendering runs on the user-interface thread
// only; the bound keeps odd texts from growing the store without limit.
const std::vector<std::uint8_t>& RasterisedGlyph(const QString& text, int height)
{
    constexpr qsizetype kMaxKept = 1024;
    static QHash<std::pair<QString, int>, std::vector<std::uint8_t>> kept;
    auto key = std::make_pair(text, height);
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMaxKept)
        kept.clear();
    return *kept.insert(std::move(key), RasteriseGlyph(text, height));
}

void TextToMatrix(GlyphCell& cell, const QString& text, int height)
{
    const int rows = std::min(height, cell.Size());
    const int glyphWidth = GlyphCell::GlyphWidthFor(height);
    const int columns = std::min(glyphWidth, cell.Size());
    if (rows <= 0 || columns <= 0)
        return;
    const std::vector<std::uint8_t>& glyph = RasterisedGlyph(text, height);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            cell.Set(x, y, glyph[static_cast<std::size_t>(y * glyphWidth + x)]);
}
