/*
 * Checks the printer picture files: a 16-byte header whose first three bytes hold the column count
 * big-endian, then 19 bytes per column for 152 dots. ExportMessageBin renders a list of objects at
 * 4 units a printer column into a "1.bin"-style file. ExportVarBin writes a ten-digit strip
 * "v<n>.bin" for a variable object, and HalveBinFile and ShrinkVarBinFile rewrite such files in
 * place. Header and Column build the expected bytes by hand, while ColumnsOf, IsDot and DotsIn
 * parse files back and count the set dots in a block of columns and dot rows.
 */
#include "CDravixDoc.h"
#include "DrawingTestSupport.h"
#include "MsgObjectType.h"
#include "PrinterBitmap.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// For 70000, which is 0x011170, the bytes are 01 11 70; any bits above 24 are dropped.
QByteArray Header(int count)
{
    QByteArray header(16, '\0');
    header[0] = static_cast<char>((count >> 16) & 0xFF);
    header[1] = static_cast<char>((count >> 8) & 0xFF);
    header[2] = static_cast<char>(count & 0xFF);
    return header;
}

// A column whose first byte is `first` and whose other bytes are zero.
QByteArray Column(int first)
{
    // 19 bytes of 8 dots each make the 152 dots of one printer column.
    QByteArray column(19, '\0');
    column[0] = static_cast<char>(first);
    return column;
}

PrinterColumns ColumnsOf(const QString& path)
{
    // A file that fails to parse reads as no columns, so the size checks fail instead of indexing
    // an empty optional.
    return ParsePrinterBitmap(ReadBytes(path)).value_or(PrinterColumns());
}

bool IsDot(const PrinterColumn& column, int dot)
{
    // Dot d sits in byte d / 8 at bit d % 8: dot 151 is bit 7 of byte 18, 0x80.
    return (column[dot / 8] >> (dot % 8)) & 1;
}

// Dots set in printer columns [first, end) and dot rows [top, bottom).
int DotsIn(const PrinterColumns& columns, int first, int end, int top, int bottom)
{
    int dots = 0;
    // Columns past the end of the file are skipped rather than read.
    for (int c = first; c < end && c < static_cast<int>(columns.size()); ++c)
        for (int dot = top; dot < bottom; ++dot)
            dots += IsDot(columns[c], dot) ? 1 : 0;
    return dots;
}

MsgObject Text(int id, const char* text, CRect rect)
{
    MsgObject object = MakeObject(OBJ_TEXT, id, rect);
    object.text = QString::fromUtf8(text);
    // The character count is the text's UTF-16 length, 2 for "AB".
    object.charCount = static_cast<std::uint32_t>(object.text.size());
    return object;
}

class PrinterBitmap : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary folder and empty records.
    QTemporaryDir folder;
    TestRecords records;

    QString File(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
};

