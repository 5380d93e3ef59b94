// The operations of the symbology classes that the editor itself does not call.
#include "C39Code.h"
#include "CCodaBarCode.h"
#include "CCode128Code.h"
#include "CDC.h"
#include "CEAN128Code.h"
#include "CEAN13Code.h"
#include "CEAN8Code.h"
#include "CITF14Code.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"
#include "WhiteCanvas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An ASC16 font whose glyph '8' is a solid block and every other glyph blank.
QString WriteSolidEightFont(const QTemporaryDir& folder)
{
    // 4096 bytes are 256 glyphs of 16 bytes, one byte for each 8-dot row.
    QByteArray bytes(4096, '\0');
    // The glyph of '8' starts at byte '8' * 16, and all 16 of its rows are set to eight dots.
    bytes.replace('8' * 16, 16, QByteArray(16, '\xFF'));
    const QString path = folder.filePath(QStringLiteral("ASC16"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QStringList FileLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final newline, so the line counts include
    // only lines with content.
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(PackedParameters, FieldsAndTheirAbsence)
{
    struct Case
    {
        std::vector<std::uint8_t> block;
        int textHeight;
        int showText;
        const char* text;
    };
    // Block layout: three ignored bytes, the text height, the show flag, then the text. The text
    // stops at the first zero byte, which gives "4" in the third case. It also runs to the end of
    // a block that lacks the zero ("45"). An empty block leaves every field zero or empty.
    for (const Case& c : {Case{Block(24, 1, "123"), 24, 1, "123"},
             Case{{0, 0, 0, 16, 0, '4', '5'}, 16, 0, "45"},
             Case{{0, 0, 0, 16, 1, '4', 0, '5'}, 16, 1, "4"},
             Case{{0, 0, 0, 30}, 30, 0, ""},
             Case{{}, 0, 0, ""}})
    {
        const PackedBarcodeParameters parameters = UnpackBarcodeParameters(c.block);
        EXPECT_EQ(parameters.textHeight, c.textHeight);
        EXPECT_EQ(parameters.showText, c.showText);
        EXPECT_EQ(parameters.text, QString::fromLatin1(c.text));
    }
}

namespace {

// Runs a class the way the block path does: parameters from the packed bytes, then the pixel
// string.
template <class Code> BarCodeData GeneratedFromBlock(const std::vector<std::uint8_t>& block)
{
    Code code;
    code.SetBarCodeData2(block);
    BarCodeData io;
    code.GenerateBarCodeBuffer(io);
    return io;
}

} // namespace

// A packed block carries the same three fields as the parameter record, so both make the same
// picture. Text heights and flags differ from the classes' own defaults (16, shown), so a field
// the block failed to set would show.
TEST(PackedParameters, TakenByEverySymbologyAsTheRecordsFieldsAre)
{
    struct Case
    {
        const char* symbology;
        BarCodeData (*packed)(const std::vector<std::uint8_t>&);
        BarCodeData (*direct)(const QString&, int, int);
        const char* data;
        int textHeight;
        int showText;
    };
    const Case cases[] = {
        {"EAN-13", GeneratedFromBlock<CEAN13Code>, Generate<CEAN13Code>, "400638133393", 24, 1},
        {"EAN-8", GeneratedFromBlock<CEAN8Code>, Generate<CEAN8Code>, "1234567", 20, 0},
        {"EAN-128", GeneratedFromBlock<CEAN128Code>, Generate<CEAN128Code>, "0101234567890128", 24, 1},
        {"Code 128", GeneratedFromBlock<CCode128Code>, Generate<CCode128Code>, "123", 20, 1},
        {"Codabar", GeneratedFromBlock<CCodaBarCode>, Generate<CCodaBarCode>, "A1B", 24, 1},
        {"Code 39", GeneratedFromBlock<C39Code>, Generate<C39Code>, "AB", 24, 0},
        {"ITF-14", GeneratedFromBlock<CITF14Code>, Generate<CITF14Code>, "123", 22, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.symbology);
        BarCodeData expected = c.direct(QString::fromLatin1(c.data), c.textHeight, c.showText);
        // The picture alone counts: the record's input fields are not filled in by a block.
        expected.data.clear();
        expected.textHeight = 0;
        expected.showText = 0;
        const BarCodeData packed = c.packed(Block(c.textHeight, c.showText, c.data));
        EXPECT_EQ(packed, expected);
        // One bar row plus textHeight text rows, each of them width characters long.
        EXPECT_EQ(packed.pixels.size(), qsizetype{packed.width} * (c.textHeight + 1));
    }
}

// Two columns: bars "10", text rows "01" and "11".
TEST(PrinterColumns, BarsAboveTextMostSignificantBitTopmost)
{
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> columns;
    PackPrinterColumns(QStringLiteral("10" "01" "11"), 2, 2, 7, header, columns);
    // The first two bytes hold the width high byte first, and the third holds the number passed
    // in.
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0, 2, 7}));
    ASSERT_EQ(columns.size(), 40U);
    std::vector<std::uint8_t> expected(40, 0);
    std::fill(expected.begin(), expected.begin() + 19, 0xFF);
    // Each column is 20 bytes, 160 dots, with the most significant bit on top. Column 0 has 158
    // bar dots, 19 full bytes plus 0xFC, then text rows "0" and "1" (0x01). Column 1 starts at
    // byte 20 and has no bar: its text rows "1" and "1" set 0x02 and 0x01 in its last byte.
    expected[19] = 0xFC | 0x01;
    expected[39] = 0x02 | 0x01;
    EXPECT_EQ(columns, expected);
}

