#pragma once

#include "GlyphCell.h"

#include <QString>

#include <cstdint>
#include <vector>

// Rasterises a text in "Arial" with a character-cell height of `height` dots into the glyph cell,
// drawn at the top-left corner: cell[y][x] := 1 where the pixel is dark, for the rows below
// `height` and the columns below the glyph width. What the text draws beyond the glyph width is
// cut; rows and columns outside the cell are never touched.
void TextToMatrix(GlyphCell& cell, const QString& text, int height);

// The glyph that TextToMatrix rasterises: `height` rows of GlyphCell::GlyphWidthFor(height)
// columns, 1 = ink. Glyphs are drawn once and kept, so the reference stays valid until the next call.
const std::vector<std::uint8_t>& RasterisedGlyph(const QString& text, int height);
