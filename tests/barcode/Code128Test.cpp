/*
 * Checks the Code 128 and GS1-128 encoders from three sides: symbol values and check values worked
 * out by hand for each code-set case, the module string and its picture of four dots per module
 * with centred text, and the reading of rendered symbols by an independent ZXing reader. Encoded
 * stores the data and runs the automatic encoder, so values, check and modules can be asked
 * afterwards. DecodeCode128 renders through Rendered and reads the dot rows with only the Code 128
 * format allowed. Latin1 turns data into the byte string the reader reports, so data and decoded
 * text compare directly.
 */
#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "CCode128Code.h"
#include "CDC.h"
#include "CEAN128Code.h"
#include "HumanReadableLine.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZXing::BarcodeFormat;

// SetData has to come before EncodeAuto, which chooses the code sets from the stored data; the
// encoded object is returned so Values, CheckValue and Modules can be read from it.
template <class Code> Code Encoded(const QString& data)
{
    Code code;
    code.SetData(data);
    code.EncodeAuto();
    return code;
}

// GS1-128 is passed in as SYMBOLOGY_EAN128 but still read with the Code 128 format; the reader
// reports the difference through the symbology identifier, as the Ean128 test checks.
Decoded DecodeCode128(const QString& data, std::int32_t symbology = SYMBOLOGY_CODE128)
{
    const _VRX_BARCODE_INFO record = Rendered(symbology, data);
    return DecodeDots(*record.rows, OnlyFormats(BarcodeFormat::Code128));
}

std::string Latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

} // namespace

// Values worked out by hand from the code-set rules (start, switches, shifts) for each kind of run.
struct ValuesCase
{
    const char* name;
    QString data;
    // Every symbol value from the start code through the last data value, without the check value
    // or the stop.
    std::vector<int> values;
    int check; // -1: left to the reader tests
};

struct DecodeCase
{
    const char* name;
    QString data;
};

class Code128Values : public testing::TestWithParam<ValuesCase>
{
};

TEST_P(Code128Values, StartSwitchesAndCheckValue)
{
    const CCode128Code code = Encoded<CCode128Code>(GetParam().data);
    EXPECT_EQ(code.Values(), GetParam().values);
    if (GetParam().check >= 0) {
        EXPECT_EQ(code.CheckValue(), GetParam().check);
    }
    // Each value takes 11 modules; the other 44 are the check symbol (11), the stop (13) and two
    // 10-module quiet zones. For "123" the four values give 44 + 44 = 88 modules.
    EXPECT_EQ(code.Modules().size(), 44 + 11 * static_cast<qsizetype>(GetParam().values.size()));
}

