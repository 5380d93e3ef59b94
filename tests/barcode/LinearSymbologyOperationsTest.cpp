// Code 128, GS1-128, Code 39 and Codabar beyond the editor's rendering path: the fixed code-set
// encoders, the packed parameters, the printer byte image, painting, text files, and what odd
// text and bar heights do to the picture.
#include "BarcodeDecoding.h"
#include "BarcodeSymbology.h"
#include "C39Code.h"
#include "CCodaBarCode.h"
#include "CCode128Code.h"
#include "CDC.h"
#include "CEAN128Code.h"
#include "HumanReadableLine.h"
#include "ScriptedPrompts.h"
#include "SymbolPictures.h"
#include "WhiteCanvas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ZXing::BarcodeFormat;

// Modules as dots, 4 per module, over 40 rows.
DotRows ModuleDots(const QString& modules)
{
    // Each module character becomes 4 equal dots, the scale of the rendered pictures.
    QString row;
    for (QChar module : modules)
        row.append(QString(4, module));
    return BarRowDots(row, static_cast<int>(row.size()));
}

// The picture painted on a white memory context, as dots.
template <class Code> DotRows Painted(Code& code, int width, int height)
{
    // Only pure black counts as ink; any other colour the painting leaves is read as space.
    WhiteCanvas canvas(width, height);
    CDC& dc = canvas.dc;
    code.Draw(&dc);
    DotRows dots(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dots.Set(x, y, dc.GetPixel(x, y) == RGB(0, 0, 0) ? 1 : 0);
    return dots;
}

// Turns the bar with the given index (counted from the left in the top row) into space on every
// bar row.
void FlipBar(DotRows& rows, int barIndex, int barRows)
{
    // Bars are counted on row 0 only, from -1 so the first ink run is index 0; only the first
    // barRows rows are cleared, leaving text rows intact. An index past the last bar changes
    // nothing.
    int bar = -1;
    int x = 0;
    while (x < rows.Width()) {
        if (rows.At(x, 0) == 0) {
            ++x;
            continue;
        }
        ++bar;
        const int start = x;
        while (x < rows.Width() && rows.At(x, 0) != 0)
            ++x;
        if (bar == barIndex) {
            for (int y = 0; y < barRows; ++y)
                for (int c = start; c < x; ++c)
                    rows.Set(c, y, 0);
            return;
        }
    }
}

} // namespace

TEST(Code128FixedSets, CharactersTheSetLacksGoThroughShiftOrASwitch)
{
    struct Case
    {
        void (CCode128Code::*encode)();
        QString data;
        std::vector<int> values;
    };
    for (const Case& c : {
             // EncodeCodeA reaches 'b' by shift 98 and set-B value 66; EncodeCodeB reaches the
             // control by shift 98 and its set-A value 65. EncodeCodeC packs digit pairs and
             // leaves set C for the rest: in "12345a" the odd 5 and the 'a' go to set B (100); in
             // "1", 0x01, "23" the lone 1 goes to B, the control to A (101), then 99 returns to C
             // for 23.
             Case { &CCode128Code::EncodeCodeA,
                 QStringLiteral("A\x01"
                                "b"),
                 { 103, 33, 65, 98, 66 } },
             Case { &CCode128Code::EncodeCodeB,
                 QStringLiteral("a\x01"
                                "B"),
                 { 104, 65, 98, 65, 34 } },
             Case { &CCode128Code::EncodeCodeC, QStringLiteral("1234"), { 105, 12, 34 } },
             Case { &CCode128Code::EncodeCodeC, QStringLiteral("12345a"), { 105, 12, 34, 100, 21, 65 } },
             Case { &CCode128Code::EncodeCodeC,
                 QStringLiteral("1\x01"
                                "23"),
                 { 105, 100, 17, 101, 65, 99, 23 } },
         }) {
        CCode128Code code;
        code.SetData(c.data);
        (code.*c.encode)();
        EXPECT_EQ(code.Values(), c.values);
        // The modules are read directly, without the rendering path, so the values alone must form
        // a valid symbol.
        const Decoded decoded = DecodeDots(ModuleDots(code.Modules()), OnlyFormats(BarcodeFormat::Code128));
        ASSERT_TRUE(decoded.valid);
        EXPECT_EQ(decoded.text, c.data.toLatin1().toStdString());
    }
    CEAN128Code ean;
    ean.SetData(QStringLiteral("12"));
    // The fixed set-B encoder of GS1-128 still puts FNC1 (102) after the start.
    ean.EncodeCodeB();
    EXPECT_EQ(ean.Values(), (std::vector<int> { 104, 102, 17, 18 }));
}

