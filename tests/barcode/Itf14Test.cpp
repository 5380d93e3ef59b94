/*
 * Tests the ITF-14 encoder: how data is reduced to digits and filled to fourteen, the narrow and
 * wide elements and their dot widths, width and centring of the digit line, the too-wide warning,
 * bearer bars framing the bars, the least height that still has a bar row, and reading back with
 * the ZXing ITF reader. TextRowsBlank looks for ink only after the first io.width characters, the
 * bar row.
 */
#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "CITF14Code.h"
#include "HumanReadableLine.h"
#include "RenderBarcodeDots.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"
#include "TextMatrix.h"

#include <gtest/gtest.h>

namespace {

bool TextRowsBlank(const BarCodeData& io)
{
    return io.pixels.indexOf(QLatin1Char('1'), io.width) < 0;
}

} // namespace

TEST(Itf14, DataIsFilledUpWithZerosAndCutToEncodableDigits)
{
    struct Case
    {
        const char* data;
        const char* text;
    };
    // Non-digits are dropped and short data is zero-filled to 14; 15 digits lose the last one,
    // while 16 are kept whole.
    for (const Case c : {Case{"123", "12300000000000"}, Case{"1234567890123", "12345678901230"}, Case{"", "00000000000000"},
             Case{"12-34 ab", "12340000000000"}, Case{"123456789012345", "12345678901234"},
             Case{"1234567890123456", "1234567890123456"}})
    {
        CITF14Code code;
        code.SetData(QString::fromLatin1(c.data));
        EXPECT_EQ(code.Text(), QString::fromLatin1(c.text)) << c.data;
    }
}

// Worked from the 2 of 5 table: 1 = wide narrow narrow narrow wide in the bars, 2 = narrow wide
// narrow narrow wide in the spaces, 0 = narrow narrow wide wide narrow.
TEST(Itf14, ElementsAndDotsOfAKnownNumber)
{
    CITF14Code code;
    code.SetData(QStringLiteral("12"));
    code.BuildBarString();
    const QString pairOf0 = QStringLiteral("0000111100");
    // '0' is a narrow and '1' a wide element, bars and spaces alternating: start 0000, the pair 1
    // and 2 interleaved as 1001000011, six pairs of filled-in zeros, then stop 100.
    EXPECT_EQ(code.ElementString(), QStringLiteral("0000" "1001000011") + pairOf0.repeated(6) + "100");

    const BarCodeData io = Generate<CITF14Code>(QStringLiteral("12"));
    // Narrow is 6 dots and wide 15, so a digit's five elements, 2 wide and 3 narrow, take 48 dots
    // and a pair 96: 60 + 24 + 7×96 + 27 + 60 = 843.
    ASSERT_EQ(io.width, 843);
    const QString start = QStringLiteral("111111" "000000" "111111" "000000");
    const QString wideBar = QString(15, QLatin1Char('1'));
    const QString narrowSpace = QString(6, QLatin1Char('0'));
    const QString stop = wideBar + narrowSpace + QString(6, QLatin1Char('1'));
    const QString bars = io.pixels.left(io.width);
    EXPECT_EQ(bars.left(60), QString(60, QLatin1Char('0')));
    EXPECT_EQ(bars.mid(60, 24), start);
    // 1 in the bars (wide) interleaved with 2 in the spaces (narrow): a wide bar, a narrow space.
    EXPECT_EQ(bars.mid(84, 21), wideBar + narrowSpace);
    EXPECT_EQ(bars.mid(843 - 60 - 27), stop + QString(60, QLatin1Char('0')));
}

TEST(Itf14, WidthsAndTextPlacement)
{
    struct Case
    {
        int digits;
        int width;
        int offset; // -1: the line does not fit
    };
    // Each further pair adds 96 dots. The line of n digits is 57n + 1 dots wide and centred: 14
    // digits take 799, (843 - 799) / 2 = 22; 18 take 1027, (1035 - 1027) / 2 = 4; 20 need 1141 of
    // 1131, so the line is left out. Three digits are filled to fourteen and match the 14-digit
    // case.
    for (const Case c : {Case{3, 843, 22}, Case{14, 843, 22}, Case{16, 939, 13}, Case{18, 1035, 4}, Case{20, 1131, -1}})
    {
        ScriptedPrompts prompts;
        const QString data = QStringLiteral("1234567890").repeated(2).left(c.digits);
        const BarCodeData io = Generate<CITF14Code>(data);
        EXPECT_EQ(io.width, c.width) << c.digits;
        EXPECT_EQ(io.pixels.size(), c.width * 25) << c.digits;
        if (c.offset < 0)
        {
            EXPECT_TRUE(TextRowsBlank(io));
            continue;
        }
        // The digits 57 dots apart from the centred offset.
        CITF14Code code;
        code.SetData(data);
        TextMatrix expected(24, c.width);
        for (int i = 0; i < code.Text().size(); ++i)
            expected.PlaceCharacter(QString(code.Text()[i]), c.offset + 57 * i);
        QString expectedRows;
        expected.AppendTo(expectedRows);
        EXPECT_EQ(io.pixels.mid(c.width), expectedRows) << c.digits;
        // A line that fits raises no message.
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST(Itf14, TooLongLineWarnsEachRenderingAndKeepsTheBars)
{
    ScriptedPrompts prompts;
    const QString data = QStringLiteral("12345678901234567890");
    _VRX_BARCODE_INFO record = Rendered(SYMBOLOGY_ITF14, data);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, TextTooWideMessage());
    EXPECT_EQ(record.width, 1131);
    // showText stays 1 although the line is left out; only the text rows are blank.
    EXPECT_EQ(record.showText, 1);
    for (int y = 126; y < 150; ++y)
        for (int x = 0; x < record.width; ++x)
            ASSERT_EQ(record.rows->At(x, y), 0);
    const Decoded decoded = DecodeDots(*record.rows, OnlyFormats(ZXing::BarcodeFormat::ITF));
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, data.toStdString());

    // Rendering the same record again repeats the warning.
    RenderBarcodeDots(&record);
    EXPECT_EQ(prompts.messages.size(), 2U);
}

