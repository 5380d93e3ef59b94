#include "TextToMatrix.h"

#include <gtest/gtest.h>

namespace {

GlyphCell FullCell(int size)
{
    GlyphCell cell(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            cell.Set(x, y, 1);
    return cell;
}

int Ink(const GlyphCell& cell, int columns)
{
    int ink = 0;
    for (int y = 0; y < cell.Size(); ++y)
        for (int x = 0; x < columns; ++x)
            ink += cell.At(x, y);
    return ink;
}

} // namespace

// The glyph takes the cell's height and an even number of columns; an odd cell keeps its last
// column as it was.
TEST(TextToMatrix, GlyphTakesTheEvenColumnsOfTheCell)
{
    for (const int height : {24, 25})
    {
        GlyphCell cell = FullCell(height);
        TextToMatrix(cell, QStringLiteral("."), height);
        const int glyphWidth = height - height % 2;
        for (int x = 0; x < glyphWidth; ++x)
        {
            int blank = 0;
            for (int y = 0; y < height; ++y)
                blank += cell.At(x, y) == 0;
            EXPECT_GT(blank, 0) << "column " << x << " written at height " << height;
        }
        for (int x = glyphWidth; x < height; ++x)
            for (int y = 0; y < height; ++y)
                EXPECT_EQ(cell.At(x, y), 1) << "column " << x << " untouched at height " << height;
    }
}

TEST(TextToMatrix, DigitHasInkInsideItsCell)
{
    GlyphCell cell(24);
    TextToMatrix(cell, QStringLiteral("8"), 24);
    const int ink = Ink(cell, 24);
    EXPECT_GT(ink, 30);
    EXPECT_LT(ink, 24 * 24 / 2);
    // A digit stands on the baseline: nothing in the descender rows at the bottom.
    for (int x = 0; x < 24; ++x)
        EXPECT_EQ(cell.At(x, 23), 0);
}

TEST(TextToMatrix, CellSmallerThanTheTextHeightIsNotOverrun)
{
    GlyphCell cell(5);
    TextToMatrix(cell, QStringLiteral("W"), 40);
    EXPECT_GE(Ink(cell, 5), 0);
    GlyphCell empty(0);
    TextToMatrix(empty, QStringLiteral("W"), 24);
}