TEST(LinearSymbologies, PrinterImageCarriesWidthKindAndColumns)
{
    ScriptedPrompts prompts;
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> columns;
    CCode128Code code128;
    code128.SetBarCodeData2(Block(24, 1, "123"));
    code128.GenerateBarCodeBuffer2(header, columns);
    // The header starts with the width in two bytes, high first: 0x0160 = 352. Each column holds
    // 20 bytes, 160 dots at 8 per byte.
    EXPECT_EQ(header, (std::vector<std::uint8_t> { 0x01, 0x60, 4 }));
    ASSERT_EQ(columns.size(), 352U * 20U);
    // Column 40 is the first bar of the start: 136 bar dots, then the text rows, blank left of column 140.
    const std::vector<std::uint8_t> column40(columns.begin() + 40 * 20, columns.begin() + 41 * 20);
    std::vector<std::uint8_t> expected(20, 0);
    // Column 40 carries 17 bytes of ink, 136 bar dots, then 3 blank bytes, since the text block
    // starts at column 140.
    std::fill(expected.begin(), expected.begin() + 17, 0xFF);
    EXPECT_EQ(column40, expected);

    CEAN128Code ean128;
    ean128.SetBarCodeData2(Block(24, 1, "123"));
    ean128.GenerateBarCodeBuffer2(header, columns);
    // Read the same way, 0x018C is 396, the GS1-128 width; Code 39 returns header and columns in
    // one buffer, its header 0x0258 = 600 wide.
    EXPECT_EQ(header, (std::vector<std::uint8_t> { 0x01, 0x8C, 3 }));
    CCodaBarCode codabar;
    codabar.SetBarCodeData2(Block(24, 1, "A123B"));
    codabar.GenerateBarCodeBuffer2(header, columns);
    EXPECT_EQ(header, (std::vector<std::uint8_t> { 0x01, 0xD4, 5 }));
    C39Code code39;
    code39.SetBarCodeData2(Block(24, 1, "123"));
    const std::vector<std::uint8_t> bytes = code39.GeneratePrintBytes();
    ASSERT_EQ(bytes.size(), 3U + 600U * 20U);
    EXPECT_EQ(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 3), (std::vector<std::uint8_t> { 0x02, 0x58, 6 }));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(LinearSymbologies, PaintedSymbolsRead)
{
    CCode128Code code128;
    code128.SetBarCodeData2(Block(16, 1, "Dravix-128"));
    // Draw goes through a device context; keeping only the black pixels of the white canvas shows
    // the painted symbol still reads.
    Decoded decoded = DecodeDots(Painted(code128, 500, 200), OnlyFormats(BarcodeFormat::Code128));
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, "Dravix-128");

    CEAN128Code ean128;
    ean128.SetBarCodeData2(Block(16, 1, "0101234567890128"));
    decoded = DecodeDots(Painted(ean128, 500, 200), OnlyFormats(BarcodeFormat::Code128));
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.symbologyIdentifier, "]C1");

    C39Code code39;
    code39.SetBarCodeData2(Block(16, 1, "AB-12"));
    decoded = DecodeDots(Painted(code39, 500, 200), OnlyFormats(BarcodeFormat::Code39));
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, "AB-12");

    CCodaBarCode codabar;
    codabar.SetBarCodeData2(Block(16, 1, "A1234B"));
    ZXing::DecodeHints hints = OnlyFormats(BarcodeFormat::Codabar);
    // Keeps the A and B start and stop characters in the decoded text.
    hints.setReturnCodabarStartEnd(true);
    decoded = DecodeDots(Painted(codabar, 400, 200), hints);
    ASSERT_TRUE(decoded.valid);
    EXPECT_EQ(decoded.text, "A1234B");
}