// Check value = (start + sum of position × value) mod 103. For "123": 104 + 1×17 + 2×18 + 3×19 =
// 214, and 214 mod 103 = 8; for "1234": 105 + 12 + 2×34 = 185, mod 103 = 82. Set B values are the
// character code minus 32, so '1' is 17 and 'a' is 65; set A puts controls at code + 64, so 0x01
// is 65 as well; 98 shifts one character, 99, 100 and 101 switch to C, B and A.
INSTANTIATE_TEST_SUITE_P(Cases, Code128Values,
    testing::Values(ValuesCase { "DigitsShorterThanFourStartB", "123", { 104, 17, 18, 19 }, 8 },
        ValuesCase { "FourDigitsStartC", "1234", { 105, 12, 34 }, 82 },
        ValuesCase { "OddDigitsEndInSetB", "12345", { 105, 12, 34, 100, 21 }, 54 },
        ValuesCase { "OddDigitsEndInSetAWhenControlThenLowerFollow",
            QStringLiteral("12345\x01"
                           "a"),
            { 105, 12, 34, 101, 21, 65, 100, 65 }, 98 },
        ValuesCase { "LettersThenEvenDigitsSwitchToC", "AB1234", { 104, 33, 34, 99, 12, 34 }, 102 },
        ValuesCase { "LettersThenOddDigitsKeepFirstDigit", "AB12345", { 104, 33, 34, 17, 99, 23, 45 }, 7 },
        ValuesCase { "DigitsThenLettersSwitchToB", "1234AB", { 105, 12, 34, 100, 33, 34 }, 66 },
        ValuesCase { "StartAWhenControlThenLowerFollow",
            QStringLiteral("AB\x01"
                           "a"),
            { 103, 33, 34, 65, 100, 65 }, -1 },
        ValuesCase { "ShiftFromAForOneLowerBetweenControls",
            QStringLiteral("\x01"
                           "a\x02"
                           "b"),
            { 103, 65, 98, 65, 66, 100, 66 }, -1 },
        ValuesCase { "ShiftFromBForOneControlBetweenLowers",
            QStringLiteral("\x01"
                           "ab\x02"
                           "c\x03"),
            { 103, 65, 100, 65, 66, 98, 66, 67, 101, 67 }, -1 },
        ValuesCase { "ControlRunInBSwitchesToA", QStringLiteral("ab\x01\x02"), { 104, 65, 66, 101, 65, 66 }, -1 },
        ValuesCase { "ControlsThenDigitsSwitchToC",
            QStringLiteral("\x01\x02"
                           "123456"),
            { 103, 65, 66, 99, 12, 34, 56 }, -1 },
        ValuesCase { "ShortDigitsInAStayInA",
            QStringLiteral("\x01"
                           "12"),
            { 103, 65, 17, 18 }, -1 },
        // A set that lacks a run's characters is never chosen for it.
        ValuesCase { "ControlFirstStartsInA", QStringLiteral("\x01\x02"), { 103, 65, 66 }, -1 },
        ValuesCase { "LowerFirstStartsInBDespiteLookAhead",
            QStringLiteral("ab\x01"
                           "c"),
            { 104, 65, 66, 101, 65, 100, 67 }, -1 },
        ValuesCase { "ControlAfterCSwitchesToA", QStringLiteral("1234\x01"), { 105, 12, 34, 101, 65 }, -1 },
        ValuesCase { "LowerAfterCSwitchesToBDespiteLookAhead",
            QStringLiteral("1234a\x01"
                           "b"),
            { 105, 12, 34, 100, 65, 101, 65, 100, 66 }, -1 },
        ValuesCase { "BytesAbove127StayOutOfTheBars", QStringLiteral(u"A\u00e9B\u4e2d"), { 104, 33, 34 }, -1 }),
    [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

TEST(Code128, ModulesOfTheToolDataMatchTheStandard)
{
    // START B, '1', '2', '3', check 8, stop, each from the standard's table, between 10-module quiet zones.
    const QString expected = QStringLiteral("0000000000"
                                            "11010010000"
                                            "10011100110"
                                            "11001110010"
                                            "11001011100"
                                            "10001100100"
                                            "1100011101011"
                                            "0000000000");
    // 10 + 11×5 + 13 + 10 = 88 modules, the same count the values test derives from four values.
    EXPECT_EQ(Encoded<CCode128Code>(QStringLiteral("123")).Modules(), expected);
}

// 88 modules at four dots give 352 columns; the 25 rows are one bar row followed by the 24 text
// rows. Column 40 is module 10, the first after the quiet zone, where start B begins with two bar
// modules and a space: 8 ink dots, then 4 blank.
TEST(Code128, PictureIsFourDotsPerModuleWithTheTextCentred)
{
    const BarCodeData io = Generate<CCode128Code>(QStringLiteral("123"));
    ASSERT_EQ(io.width, 352);
    ASSERT_EQ(io.pixels.size(), 352 * 25);
    EXPECT_EQ(BarRow(io).mid(40, 12), QStringLiteral("111111110000"));
    // The text block, 3 cells of 24, starts at column 140: nothing left of it, ink inside it.
    const QString text = TextRows(io);
    // Both flags gather over all 24 text rows, so one inked row inside the block suffices and any
    // ink left of column 140 fails; (352 - 72) / 2 = 140 is the centring of the 72-dot block.
    bool inkLeft = false;
    bool inkInside = false;
    for (int y = 0; y < 24; ++y) {
        inkLeft = inkLeft || HasInk(text.mid(y * 352, 140));
        inkInside = inkInside || HasInk(text.mid(y * 352 + 140, 72));
    }
    EXPECT_FALSE(inkLeft);
    EXPECT_TRUE(inkInside);
}

TEST(Code128, EmptyDataWritesNoPicture)
{
    // An empty string and a string made only of characters above 127 both leave nothing to encode;
    // the preset "kept" pixels show that GenerateBarCodeBuffer writes nothing then, and width
    // stays 0.
    for (const QString& data : { QString(), QStringLiteral(u"\u00e9\u00e8") }) {
        BarCodeData io;
        io.data = data;
        io.textHeight = 24;
        io.pixels = QStringLiteral("kept");
        CCode128Code code;
        code.SetBarCodeData(io);
        code.GenerateBarCodeBuffer(io);
        EXPECT_EQ(io.width, 0);
        EXPECT_EQ(io.pixels, QStringLiteral("kept"));
    }
}

TEST(Ean128, FunctionOneFollowsTheStartAndCounts)
{
    // FNC1 (102) follows the start, so the check for "123" is 104 + 1×102 + 2×17 + 3×18 + 4×19 =
    // 370, 370 mod 103 = 61; for "1234", 105 + 102 + 2×12 + 3×34 = 333, mod 103 = 24. The extra
    // symbol adds 11 modules, 44 dots: 352 + 44 = 396.
    const CEAN128Code tool = Encoded<CEAN128Code>(QStringLiteral("123"));
    EXPECT_EQ(tool.Values(), (std::vector<int> { 104, 102, 17, 18, 19 }));
    EXPECT_EQ(tool.CheckValue(), 61);
    const CEAN128Code digits = Encoded<CEAN128Code>(QStringLiteral("1234"));
    EXPECT_EQ(digits.Values(), (std::vector<int> { 105, 102, 12, 34 }));
    EXPECT_EQ(digits.CheckValue(), 24);
    EXPECT_EQ(Generate<CEAN128Code>(QStringLiteral("123")).width, 396);
}

// Data for every switching case, read back by the independent reader.
class Code128Decoding : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(Code128Decoding, ReaderGetsTheData)
{
    // The rendered record is decoded, so a wrong switch, shift or check value shows up as an
    // invalid read or a different text.
    const Decoded decoded = DecodeCode128(GetParam().data);
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, Latin1(GetParam().data));
}

INSTANTIATE_TEST_SUITE_P(SwitchingCases, Code128Decoding,
    testing::Values(DecodeCase { "Letters", "Code-128 ok" }, DecodeCase { "StartC", "1234" },
        DecodeCase { "StartCOdd", "12345" },
        DecodeCase { "StartCOddToA",
            QStringLiteral("12345\x01"
                           "a") },
        DecodeCase { "StartA",
            QStringLiteral("AB\x01"
                           "a") },
        DecodeCase { "BToCEven", "AB1234" }, DecodeCase { "BToCOdd", "AB12345" }, DecodeCase { "CToB", "1234AB" },
        DecodeCase { "ShiftInA",
            QStringLiteral("\x01"
                           "a\x02"
                           "b") },
        DecodeCase { "ShiftInB",
            QStringLiteral("\x01"
                           "ab\x02"
                           "c\x03") },
        DecodeCase { "BToA", QStringLiteral("ab\x01\x02") },
        DecodeCase { "AToC",
            QStringLiteral("\x01\x02"
                           "123456") },
        DecodeCase { "ShortDigitsInA",
            QStringLiteral("\x01"
                           "12") },
        DecodeCase { "ControlFirst", QStringLiteral("\x01\x02") },
        DecodeCase { "LowerFirst",
            QStringLiteral("ab\x01"
                           "c") },
        DecodeCase { "CToA", QStringLiteral("1234\x01") },
        DecodeCase { "CToLower",
            QStringLiteral("1234a\x01"
                           "b") }),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Code128, EverySymbolValueReadsBack)
{
    // Set B's 96 characters, set A's 32 controls and set C's 100 pairs cover values 0 to 105.
    QString setB;
    // 32 through 127 are the 96 set-B characters, DEL included.
    for (int c = 32; c <= 127; ++c)
        setB.append(QChar(c));
    QString setA;
    for (int c = 0; c < 32; ++c)
        setA.append(QChar(c));
    QString setC;
    // "00" to "99" as one 200-digit string, which the encoder can pack into the 100 set-C pairs.
    for (int pair = 0; pair < 100; ++pair)
        setC.append(QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0')));
    for (const QString& data : { setB, setA, setC }) {
        const Decoded decoded = DecodeCode128(data);
        // ASSERT stops at the first unreadable set and prints its data.
        ASSERT_TRUE(decoded.valid) << Latin1(data);
        EXPECT_EQ(decoded.text, Latin1(data));
    }
}

TEST(Code128, LongDataIsEncodedWhole)
{
    // Far beyond 50 characters and 50 runs.
    QString data;
    // Each "a", digit, control triple changes character kind three times, so 40 repeats give 120
    // characters in about as many runs.
    for (int i = 0; i < 40; ++i)
        data.append(QStringLiteral("a%1\x01").arg(i % 10));
    const Decoded decoded = DecodeCode128(data);
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, Latin1(data));
}

TEST(Code128, BytesAbove127StayInTheTextButNotInTheBars)
{
    const QString data = QStringLiteral(u"AB\u00e912");
    const Decoded decoded = DecodeCode128(data);
    ASSERT_TRUE(decoded.valid);
    // The é makes no bars, so the reader sees only "AB12".
    EXPECT_EQ(decoded.text, "AB12");
    // Five cells of text, so the block is 120 dots wide, centred under the bars of "AB12".
    const BarCodeData io = Generate<CCode128Code>(data);
    const BarCodeData ascii = Generate<CCode128Code>(QStringLiteral("AB12"));
    // Same bar row as "AB12", but the text rows differ because the é still takes a text cell.
    EXPECT_EQ(BarRow(io), BarRow(ascii));
    EXPECT_NE(TextRows(io), TextRows(ascii));
}

TEST(Ean128, ReaderReportsGs1)
{
    const Decoded decoded = DecodeCode128(QStringLiteral("0101234567890128"), SYMBOLOGY_EAN128);
    ASSERT_TRUE(decoded.valid);
    // ]C1 marks FNC1 right after the start, the GS1 form, while plain Code 128 gives ]C0; find
    // only requires the digits after the leading 01 to appear somewhere in the text.
    EXPECT_EQ(decoded.symbologyIdentifier, "]C1");
    EXPECT_NE(decoded.text.find("01234567890128"), std::string::npos);
    EXPECT_EQ(DecodeCode128(QStringLiteral("123")).symbologyIdentifier, "]C0");
}

TEST(Code128, TextWiderThanTheBarsIsToldAndLeftOut)
{
    // Characters above 127 print but make no bars, so the text outgrows the bars of "A".
    const QString data = QString(12, QChar(0xe9)) + QStringLiteral("A");
    for (const std::int32_t symbology : { SYMBOLOGY_CODE128, SYMBOLOGY_EAN128 }) {
        ScriptedPrompts prompts;
        const _VRX_BARCODE_INFO record = Rendered(symbology, data);
        // Exactly one too-wide message per rendering, caught by the scripted prompts.
        ASSERT_EQ(prompts.messages.size(), 1U);
        EXPECT_EQ(prompts.messages[0].text, TextTooWideMessage());
        const DotRows& rows = *record.rows;
        int textInk = 0;
        // Rows 126 to 149 are the 24 text rows below the 126 bar rows of the 150-row record; they
        // must stay blank while the bars still read.
        for (int y = 126; y < 150; ++y)
            for (int x = 0; x < rows.Width(); ++x)
                textInk += rows.At(x, y);
        EXPECT_EQ(textInk, 0);
        EXPECT_TRUE(DecodeDots(rows, OnlyFormats(BarcodeFormat::Code128)).valid);
    }
}

TEST(Code128, DataIsCutIntoMaximalRunsOfOneKind)
{
    CCode128Code code;
    code.SetData(QStringLiteral("AB12\x01"
                                "ab~ 9"));
    // SplitCodeSets fills Runs from the stored data without encoding it.
    code.SplitCodeSets();
    using Run = Code128Symbol::Run;
    // Kinds follow the code set a character needs, not letter case: '~' groups with the lower-case
    // letters as a set-B-only character, while the space, found in both A and B, is Other like the
    // capitals.
    EXPECT_EQ(code.Runs(),
        (std::vector<Run> { { Code128Symbol::KindOther, 2 }, { Code128Symbol::KindDigit, 2 },
            { Code128Symbol::KindControl, 1 }, { Code128Symbol::KindLower, 3 }, { Code128Symbol::KindOther, 1 },
            { Code128Symbol::KindDigit, 1 } }));
}