TEST(Itf14, BearerBarsFrameTheBars)
{
    const _VRX_BARCODE_INFO record = Rendered(SYMBOLOGY_ITF14, QStringLiteral("123"));
    const BarCodeData io = Generate<CITF14Code>(QStringLiteral("123"));
    const DotRows& rows = *record.rows;
    ASSERT_EQ(record.width, 843);
    // rowIs compares one whole row of the record with a function of the column.
    const auto rowIs = [&](int y, auto expected) {
        for (int x = 0; x < 843; ++x)
            if (rows.At(x, y) != expected(x))
                return false;
        return true;
    };
    const auto bar = [&](int x) { return io.pixels[x] == QLatin1Char('1') ? 1 : 0; };
    for (int y = 0; y < 150; ++y)
    {
        // Top bearer 0 to 3, bars 4 to 117 copying the bar row only between columns 4 and 834, gap
        // 118 to 121, bottom bearer 122 to 125, then text; record row y matches picture row y -
        // 125, as picture row 0 is the bar row.
        if (y <= 3 || (y >= 122 && y <= 125))
            EXPECT_TRUE(rowIs(y, [](int) { return 1; })) << "bearer row " << y;
        else if (y <= 117)
            EXPECT_TRUE(rowIs(y, [&](int x) { return x >= 4 && x <= 834 ? bar(x) : 0; })) << "bar row " << y;
        else if (y <= 121)
            EXPECT_TRUE(rowIs(y, [](int) { return 0; })) << "gap row " << y;
        else
            EXPECT_TRUE(rowIs(y, [&](int x) { return io.pixels[(y - 125) * 843 + x] == QLatin1Char('1') ? 1 : 0; }))
                << "text row " << y;
    }
}

TEST(Itf14, BarsAppearFrom37Rows)
{
    // Row 4 is the first bar row; with 36 rows it falls in the gap above the bottom bearer.
    const _VRX_BARCODE_INFO low = Rendered(SYMBOLOGY_ITF14, QStringLiteral("123"), 36);
    // At 37 rows, 13 sit above the 24 text rows: bearer 0 to 3, one bar row 4, gap 5 to 8, bearer
    // 9 to 12; at 36 the 12 rows leave no bar row. Column 60 starts the first narrow start bar, 6
    // dots to 65, and row 5 is already gap.
    const _VRX_BARCODE_INFO enough = Rendered(SYMBOLOGY_ITF14, QStringLiteral("123"), 37);
    for (int x = 0; x < 843; ++x)
        ASSERT_EQ(low.rows->At(x, 4), 0) << x;
    EXPECT_EQ(enough.rows->At(60, 4), 1);
    EXPECT_EQ(enough.rows->At(65, 4), 1);
    EXPECT_EQ(enough.rows->At(66, 4), 0);
    EXPECT_EQ(enough.rows->At(60, 5), 0);
}

struct ItfCase
{
    const char* data;
    const char* decoded;
    bool gtin; // the fourteenth digit is a valid check digit
};

void PrintTo(const ItfCase& c, std::ostream* os)
{
    *os << '"' << c.data << '"';
}

class Itf14Decodes : public testing::TestWithParam<ItfCase>
{
};

TEST_P(Itf14Decodes, AsTheFilledUpDigits)
{
    const ItfCase& c = GetParam();
    ZXing::DecodeHints hints = OnlyFormats(ZXing::BarcodeFormat::ITF);
    // The check-digit test is on only where the fourteenth digit is a true check digit; filled-up
    // and 16-digit data read with it off.
    hints.setValidateITFCheckSum(c.gtin);
    const Decoded decoded = DecodeDots(*Rendered(SYMBOLOGY_ITF14, QString::fromLatin1(c.data)).rows, hints);
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, c.decoded);
}

INSTANTIATE_TEST_SUITE_P(Table, Itf14Decodes,
    testing::Values(ItfCase{"12345678901231", "12345678901231", true},
        ItfCase{"00012345600012", "00012345600012", true},
        ItfCase{"10614141000415", "10614141000415", true},
        ItfCase{"123", "12300000000000", false},
        ItfCase{"", "00000000000000", false},
        ItfCase{"1234567890123456", "1234567890123456", false}));

TEST(Itf14, FlippingOneBarMakesTheReaderFail)
{
    DotRows rows = *Rendered(SYMBOLOGY_ITF14, QStringLiteral("12345678901231")).rows;
    ZXing::DecodeHints hints = OnlyFormats(ZXing::BarcodeFormat::ITF);
    hints.setValidateITFCheckSum(true);
    // The undamaged symbol must pass first. Column 84 starts the first data bar, after the 60-dot
    // quiet zone and 24-dot start; clearing dots 90 to 98 over bar rows 4 to 117 leaves 6, a
    // narrow width.
    ASSERT_TRUE(DecodeDots(rows, hints).valid);
    // The first bar after the start (the wide bar of 1) loses its last 9 dots and becomes narrow.
    for (int y = 4; y < 118; ++y)
        for (int x = 84 + 6; x < 84 + 15; ++x)
            rows.Set(x, y, 0);
    EXPECT_FALSE(DecodeDots(rows, hints).valid);
}
