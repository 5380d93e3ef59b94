/*
 * Tests the Codabar encoder CCodaBarCode: its element pattern, its check character, its start/stop
 * selector, and the width and text placement of the picture it generates. Each start and stop
 * letter is also confirmed by reading the symbol back with zxing-cpp. The helpers from
 * SymbolPictures give the picture as strings of '0' and '1' columns, one row after another, so
 * offsets of y times the width select a row.
 */
#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "CCodaBarCode.h"
#include "HumanReadableLine.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

namespace {

using ZXing::BarcodeFormat;

Decoded DecodeCodabar(const QString& data)
{
    const _VRX_BARCODE_INFO record = Rendered(SYMBOLOGY_CODABAR, data);
    ZXing::DecodeHints hints = OnlyFormats(BarcodeFormat::Codabar);
    // Asks the reader to keep the start and stop letters, so the decoded text can be compared with
    // the data as a whole.
    hints.setReturnCodabarStartEnd(true);
    return DecodeDots(*record.rows, hints);
}

} // namespace

TEST(Codabar, ElementsFollowTheStandard)
{
    CCodaBarCode code;
    code.SetData(QStringLiteral("A1B"));
    code.BuildBarString();
    // A = n n w w n w n, 1 = n n n n w w n, B = n w n w n n w, each followed by a narrow gap.
    EXPECT_EQ(code.ElementString(),
        QStringLiteral("00110100"
                       "00001100"
                       "01010010"));
}

TEST(Codabar, PictureWidthAndTextColumns)
{
    const BarCodeData io = Generate<CCodaBarCode>(QStringLiteral("A123B"));
    ASSERT_EQ(io.width, 468);
    // The picture opens with 60 white columns, then a narrow bar 6 columns wide.
    EXPECT_EQ(BarRow(io).left(66), QString(60, QLatin1Char('0')) + QString(6, QLatin1Char('1')));
    const QString text = TextRows(io);
    bool inkOutside = false;
    bool inkInside = false;
    // Over the 24 text rows, ink may appear only in the middle 120 columns: 174 + 120 + 174 = 468.
    for (int y = 0; y < 24; ++y) {
        inkOutside = inkOutside || HasInk(text.mid(y * 468, 174)) || HasInk(text.mid(y * 468 + 294, 174));
        inkInside = inkInside || HasInk(text.mid(y * 468 + 174, 120));
    }
    EXPECT_FALSE(inkOutside);
    EXPECT_TRUE(inkInside);
    EXPECT_EQ(Generate<CCodaBarCode>(QStringLiteral("123")).width, 318);
    const BarCodeData empty = Generate<CCodaBarCode>(QString());
    EXPECT_EQ(empty.width, 120);
    EXPECT_FALSE(HasInk(empty.pixels));
}

TEST(Codabar, EachStartAndStopLetterReadsBack)
{
    for (const QString& data : { QStringLiteral("A123456B"), QStringLiteral("B-$:/.+C"), QStringLiteral("C7890D"),
             QStringLiteral("D40156A") }) {
        const Decoded decoded = DecodeCodabar(data);
        ASSERT_TRUE(decoded.valid) << data.toStdString();
        EXPECT_EQ(decoded.text, data.toStdString());
    }
}

TEST(Codabar, CheckCharacterGoesBeforeTheStop)
{
    CCodaBarCode code;
    code.SetData(QStringLiteral("A123B"));
    // A 16 + 1 + 2 + 3 + B 17 = 39; 39 + 9 is a multiple of 16.
    EXPECT_EQ(code.GetCheckChar(), QLatin1Char('9'));
    EXPECT_EQ(code.Text(), QStringLiteral("A1239B"));
}

TEST(Codabar, StartStopSelectorTakesOnlyZeroOrOne)
{
    CCodaBarCode code;
    BarCodeData io;
    io.startStop = QStringLiteral("1");
    code.SetBarCodeData(io);
    EXPECT_EQ(code.StartStopSelector(), 1);
    // "2" is not taken as a selector, and the selector still reads 1, as it did after "1".
    io.startStop = QStringLiteral("2");
    code.SetBarCodeData(io);
    EXPECT_EQ(code.StartStopSelector(), 1);
}

TEST(Codabar, TextWiderThanTheBarsIsToldAndLeftOut)
{
    ScriptedPrompts prompts;
    const BarCodeData io = Generate<CCodaBarCode>(QStringLiteral("abcdef"));
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, TextTooWideMessage());
    // The picture is left blank at 120 columns by 25 rows, the same width as the picture of empty
    // data.
    EXPECT_EQ(io.width, 120);
    EXPECT_EQ(io.pixels.size(), 120 * 25);
    EXPECT_FALSE(HasInk(io.pixels));
}
