/*
 * Checks that RenderBarcodeDots fills a record's dot rows from the pixel string that a symbology
 * class generates. The bar row repeats down the top of the record and the text rows fill its last
 * 24 rows. Two helpers compare one dot row with one row of a generated string and count the dark
 * dots in a row. The cases cover hidden text, symbology numbers the renderer leaves blank, heights
 * too low for the layout, and odd text heights.
 */
#include "CEAN13Code.h"
#include "RenderBarcodeDots.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

namespace {

// Row y of the dots against row `pixelRow` of the pixel string (0 = bars, 1.. = text rows).
bool RowMatches(const DotRows& rows, int y, const QString& pixels, int pixelRow)
{
    // The pixel string is row-major with Width() characters per row, so text row k of a 452-wide
    // picture starts at index 452 * k.
    for (int x = 0; x < rows.Width(); ++x)
        if (rows.At(x, y) != (pixels[pixelRow * rows.Width() + x] == QLatin1Char('1') ? 1 : 0))
            return false;
    return true;
}

int InkInRow(const DotRows& rows, int y)
{
    int ink = 0;
    for (int x = 0; x < rows.Width(); ++x)
        ink += rows.At(x, y);
    return ink;
}

} // namespace

TEST(RenderBarcodeDots, ToolRecordHasBarsAboveTheLast24Rows)
{
    const _VRX_BARCODE_INFO record = Rendered(1, QStringLiteral("123"), 150);
    const BarCodeData pixels = Generate<CEAN13Code>(QStringLiteral("123"), 24, 1);
    // 11300 = 452 * 25: one bar row plus 24 text rows.
    ASSERT_EQ(pixels.pixels.size(), 11300);
    ASSERT_EQ(record.width, 452);
    ASSERT_EQ(record.rows->Width(), 452);
    ASSERT_EQ(record.rows->Height(), 150);
    // A height of 150 less the 24 text rows leaves rows 0 to 125 for the bars.
    for (int y = 0; y <= 125; ++y)
        EXPECT_TRUE(RowMatches(*record.rows, y, pixels.pixels, 0)) << "row " << y;
    // Text row k lands at y = 125 + k, so row 24 fills the record's last row, 149.
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(RowMatches(*record.rows, 125 + k, pixels.pixels, k)) << "text row " << k;
    // The digits are drawn below the guard bars.
    EXPECT_GT(InkInRow(*record.rows, 140), 0);
}

TEST(RenderBarcodeDots, HiddenTextLeavesOnlyTheGuardsInTheTextRows)
{
    const _VRX_BARCODE_INFO record = Rendered(1, QStringLiteral("123"), 150, 24, 0);
    const DotRows& rows = *record.rows;
    const auto isGuardColumn = [](int x) {
        // Only these column spans keep ink in the text area when the text is hidden.
        return (x >= 44 && x <= 55) || (x >= 224 && x <= 243) || (x >= 412 && x <= 423);
    };
    for (int y = 126; y < 150; ++y)
    {
        for (int x = 0; x < rows.Width(); ++x)
        {
            if (rows.At(x, y) != 0)
            {
                EXPECT_TRUE(y < 138 && isGuardColumn(x)) << x << "," << y;
            }
        }
    }
    // The guards run through rows 126 to 137 and stop at 138.
    EXPECT_EQ(rows.At(44, 137), 1);
    EXPECT_EQ(rows.At(44, 138), 0);
}

TEST(RenderBarcodeDots, UnknownSymbologyGivesRowsWithoutColumns)
{
    // The record keeps its height but gets no columns for these numbers.
    for (const std::int32_t symbology : {7, 100, -1})
    {
        const _VRX_BARCODE_INFO record = Rendered(symbology, QStringLiteral("123"), 150);
        EXPECT_EQ(record.width, 0);
        EXPECT_EQ(record.rows->Height(), 150);
        EXPECT_EQ(record.rows->Width(), 0);
    }
}

// Heights and text heights the layout has no room for are cut, never overrun (checked by the
// sanitizers as much as by the expectations).
TEST(RenderBarcodeDots, LowRecordsAndOddTextHeightsAreCut)
{
    struct Case
    {
        std::int32_t symbology;
        int height;
        int textHeight;
    };
    // Heights from zero up to just past the text rows, a negative height, and text heights that
    // are zero, negative, small or far too large.
    for (const Case c : {Case{1, 0, 24}, Case{1, 1, 24}, Case{1, 23, 24}, Case{0, 24, 24}, Case{6, 27, 24},
             Case{6, 36, 24}, Case{1, 150, 0}, Case{1, 150, -7}, Case{6, 150, 3}, Case{1, 150, 65},
             Case{0, 150, 61}, Case{6, 150, 2000000000}, Case{1, -5, 24}})
    {
        const _VRX_BARCODE_INFO record = Rendered(c.symbology, QStringLiteral("123"), c.height, c.textHeight);
        // A negative height gives zero rows instead of a negative count.
        EXPECT_EQ(record.rows->Height(), std::max(c.height, 0));
        EXPECT_EQ(record.rows->Width(), record.width);
    }
}

TEST(RenderBarcodeDots, TextHeightBelow24LeavesTheRowsBeyondItBlank)
{
    const _VRX_BARCODE_INFO record = Rendered(1, QStringLiteral("123"), 150, 10);
    const BarCodeData pixels = Generate<CEAN13Code>(QStringLiteral("123"), 10, 1);
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(RowMatches(*record.rows, 125 + k, pixels.pixels, k)) << "text row " << k;
    // Rows 136 to 149 stay blank: the text block keeps its 24-row place even when the text is only
    // 10 rows high.
    for (int y = 136; y < 150; ++y)
        EXPECT_EQ(InkInRow(*record.rows, y), 0) << "row " << y;
}

TEST(RenderBarcodeDots, LowRecordKeepsTheBottomOfTheLayout)
{
    // Ten rows: the last ten text rows of the line, no bars.
    const _VRX_BARCODE_INFO record = Rendered(1, QStringLiteral("123"), 10);
    const BarCodeData pixels = Generate<CEAN13Code>(QStringLiteral("123"), 24, 1);
    // The 10 rows are text rows 15 to 24, so the top of the layout is cut and its bottom kept.
    for (int y = 0; y < 10; ++y)
        EXPECT_TRUE(RowMatches(*record.rows, y, pixels.pixels, 15 + y)) << "row " << y;
}

TEST(RenderBarcodeDots, HiddenTextLeavesTheLast24RowsClear)
{
    const _VRX_BARCODE_INFO record = Rendered(6, QStringLiteral("123"), 150, 24, 0);
    for (int y = 126; y < 150; ++y)
        EXPECT_EQ(InkInRow(*record.rows, y), 0) << "row " << y;
    // This symbology extends no guards into the hidden text rows, and its last bar row keeps its
    // full count of dark dots.
    EXPECT_EQ(InkInRow(*record.rows, 125), 843);
}
