/*
 * Tests the EAN-13 and EAN-8 encoders: module strings worked from the standard, how the reader
 * decodes data that is short, long, has a wrong check digit or holds non-digits, that one damaged
 * module breaks the read, and where the digits and guard marks land in the text rows. ModuleString
 * turns the encoder's module array into '0' and '1' for a readable comparison.
 */
#include "BarcodeDecoding.h"
#include "CEAN13Code.h"
#include "CEAN8Code.h"
#include "RenderBarcodeDots.h"
#include "SymbolPictures.h"
#include "TextMatrix.h"

#include <gtest/gtest.h>

namespace {

template <std::size_t N>
QString ModuleString(const std::array<int, N>& modules)
{
    QString text;
    for (const int module : modules)
        text.append(module ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

} // namespace

// Worked from the number sets and parity table of the EAN standard, not from the code.
TEST(Ean13, ModulesOfAKnownNumber)
{
    CEAN13Code code;
    code.SetData(QStringLiteral("4006381333931"));
    code.EncodeModules();
    // The leading 4 has no bars of its own: it selects the parity LGLLGG for the left digits 0 0 6
    // 3 8 1, so the second 0, the 8 and the 1 use G patterns; the right digits 3 3 3 9 3 1 all use
    // R patterns.
    const QString left = QStringLiteral("0001101" "0100111" "0101111" "0111101" "0001001" "0110011");
    const QString right = QStringLiteral("1000010" "1000010" "1000010" "1110100" "1000010" "1100110");
    // 11 + 3 + 42 + 5 + 42 + 3 + 7 = 113 modules, with 11 quiet modules on the left and 7 on the
    // right.
    const QString expected
        = QString(11, QLatin1Char('0')) + "101" + left + "01010" + right + "101" + QString(7, QLatin1Char('0'));
    EXPECT_EQ(ModuleString(code.Modules()), expected);
    EXPECT_EQ(code.Text(), QStringLiteral("4006381333931"));
}

TEST(Ean8, ModulesOfAKnownNumber)
{
    CEAN8Code code;
    code.SetData(QStringLiteral("96385074"));
    code.EncodeModules();
    const QString left = QStringLiteral("0001011" "0101111" "0111101" "0110111");
    const QString right = QStringLiteral("1001110" "1110010" "1000100" "1011100");
    // EAN-8 has no parity digit, so all four left digits use L patterns; 7 + 3 + 28 + 5 + 28 + 3 +
    // 7 = 81 modules.
    const QString expected
        = QString(7, QLatin1Char('0')) + "101" + left + "01010" + right + "101" + QString(7, QLatin1Char('0'));
    EXPECT_EQ(ModuleString(code.Modules()), expected);
}

struct EanCase
{
    std::int32_t symbology;
    const char* data;
    const char* decoded;
};

// Lets gtest name a failing case by symbology and data instead of a byte dump.
void PrintTo(const EanCase& c, std::ostream* os)
{
    *os << c.symbology << " \"" << c.data << "\"";
}

class EanDecodes : public testing::TestWithParam<EanCase>
{
};

// The reader checks the check digit itself, so a wrong one fails the decode.
TEST_P(EanDecodes, AsTheDigitsWithTheirCheckDigit)
{
    const EanCase& c = GetParam();
    const _VRX_BARCODE_INFO record = Rendered(c.symbology, QString::fromLatin1(c.data));
    // Cases with symbology 1 are read as EAN-13, all others as EAN-8.
    const auto format = c.symbology == 1 ? ZXing::BarcodeFormat::EAN13 : ZXing::BarcodeFormat::EAN8;
    const Decoded decoded = DecodeDots(*record.rows, OnlyFormats(format));
    EXPECT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, c.decoded);
}

// Data is reduced to digits, cut or zero-filled to 12 or 7 digits, and given a computed check
// digit that replaces a wrong one. EAN-13 "123": 1×1 + 2×3 + 3×1 = 10, check 0; EAN-8 "123": 1×3 +
// 2×1 + 3×3 = 14, check 6.
INSTANTIATE_TEST_SUITE_P(Table, EanDecodes,
    testing::Values(EanCase{1, "123", "1230000000000"},
        EanCase{1, "", "0000000000000"},
        EanCase{1, "400638133393", "4006381333931"},
        EanCase{1, "4006381333930", "4006381333931"},
        EanCase{1, "40063813339319999", "4006381333931"},
        EanCase{1, "9780201379624", "9780201379624"},
        EanCase{1, "4a006-381 33393", "4006381333931"},
        EanCase{0, "1234567", "12345670"},
        EanCase{0, "123", "12300006"},
        EanCase{0, "96385079", "96385074"},
        EanCase{0, "", "00000000"}));

TEST(Ean13, FlippingOneBarMakesTheReaderFail)
{
    const _VRX_BARCODE_INFO record = Rendered(1, QStringLiteral("4006381333931"));
    DotRows rows = *record.rows;
    // The unmodified symbol must read first, so the later failure comes from the changed module
    // alone; at 4 dots per module, module 21 is columns 84 to 87.
    ASSERT_TRUE(DecodeDots(rows, OnlyFormats(ZXing::BarcodeFormat::EAN13)).valid);
    // The first module of the second digit (module 21, a space in number set A for 0) becomes a bar.
    for (int y = 0; y < rows.Height(); ++y)
        for (int x = 21 * 4; x < 22 * 4; ++x)
            rows.Set(x, y, 1);
    EXPECT_FALSE(DecodeDots(rows, OnlyFormats(ZXing::BarcodeFormat::EAN13)).valid);
}

// The digits' cells at the columns of the layout, then the guards over the upper half of the
// text rows, which cut into the cells.
TEST(Ean, DigitsAndGuardsInTheTextRows)
{
    struct Guard
    {
        int column;
        const char* dots;
    };
    struct Layout
    {
        std::int32_t symbology;
        const char* data;
        std::vector<int> columns;
        std::vector<Guard> guards;
    };
    const char* outer = "111100001111";
    const char* centre = "00001111000011110000";
    const Layout layouts[] = {
        {1, "4006381333931", {28, 60, 88, 116, 144, 172, 200, 248, 276, 304, 332, 360, 388},
            {{44, outer}, {224, centre}, {412, outer}}},
        {0, "96385074", {48, 76, 104, 132, 180, 208, 236, 264}, {{28, outer}, {152, centre}, {284, outer}}},
    };
    // Guard marks are set after the characters, so on rows 0 to 11 they overwrite glyph dots in
    // their columns. EAN-13 guards sit at 11×4 = 44, 44 + 12 + 42×4 = 224 and 224 + 20 + 168 =
    // 412; digit cells advance by 7 modules, 28 dots.
    for (const Layout& layout : layouts)
    {
        const BarCodeData io = layout.symbology == 1 ? Generate<CEAN13Code>(QString::fromLatin1(layout.data))
                                                     : Generate<CEAN8Code>(QString::fromLatin1(layout.data));
        TextMatrix expected(24, io.width);
        for (std::size_t i = 0; i < layout.columns.size(); ++i)
            expected.PlaceCharacter(QString(QLatin1Char(layout.data[i])), layout.columns[i]);
        for (int row = 0; row < 12; ++row)
            for (const Guard& guard : layout.guards)
                for (int k = 0; guard.dots[k]; ++k)
                    expected.Set(guard.column + k, row, guard.dots[k] == '1' ? 1 : 0);
        QString rows;
        expected.AppendTo(rows);
        EXPECT_EQ(io.pixels.size(), io.width * 25);
        // The first io.width characters are the bar row, so the rest must equal the 24 expected
        // text rows.
        EXPECT_EQ(io.pixels.mid(io.width), rows) << layout.data;
    }
}