TEST(PrinterColumns, HeaderCarriesWidthAndKindOfEachSymbology)
{
    ScriptedPrompts prompts;
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> columns;
    CEAN13Code ean13;
    ean13.GenerateBarCodeBuffer2(header, columns);
    // 0x01C4 is 452 dots wide, and 20 bytes per column give 452 * 20 bytes.
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0x01, 0xC4, 2}));
    EXPECT_EQ(columns.size(), 452U * 20U);
    CEAN8Code ean8;
    ean8.GenerateBarCodeBuffer2(header, columns);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0x01, 0x44, 1}));
    CITF14Code itf;
    itf.SetData(QStringLiteral("123"));
    itf.GenerateBarCodeBuffer2(header, columns);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0x03, 0x4B, 7}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(PrinterColumns, ItfSaysSoInItsOwnWordsWhenTheTextDoesNotFit)
{
    ScriptedPrompts prompts;
    CITF14Code itf;
    itf.SetData(QStringLiteral("12345678901234567890"));
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> columns;
    itf.GenerateBarCodeBuffer2(header, columns);
    // Twenty digits overflow the text room, and the class reports it in one message with its own
    // wording.
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text,
        QStringLiteral("ITF14 Char buffer length > Barcode buffer length\n Generate Barcode buffer without char"));
}

TEST(Draw, EanModulesAndLongerGuards)
{
    WhiteCanvas canvas(500, 200);
    CDC& dc = canvas.dc;
    CEAN13Code code;
    code.SetBarCodeData2(Block(16, 0, "4006381333931"));
    code.Draw(&dc);
    EXPECT_EQ(code.DrawingGeometry().moduleWidth, 4);
    EXPECT_EQ(code.DrawingGeometry().barHeight, 184);
    // Module 11 starts the left guard; module 14 is the first (space) module of digit 2; module
    // 17 a bar of it.
    EXPECT_EQ(dc.GetPixel(44, 0), RGB(0, 0, 0));
    // The guard bars run 8 dots below the 184-dot bar height, down to row 191. Module 11 at 4 dots
    // per module starts at dot 44.
    EXPECT_EQ(dc.GetPixel(44, 191), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(44, 192), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(56, 100), RGB(255, 255, 255));
    // Module 17 starts at dot 68 and stops at the bar height, 183, unlike the guard.
    EXPECT_EQ(dc.GetPixel(68, 183), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(68, 184), RGB(255, 255, 255));
}