// One image 2 dots wide and 152 high with the top and bottom dots of its first column set,
// rendered 1:1 over 4 units: 2 rendered columns, 1 printer column.
TEST_F(PrinterBitmap, DotsLandLeastSignificantBitFirstTopDotFirst)
{
    ImgContent image;
    image.id = 1;
    image.width = 2;
    image.height = 152;
    auto rows = std::make_shared<DotRows>(2, 152);
    rows->Set(0, 0, 1);
    rows->Set(0, 151, 1);
    image.rows = rows;
    records.images.push_back(image);

    const QString path = File("1.bin");
    // The object's 4 by 304 units become 2 by 152 rendered pixels, and a message 4 units long is
    // one printer column.
    ASSERT_TRUE(ExportMessageBin(path, { MakeObject(OBJ_IMAGE, 1, CRect(0, 0, 4, 304)) }, 4, records));
    QByteArray expected = Header(1) + Column(0x01);
    // Byte 16 holds dot 0 in bit 0; byte 34, which is 16 + 18 and the column's last byte, holds
    // dot 151 in bit 7.
    expected[34] = static_cast<char>(0x80);
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(PrinterBitmap, HeaderHoldsTheCountBigEndian)
{
    // 70000 columns need 16 + 19 x 70000 bytes.
    const QByteArray bytes = PrinterBitmapBytes(PrinterColumns(70000));
    ASSERT_EQ(bytes.size(), 16 + 19 * 70000);
    EXPECT_EQ(bytes.left(16), QByteArray::fromHex("01117000000000000000000000000000"));
    // 0x1000000 columns do not fit in three header bytes, so no bytes are produced.
    EXPECT_TRUE(PrinterBitmapBytes(PrinterColumns(0x1000000)).isEmpty());
}

TEST_F(PrinterBitmap, MessageLengthGivesTheColumnCount)
{
    // 1000 and 1002 units both give 250 columns, 0xfa: a remainder under 4 units adds none, and 16
    // + 19 x 250 = 4766.
    for (int length : { 1000, 1002 }) {
        CDravixDoc doc;
        doc.AddMsgObject(Text(1, "AB", CRect(0, 0, length, 150)));
        doc.SetMessageLength(length);
        const QString path = File("1.bin");
        ASSERT_TRUE(doc.ExportMessageBin(path));
        const QByteArray bytes = ReadBytes(path);
        EXPECT_EQ(bytes.size(), 4766) << length;
        EXPECT_EQ(bytes.left(3), QByteArray::fromHex("0000fa")) << length;
    }
    // No objects and a length of 0 give the header alone.
    ASSERT_TRUE(ExportMessageBin(File("empty.bin"), {}, 0, records));
    EXPECT_EQ(ReadBytes(File("empty.bin")), Header(0));
}

TEST_F(PrinterBitmap, DigitStripColumns)
{
    struct Case
    {
        int characters;
        int width;
        int columns;
    };
    const Case cases[] = {
        { 2, 250, 310 }, // cell 125 -> 126, 630 rendered, 63 per digit (odd): 31 each
        { 8, 400, 120 }, // cell 50, 250 rendered, 25 per digit (odd): 12 each
        { 2, 6, 10 }, // cell 3 -> 4, 20 rendered, 2 per digit: 1 each
        { 2, 5, 0 }, // cell 2, 10 rendered, 1 per digit: none
        { 4, 4, 0 }, // cell 1 -> 2: the same
        { 0, 100, 0 }, // no characters, no cell
        { 2, -50, 0 },
    };
    // A strip holds ten digit cells, so its column count is ten times the columns kept per digit.
    for (const Case& c : cases) {
        MsgObject object = MakeObject(OBJ_MONTH, 3, CRect(100, 0, 100 + c.width, 150));
        object.charCount = static_cast<std::uint32_t>(c.characters);
        // Even a strip of no columns is written successfully, named after index 7.
        ASSERT_TRUE(ExportVarBin(folder.path(), object, 7, records)) << c.width;
        const QByteArray bytes = ReadBytes(folder.filePath(QStringLiteral("v7.bin")));
        EXPECT_EQ(bytes.size(), 16 + 19 * c.columns) << c.characters << " x " << c.width;
        EXPECT_EQ(bytes.left(16), Header(c.columns));
    }
}

TEST_F(PrinterBitmap, EveryDigitHasItsOwnCell)
{
    MsgObject object = MakeObject(OBJ_DAY, 3, CRect(0, 0, 250, 150));
    object.charCount = 2;
    ASSERT_TRUE(ExportVarBin(folder.path(), object, 2, records));
    const PrinterColumns columns = ColumnsOf(DigitStripPath(folder.path(), 2));
    // At 63 rendered columns a digit, 31 are kept for each, 310 in all; every 31-column cell must
    // hold ink.
    ASSERT_EQ(columns.size(), 310u);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_GT(DotsIn(columns, digit * 31, digit * 31 + 31, 0, 152), 0) << digit;
}

TEST_F(PrinterBitmap, DigitStripStaysInTheObjectsBand)
{
    // The band of 150 to 225 units halves to pixel rows 75 to 112, so dots may appear only in rows
    // 75 to 111.
    MsgObject object = MakeObject(OBJ_COUNTER, 3, CRect(0, 150, 400, 225));
    object.charCount = 8;
    object.cursor = 4;
    ASSERT_TRUE(ExportVarBin(folder.path(), object, 4, records));
    const PrinterColumns columns = ColumnsOf(folder.filePath(QStringLiteral("v4.bin")));
    ASSERT_EQ(columns.size(), 120u);
    EXPECT_GT(DotsIn(columns, 0, 120, 75, 112), 0);
    EXPECT_EQ(DotsIn(columns, 0, 120, 0, 75), 0);
    EXPECT_EQ(DotsIn(columns, 0, 120, 112, 152), 0);
}

// The text fills pixels 0..299 x 0..74; the rectangle's outline runs along pixel rows 10 and
// 64 and columns 10 and 149, which print in columns 5 and 74, so printer columns 6 to 73
// (pixels 12 to 147) hold nothing between dots 11 and 63 once it is drawn.
TEST_F(PrinterBitmap, ARectangleClearsWhatLiesInsideIt)
{
    const MsgObject text = Text(1, "HHHH", CRect(0, 0, 600, 150));
    const MsgObject frame = MakeObject(OBJ_RECTANGLE, 2, CRect(20, 20, 300, 130));
    records.shapes.push_back({ 2, 1, PS_SOLID });

    ASSERT_TRUE(ExportMessageBin(File("text.bin"), { text }, 600, records));
    // Without the frame the text inks the region that is later checked empty, so the empty result
    // is not vacuous.
    EXPECT_GT(DotsIn(ColumnsOf(File("text.bin")), 6, 75, 11, 64), 0);

    ASSERT_TRUE(ExportMessageBin(File("1.bin"), { text, frame }, 600, records));
    const PrinterColumns columns = ColumnsOf(File("1.bin"));
    ASSERT_EQ(columns.size(), 150u);
    EXPECT_EQ(DotsIn(columns, 6, 74, 11, 64), 0);
    // Each side prints all 55 dots of rows 10 to 64, and the top edge prints one dot in each of
    // the 69 columns 6 to 74.
    EXPECT_EQ(DotsIn(columns, 5, 6, 10, 65), 55);
    EXPECT_EQ(DotsIn(columns, 74, 75, 10, 65), 55);
    EXPECT_EQ(DotsIn(columns, 6, 75, 10, 11), 69);
}

TEST_F(PrinterBitmap, GroupsContributeOnlyTheirLiteralTexts)
{
    MsgObject group = MakeObject(OBJ_DATETIME_GROUP, 1, CRect(0, 0, 400, 150));
    MsgObject year = MakeObject(OBJ_YEAR, 0, CRect(0, 0, 200, 150));
    year.text = QStringLiteral("26");
    year.charCount = 2;
    year.memberFlag = kGroupMember;
    MsgObject slash = Text(0, "/", CRect(200, 0, 400, 150));
    slash.memberFlag = kGroupMember;
    // The year covers printer columns 0 to 49 and the slash covers 50 to 99; only the slash's half
    // inks.
    group.members = { year, slash };

    ASSERT_TRUE(ExportMessageBin(File("1.bin"), { group }, 400, records));
    const PrinterColumns columns = ColumnsOf(File("1.bin"));
    ASSERT_EQ(columns.size(), 100u);
    EXPECT_EQ(DotsIn(columns, 0, 50, 0, 152), 0);
    EXPECT_GT(DotsIn(columns, 50, 100, 0, 152), 0);
}

TEST_F(PrinterBitmap, WritingTwiceGivesTheSameBytes)
{
    records.shapes.push_back({ 2, 2, PS_DASH });
    const std::vector<MsgObject> objects
        = { Text(1, "Lot 42", CRect(0, 0, 500, 150)), MakeObject(OBJ_ELLIPSE, 2, CRect(40, 150, 400, 300)) };
    // Two exports of the same objects must match byte for byte.
    ASSERT_TRUE(ExportMessageBin(File("a.bin"), objects, 500, records));
    ASSERT_TRUE(ExportMessageBin(File("b.bin"), objects, 500, records));
    EXPECT_EQ(ReadBytes(File("a.bin")), ReadBytes(File("b.bin")));
    EXPECT_GT(DotsIn(ColumnsOf(File("a.bin")), 0, 250, 0, 152), 0);

    MsgObject counter = MakeObject(OBJ_COUNTER, 3, CRect(0, 0, 300, 150));
    counter.charCount = 3;
    ASSERT_TRUE(ExportVarBin(folder.path(), counter, 1, records));
    const QByteArray first = ReadBytes(File("v1.bin"));
    // A trailing slash on the folder still writes the same "v1.bin" with the same bytes.
    ASSERT_TRUE(ExportVarBin(folder.path() + QStringLiteral("/"), counter, 1, records));
    EXPECT_EQ(ReadBytes(File("v1.bin")), first);
}

TEST_F(PrinterBitmap, PostProcessorsKeepEverySecondColumn)
{
    WriteBytes(File("h.bin"), Header(5) + Column(1) + Column(2) + Column(3) + Column(4) + Column(5));
    // Of 5 columns the first and third are kept and the count becomes 2; the fifth, lacking a
    // successor, is dropped. A return of 1 means the file was rewritten.
    EXPECT_EQ(HalveBinFile(File("h.bin")), 1);
    EXPECT_EQ(ReadBytes(File("h.bin")), Header(2) + Column(1) + Column(3));

    // Cells of 3 columns (odd): of columns 0 to 29, the even ones whose successor does not end
    // a cell.
    QByteArray odd = Header(30);
    for (int i = 0; i < 30; ++i)
        odd += Column(i);
    WriteBytes(File("odd.bin"), odd);
    // Ten cells in 30 columns give 3 columns a cell, reduced to 1 each, just as 63 reduce to 31 in
    // DigitStripColumns.
    EXPECT_EQ(ShrinkVarBinFile(File("odd.bin")), 1);
    QByteArray kept = Header(10);
    for (int i : { 0, 4, 6, 10, 12, 16, 18, 22, 24, 28 })
        kept += Column(i);
    EXPECT_EQ(ReadBytes(File("odd.bin")), kept);

    // Cells of 2 columns (even): every even column.
    QByteArray even = Header(20);
    for (int i = 0; i < 20; ++i)
        even += Column(i);
    WriteBytes(File("even.bin"), even);
    // With two columns a cell, the first of each pair is kept.
    EXPECT_EQ(ShrinkVarBinFile(File("even.bin")), 1);
    QByteArray halved = Header(10);
    for (int i = 0; i < 20; i += 2)
        halved += Column(i);
    EXPECT_EQ(ReadBytes(File("even.bin")), halved);
}

TEST_F(PrinterBitmap, DamagedOrMissingFilesAreLeftAlone)
{
    // A missing file returns 0.
    EXPECT_EQ(HalveBinFile(File("missing.bin")), 0);
    EXPECT_EQ(ShrinkVarBinFile(File("missing.bin")), 0);

    const QByteArray shortOfColumns = Header(5) + Column(1) + Column(2) + Column(3);
    const QByteArray longerThanAnnounced = Header(1) + Column(1) + Column(2);
    const QByteArray cutHeader = Header(0).left(10);
    // A count that disagrees with the columns present, either way, or a header cut short returns 0
    // and leaves the file's bytes untouched.
    for (const QByteArray& bytes : { shortOfColumns, longerThanAnnounced, cutHeader }) {
        WriteBytes(File("bad.bin"), bytes);
        EXPECT_EQ(HalveBinFile(File("bad.bin")), 0);
        EXPECT_EQ(ShrinkVarBinFile(File("bad.bin")), 0);
        EXPECT_EQ(ReadBytes(File("bad.bin")), bytes);
    }
}

TEST_F(PrinterBitmap, AFileThatCannotBeWrittenIsReported)
{
    // A directory named "1.bin" keeps the file from being written.
    QDir(folder.path()).mkdir(QStringLiteral("1.bin"));
    EXPECT_FALSE(ExportMessageBin(File("1.bin"), {}, 10, records));
    MsgObject counter = MakeObject(OBJ_COUNTER, 3, CRect(0, 0, 300, 150));
    counter.charCount = 3;
    // The strip's folder does not exist, so the write fails.
    EXPECT_FALSE(ExportVarBin(File("no-such-folder"), counter, 1, records));
}

} // namespace
