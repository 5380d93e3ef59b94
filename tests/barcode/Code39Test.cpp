#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "C39Code.h"
#include "HumanReadableLine.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

namespace {

using ZXing::BarcodeFormat;

Decoded DecodeCode39(const QString& data, bool validateCheck = false)
{
    const _VRX_BARCODE_INFO record = Rendered(SYMBOLOGY_CODE39, data);
    ZXing::DecodeHints hints = OnlyFormats(BarcodeFormat::Code39);
    hints.setValidateCode39CheckSum(validateCheck);
    return DecodeDots(*record.rows, hints);
}

// Columns of text row y that hold ink.
bool InkBetween(const BarCodeData& io, int from, int to)
{
    const QString text = TextRows(io);
    const int textHeight = static_cast<int>(text.size() / io.width);
    for (int y = 0; y < textHeight; ++y)
        if (HasInk(text.mid(y * io.width + from, to - from))) return true;
    return false;
}

} // namespace

TEST(Code39, ElementsOfStartDataAndStopFollowTheStandard)
{
    C39Code code;
    code.SetData(QStringLiteral("A"));
    code.BuildBarString();
    // '*' = n w n n w n w n n, 'A' = w n n n n w n n w, each followed by a narrow gap.
    EXPECT_EQ(code.ElementString(),
        QStringLiteral("0100101000"
                       "1000010010"
                       "0100101000"));
}

TEST(Code39, PictureOfTheToolData)
{
    const BarCodeData io = Generate<C39Code>(QStringLiteral("123"));
    ASSERT_EQ(io.width, 600);
    ASSERT_EQ(io.pixels.size(), 15000);
    const QString bars = BarRow(io);
    EXPECT_EQ(bars.indexOf(QLatin1Char('1')), 60);
    EXPECT_EQ(bars.lastIndexOf(QLatin1Char('1')), 600 - 67);
    // Cells from column 240; of the closing '*' at 336 only the left 12 columns are printed.
    EXPECT_FALSE(InkBetween(io, 0, 240));
    EXPECT_TRUE(InkBetween(io, 240, 348));
    EXPECT_FALSE(InkBetween(io, 348, 600));
}

TEST(Code39, CharactersOutsideTheSetMakeNoBars)
{
    EXPECT_EQ(Generate<C39Code>(QString()).width, 312);
    EXPECT_EQ(Generate<C39Code>(QStringLiteral("*")).width, 312);
    const BarCodeData lower = Generate<C39Code>(QStringLiteral("abc"));
    EXPECT_EQ(lower.width, 312);
    // '*', a, b, c, '*': a block of 120 from column 96.
    EXPECT_FALSE(InkBetween(lower, 0, 96));
    EXPECT_TRUE(InkBetween(lower, 120, 192));
}

TEST(Code39, WholeCharacterSetReadsBack)
{
    for (const QString& data :
        { QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"), QStringLiteral("CODE39-123") }) {
        const Decoded decoded = DecodeCode39(data);
        ASSERT_TRUE(decoded.valid) << data.toStdString();
        EXPECT_EQ(decoded.text, data.toStdString());
    }
}

TEST(Code39, CheckCharacterIsTheModulo43OfTheValues)
{
    C39Code code;
    code.SetData(QStringLiteral("CODE39"));
    // C 12 + O 24 + D 13 + E 14 + 3 + 9 = 75; 75 mod 43 = 32, which is 'W'.
    EXPECT_EQ(code.GetCheckChar(), QLatin1Char('W'));
    const Decoded decoded = DecodeCode39(QStringLiteral("CODE39W"), true);
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, "CODE39");
}

TEST(Code39, TextWiderThanTheBarsIsToldAndLeftOut)
{
    ScriptedPrompts prompts;
    const BarCodeData io = Generate<C39Code>(QStringLiteral("abcdefghijkl"));
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, TextTooWideMessage());
    EXPECT_EQ(io.width, 312);
    EXPECT_EQ(BarRow(io), BarRow(Generate<C39Code>(QString())));
    EXPECT_FALSE(HasInk(TextRows(io)));
}