TEST(Draw, ItfElementsAtTheirRatio)
{
    WhiteCanvas canvas(412, 200);
    CDC& dc = canvas.dc;
    CITF14Code code;
    code.SetData(QStringLiteral("1"));
    code.Draw(&dc);
    // 412 dots over 140.5 narrow widths: narrow 2, wide 5; the start bars at 20 and 24, then
    // the wide bar of 1 at 28 to 32.
    for (const int x : {20, 21, 24, 25, 28, 32})
        EXPECT_EQ(dc.GetPixel(x, 10), RGB(0, 0, 0)) << x;
    // With a narrow width of 2, the spaces fall at 22 and 23 and at 26 and 27. Dot 19 lies before
    // the first bar and dot 33 just after the 5-dot wide bar.
    for (const int x : {19, 22, 23, 26, 27, 33})
        EXPECT_EQ(dc.GetPixel(x, 10), RGB(255, 255, 255)) << x;
}

TEST(SaveToTextFile, WritesThePictureWithAsc16Digits)
{
    QTemporaryDir folder;
    const QString font = WriteSolidEightFont(folder);
    ScriptedPrompts prompts;

    CEAN8Code ean8;
    ean8.SetBarCodeData2(Block(24, 1, "8"));
    ASSERT_TRUE(ean8.SaveToTextFile(folder.filePath(QStringLiteral("ean8.txt")), font));
    const QStringList ean8Lines = FileLines(folder.filePath(QStringLiteral("ean8.txt")));
    // One header line, the bar row and 24 text rows. The EAN-8 header puts a space between width
    // and text height.
    ASSERT_EQ(ean8Lines.size(), 26);
    EXPECT_EQ(ean8Lines[0], QStringLiteral("324 24"));
    // The first digit's glyph from column 48, 8 dots wide and 16 rows high.
    EXPECT_EQ(ean8Lines[2].mid(46, 12), QStringLiteral("001111111100"));
    EXPECT_EQ(ean8Lines[17].mid(46, 12), QStringLiteral("001111111100"));
    EXPECT_EQ(ean8Lines[18].mid(46, 12), QString(12, QLatin1Char('0')));

    CITF14Code itf;
    itf.SetBarCodeData2(Block(24, 1, "8"));
    ASSERT_TRUE(itf.SaveToTextFile(folder.filePath(QStringLiteral("itf.txt")), font));
    const QStringList itfLines = FileLines(folder.filePath(QStringLiteral("itf.txt")));
    ASSERT_EQ(itfLines.size(), 26);
    EXPECT_EQ(itfLines[0], QStringLiteral("843\t24"));
    // The ITF header uses a tab instead, and its first glyph starts at column 22.
    EXPECT_EQ(itfLines[2].mid(20, 12), QStringLiteral("001111111100"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(SaveToTextFile, MissingFontOrUnwritableFileIsReported)
{
    QTemporaryDir folder;
    const QString font = WriteSolidEightFont(folder);
    ScriptedPrompts prompts;
    CEAN8Code ean8;
    // A missing font fails before anything is written, with a message from each class.
    EXPECT_FALSE(ean8.SaveToTextFile(folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("none"))));
    CITF14Code itf;
    EXPECT_FALSE(itf.SaveToTextFile(folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("none"))));
    // A folder stands where the file must go.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    const QString taken = folder.filePath(QStringLiteral("taken"));
    EXPECT_FALSE(ean8.SaveToTextFile(taken, font));
    // The two classes word the font failure differently. The third message names the output path
    // that could not be opened.
    ASSERT_EQ(prompts.messages.size(), 3U);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("open ASC16 font file failed!"));
    EXPECT_EQ(prompts.messages[1].text, QStringLiteral("open ASC16 file failed!"));
    EXPECT_EQ(prompts.messages[2].text, QStringLiteral("open ") + taken + QStringLiteral(" failed!"));
}