TEST(LinearSymbologies, TextFilesDrawTheDataWithTheAsc16Font)
{
    QTemporaryDir folder;
    // A font whose glyph '8' is a solid block and every other glyph blank.
    QByteArray bytes(4096, '\0');
    // 256 glyphs of 16 bytes each, one byte per glyph row and 8 dots wide, so '8' inks 8 columns
    // on 16 rows.
    bytes.replace('8' * 16, 16, QByteArray(16, '\xFF'));
    const QString font = folder.filePath(QStringLiteral("ASC16"));
    QFile fontFile(font);
    ASSERT_TRUE(fontFile.open(QIODevice::WriteOnly));
    fontFile.write(bytes);
    fontFile.close();
    const auto lines = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    ScriptedPrompts prompts;

    // Code 128 "8": 66 modules, W = 264; the one cell starts at (264 - 24) / 2 = 120.
    CCode128Code code128;
    code128.SetBarCodeData2(Block(24, 1, "8"));
    ASSERT_TRUE(code128.SaveToTextFile(folder.filePath(QStringLiteral("c128.txt")), font));
    const QStringList c128 = lines(folder.filePath(QStringLiteral("c128.txt")));
    ASSERT_EQ(c128.size(), 26);
    EXPECT_EQ(c128[0], QStringLiteral("264\t24"));
    EXPECT_EQ(c128[1].size(), 264);
    EXPECT_EQ(c128[2].mid(118, 12), QStringLiteral("001111111100"));
    EXPECT_EQ(c128[18].mid(118, 12), QString(12, QLatin1Char('0')));

    // Code 39 "8": W = 408, cells '*' 168, '8' 192, '*' 216; no size line.
    C39Code code39;
    code39.SetBarCodeData2(Block(24, 1, "8"));
    ASSERT_TRUE(code39.SaveToTextFile(folder.filePath(QStringLiteral("c39.txt")), font));
    const QStringList c39 = lines(folder.filePath(QStringLiteral("c39.txt")));
    ASSERT_EQ(c39.size(), 25);
    EXPECT_EQ(c39[1].mid(190, 12), QStringLiteral("001111111100"));
    EXPECT_TRUE(prompts.messages.empty());

    const QString missing = folder.filePath(QStringLiteral("none"));
    EXPECT_FALSE(code128.SaveToTextFile(folder.filePath(QStringLiteral("a.txt")), missing));
    EXPECT_FALSE(code39.SaveToTextFile(folder.filePath(QStringLiteral("a.txt")), missing));
    // Each encoder reports its own message for the missing font, in call order.
    ASSERT_EQ(prompts.messages.size(), 2U);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("open ASC16 font file failed!"));
    EXPECT_EQ(prompts.messages[1].text, QStringLiteral("open ASC16 file failed!"));
}

TEST(LinearSymbologies, FlippedBarDoesNotRead)
{
    struct Case
    {
        std::int32_t symbology;
        QString data;
        BarcodeFormat format;
        int firstDataBar; // bars of the start (and FNC1) come first
    };
    // The Code 128 start has 3 bars, GS1-128 adds FNC1's 3, the Code 39 '*' has 5 and the Codabar
    // 'A' 4, so the flip hits the first data character.
    for (const Case& c : { Case { SYMBOLOGY_CODE128, QStringLiteral("123"), BarcodeFormat::Code128, 3 },
             Case { SYMBOLOGY_EAN128, QStringLiteral("0112345678901231"), BarcodeFormat::Code128, 6 },
             Case { SYMBOLOGY_CODE39, QStringLiteral("CODE39"), BarcodeFormat::Code39, 5 },
             Case { SYMBOLOGY_CODABAR, QStringLiteral("A123B"), BarcodeFormat::Codabar, 4 } }) {
        _VRX_BARCODE_INFO record = Rendered(c.symbology, c.data);
        DotRows rows = *record.rows;
        ASSERT_TRUE(DecodeDots(rows, OnlyFormats(c.format)).valid) << c.symbology;
        // Only the bar rows above the text rows are cleared.
        FlipBar(rows, c.firstDataBar, 150 - kBarcodeTextRows);
        EXPECT_FALSE(DecodeDots(rows, OnlyFormats(c.format)).valid) << c.symbology;
    }
}

TEST(LinearSymbologies, OddTextAndBarHeightsAreCutNeverOverrun)
{
    ScriptedPrompts prompts;
    const QString data = QStringLiteral("A12");
    for (const int textHeight : { -5, 0, 1, 5, 23, 25, 300, 100000 }) {
        // Each picture is the bar row plus the clamped number of text rows, whatever text height
        // was asked for.
        const qsizetype rows = ClampTextHeight(textHeight) + 1;
        for (const BarCodeData& picture :
            { Generate<CEAN128Code>(data, textHeight), Generate<CCode128Code>(data, textHeight),
                Generate<CCodaBarCode>(data, textHeight), Generate<C39Code>(data, textHeight) })
            EXPECT_EQ(picture.pixels.size(), picture.width * rows) << textHeight;
        for (const std::int32_t symbology :
            { SYMBOLOGY_EAN128, SYMBOLOGY_CODE128, SYMBOLOGY_CODABAR, SYMBOLOGY_CODE39 })
            for (const int height : { 0, 5, 24, 150 }) {
                // Heights from 0 to 150 each still give exactly that many rows and a positive
                // width.
                const _VRX_BARCODE_INFO record = Rendered(symbology, data, height, textHeight);
                ASSERT_GT(record.width, 0);
                EXPECT_EQ(record.rows->Width(), record.width);
                EXPECT_EQ(record.rows->Height(), height);
            }
    }
}
