/*
 * Exercises ObjectDrawing, which paints message objects onto a device context and loads bitmap
 * dots, and StageImageInFolder, which copies a picked picture into a message folder. Each drawing
 * test fills a TestRecords with image, barcode and shape records keyed by id and builds
 * ObjectDrawing over it. It then paints onto a WhiteSurface and reads the pixels back through
 * Count or SamePixels. The loading tests write small bitmaps into temporary folders and check the
 * dots, size and source path left in the ImgContent, including that a failed read changes nothing
 * and that nothing is written beside the message file.
 */
#include "StageImageInFolder.h"
#include "DrawingTestSupport.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pixel colours are compared exactly, so only pure white counts as background and only pure black
// as black ink.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Tallies for one area: a red or black pixel is also counted as ink, while a pixel of any other
// colour counts only as ink.
struct Census
{
    int ink = 0;
    int red = 0;
    int black = 0;
};

// Scans the half-open area row by row, with the right and bottom edges excluded; an empty or
// inverted rectangle yields an all-zero census.
Census Count(const CDC& dc, CRect area)
{
    Census census;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            census.ink += c != kWhite ? 1 : 0;
            census.red += c == kVariableTextColor ? 1 : 0;
            census.black += c == kBlack ? 1 : 0;
        }
    return census;
}

// Stops at the first pixel that differs; an empty area compares equal.
bool SamePixels(const CDC& a, const CDC& b, CRect area)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

TEST(ObjectDrawing, UnitsToScreenDividesAndTruncatesTowardZero)
{
    // With no scale given, the first check shows units halved: 150 becomes 75 and 400 becomes 200.
    TestRecords records;
    ObjectDrawing drawing(records);
    CRect rect(0, 150, 400, 300);
    drawing.UnitsToScreen(rect);
    EXPECT_EQ(rect, CRect(0, 75, 200, 150));

    // At scale 3 the division truncates toward zero, so -5 gives -1 rather than -2, and 8 gives 2.
    drawing.SetScale(3.0);
    rect = CRect(-5, 5, 7, 8);
    drawing.UnitsToScreen(rect);
    EXPECT_EQ(rect, CRect(-1, 1, 2, 2));

    // The rectangle comes back unchanged, which is a divisor of 1: neither the earlier 3 nor what
    // dividing by 0.005 would give.
    drawing.SetScale(0.005);
    rect = CRect(1, 2, 3, 4);
    drawing.UnitsToScreen(rect);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
}

TEST(ObjectDrawing, TopLevelTextIsBlackEverythingElseRed)
{
    // Text drawn as a group member and the variable kinds use kVariableTextColor; only a top-level
    // OBJ_TEXT is black.
    struct Case
    {
        int type;
        int memberFlag;
        bool red;
    };
    const Case cases[] = {
        { OBJ_TEXT, 0, false },
        { OBJ_TEXT, kGroupMember, true },
        { OBJ_COUNTER, 0, true },
        { OBJ_DAY_OF_YEAR, 0, true },
    };
    TestRecords records;
    const ObjectDrawing drawing(records);
    for (const Case& c : cases) {
        // At the default half scale the 600 by 150 unit rectangle covers 300 by 75 pixels, inside
        // this 300 by 80 surface.
        WhiteSurface s(300, 80);
        MsgObject object = MakeObject(c.type, 1, CRect(0, 0, 600, 150));
        object.text = QStringLiteral("88");
        object.charCount = 2;
        object.memberFlag = c.memberFlag;
        drawing.DrawTextObject(&s.dc, object);
        const Census census = Count(s.dc, CRect(0, 0, 300, 80));
        // Requiring over 100 inked pixels keeps the colour checks from passing on an empty
        // surface.
        EXPECT_GT(census.ink, 100) << "type " << c.type;
        // Only the presence of red or black is checked, so pixels of other shades are allowed
        // either way.
        EXPECT_EQ(census.red > 0, c.red) << "type " << c.type;
        EXPECT_EQ(census.black > 0, !c.red) << "type " << c.type;
    }
}

// A day of the year has three characters, so it is drawn from an area 186 pixels wide: drawn
// into a rectangle of exactly that size it equals its text drawn directly.
TEST(ObjectDrawing, VariableObjectsUse62PixelsPerCharacter)
{
    TestRecords records;
    const ObjectDrawing drawing(records);
    // 2 x 186 by 2 x 150 units halve to 186 by 150 pixels, exactly 3 characters at 62 pixels each.
    MsgObject object = MakeObject(OBJ_DAY_OF_YEAR, 1, CRect(0, 0, 2 * 186, 2 * 150));
    object.text = QStringLiteral("123");
    object.charCount = 3;
    WhiteSurface drawn(200, 160);
    drawing.DrawTextObject(&drawn.dc, object);

    // The reference draws the same text at the origin with the object's own font and colour; equal
    // pixels over 200 by 160 show the object is drawn neither stretched nor moved.
    WhiteSurface direct(200, 160);
    CFont font;
    font.CreateFontIndirectW(&object.font);
    direct.dc.SelectObject(font);
    direct.dc.SetTextColor(kVariableTextColor);
    direct.dc.TextOutW(0, 0, object.text);
    EXPECT_TRUE(SamePixels(drawn.dc, direct.dc, CRect(0, 0, 200, 160)));
    // Ink inside the area shows the comparison is not between two blank surfaces.
    EXPECT_GT(Count(drawn.dc, CRect(0, 0, 186, 150)).ink, 0);
}

TEST(ObjectDrawing, EmptyTextDrawsNothingAndRedrawingChangesNothing)
{
    TestRecords records;
    const ObjectDrawing drawing(records);
    WhiteSurface s(200, 80);
    MsgObject object = MakeObject(OBJ_TEXT, 1, CRect(0, 0, 400, 150));
    // MakeObject leaves the text empty here, so nothing may be inked.
    drawing.DrawTextObject(&s.dc, object);
    EXPECT_EQ(Count(s.dc, CRect(0, 0, 200, 80)).ink, 0);

    object.text = QStringLiteral("Ab");
    drawing.DrawTextObject(&s.dc, object);
    // Keeps a copy of the first rendering; drawing the same object again over it must leave every
    // pixel as it was.
    WhiteSurface once(200, 80);
    once.dc.BitBlt(0, 0, 200, 80, &s.dc, 0, 0, SRCCOPY);
    drawing.DrawTextObject(&s.dc, object);
    EXPECT_TRUE(SamePixels(s.dc, once.dc, CRect(0, 0, 200, 80)));
}

TEST(ObjectDrawing, DotsAreDrawnAtTheirOwnSizeIntoTheRectangle)
{
    TestRecords records;
    ImgContent image;
    image.id = 1;
    image.width = 3;
    image.height = 2;
    image.rows = DotsFrom({ "#..", ".##" });
    records.images.push_back(image);
    _VRX_BARCODE_INFO barcode;
    barcode.id = 2;
    barcode.width = 3;
    barcode.height = 2;
    barcode.rows = image.rows;
    records.barcodes.push_back(barcode);
    const ObjectDrawing drawing(records);

    WhiteSurface s(20, 10);
    // The image's rectangle halves to pixels 1 to 3 by 1 to 2, exactly its 3 by 2 dots, so rows 1
    // and 2 show its pattern from pixel 1 on.
    drawing.DrawImageObject(&s.dc, MakeObject(OBJ_IMAGE, 1, CRect(2, 2, 8, 6)));
    // The barcode's rectangle halves to 6 by 4 pixels from pixel (10, 1), twice its dots each way,
    // and each dot appears as a 2 by 2 block in pixels 10 to 15.
    drawing.DrawBarcodeObject(&s.dc, MakeObject(OBJ_BARCODE, 2, CRect(20, 2, 32, 10)));
    // Only the first five rows are compared; the barcode's last row is pixel row 4.
    const char* expected[] = {
        "....................",
        ".#........##........",
        "..##......##........",
        "............####....",
        "............####....",
    };
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x)
            row += s.dc.GetPixel(x, y) == kBlack ? '#' : '.';
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

TEST(ObjectDrawing, LargeImagesAreDrawnWhole)
{
    TestRecords records;
    ImgContent image;
    image.id = 1;
    image.width = 2100;
    image.height = 310;
    // One dot at the far corner of a 2100 by 310 image; at scale 1.0 it must land on pixel (2099,
    // 309).
    auto rows = std::make_shared<DotRows>(2100, 310);
    rows->Set(2099, 309, 1);
    image.rows = rows;
    records.images.push_back(image);
    const ObjectDrawing drawing(records, 1.0);
    WhiteSurface s(2100, 310);
    drawing.DrawImageObject(&s.dc, MakeObject(OBJ_IMAGE, 1, CRect(0, 0, 2100, 310)));
    EXPECT_EQ(s.dc.GetPixel(2099, 309), kBlack);
    // An ink count of exactly one shows that no other pixel is touched and that the image is not
    // cut short before its last row or column.
    EXPECT_EQ(Count(s.dc, CRect(0, 0, 2100, 310)).ink, 1);
}

TEST(ObjectDrawing, RowsShorterThanTheRecordShowWhite)
{
    TestRecords records;
    ImgContent image;
    image.id = 1;
    image.width = 50;
    image.height = 40;
    // The dot rows hold a single row of two dots, although the record claims 50 by 40.
    image.rows = DotsFrom({ "##" });
    records.images.push_back(image);
    const ObjectDrawing drawing(records, 1.0);
    WhiteSurface s(50, 40);
    drawing.DrawImageObject(&s.dc, MakeObject(OBJ_IMAGE, 1, CRect(0, 0, 50, 40)));
    // Only the two stored dots ink; the rest of the record's area stays white.
    EXPECT_EQ(Count(s.dc, CRect(0, 0, 50, 40)).ink, 2);
}

TEST(ObjectDrawing, ShapesUseThePenOfTheirRecordAndTheTargetsBrush)
{
    TestRecords records;
    // The record gives shape 1 a solid pen 3 pixels wide.
    records.shapes.push_back({ 1, 3, PS_SOLID });
    const ObjectDrawing drawing(records);
    WhiteSurface s(40, 40);
    // A black square already lies where the inside of the shape will be.
    s.dc.FillSolidRect(CRect(10, 10, 30, 30), kBlack);
    // 10 to 70 units halve to pixels 5 to 35, so the top edge runs along pixel row 5.
    drawing.DrawShapeObject(&s.dc, MakeObject(OBJ_RECTANGLE, 1, CRect(10, 10, 70, 70)));
    // The white default brush covers what was there; the outline is three pixels wide.
    EXPECT_EQ(s.dc.GetPixel(20, 20), kWhite);
    std::string column;
    for (int y = 0; y < 12; ++y)
        column += s.dc.GetPixel(20, y) == kBlack ? '#' : '.';
    // The 3 pixel pen is centred on row 5 and inks rows 4 to 6 of column 20.
    EXPECT_EQ(column, "....###.....");

    // A line keeps its direction: from the top left corner of its rectangle to the bottom right.
    WhiteSurface line(40, 40);
    records.shapes.push_back({ 2, 1, PS_SOLID });
    // Left exceeds right, so the line runs from pixel (30, 0) to (0, 30); pixel (0, 30) stays
    // white because the line stops short of its end point.
    drawing.DrawShapeObject(&line.dc, MakeObject(OBJ_LINE, 2, CRect(60, 0, 0, 60)));
    EXPECT_EQ(line.dc.GetPixel(30, 0), kBlack);
    EXPECT_EQ(line.dc.GetPixel(1, 29), kBlack);
    EXPECT_EQ(line.dc.GetPixel(0, 30), kWhite);
}

// Colour values 0x00BBGGRR against threshold x 0xFFFFFF / 100: red 255, green 65280,
// grey 8421504, blue 16711680, white 16777215. Limits: 1 -> 167772, 50 -> 8388607,
// 51 -> 8556379, 100 -> 16777215.
TEST(ObjectDrawing, LoadImageDotsAppliesTheThreshold)
{
    // BitmapRow gives a 6 by 1 bitmap of these colours, which is read once per threshold.
    const std::vector<COLORREF> pixels
        = { RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(128, 128, 128), RGB(0, 0, 0), RGB(255, 255, 255) };
    struct Case
    {
        int threshold;
        const char* dots; // red, green, blue, grey, black, white
    };
    // A pixel becomes a dot when its value is at most the limit: at 100 white equals 16777215 and
    // is a dot, while at 50 grey exceeds 8388607 and is not. A threshold below 0 behaves as 0, and
    // one above 100 behaves as 100.
    const Case cases[] = {
        { 0, "....#." },
        { 1, "##..#." },
        { 50, "##..#." },
        { 51, "##.##." },
        { 100, "######" },
        { 250, "######" },
        { -7, "....#." },
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("colours.bmp"));
    WriteBytes(path, BitmapRow(pixels));
    TestRecords records;
    const ObjectDrawing drawing(records);
    for (const Case& c : cases) {
        ImgContent image;
        image.sourcePath = path;
        image.fileName = QStringLiteral("colours.bmp");
        image.threshold = c.threshold;
        drawing.LoadImageDots(&image);
        // ASSERT ends the test before rows of the wrong size are read.
        ASSERT_EQ(image.width, 6);
        ASSERT_EQ(image.height, 1);
        std::string dots;
        for (int x = 0; x < 6; ++x)
            dots += image.rows->At(x, 0) ? '#' : '.';
        EXPECT_EQ(dots, c.dots) << "threshold " << c.threshold;
    }
}

// A picked file is read where it is, message file or not; only a record without a source (as a
// message file gives it) reads the folder's copy, and nothing is ever written.
TEST(ObjectDrawing, LoadImageDotsReadsThePickedFileAndTheFoldersCopyWithoutWriting)
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("logo.bmp"));
    WriteBytes(source, BitmapRow({ RGB(0, 0, 0), RGB(255, 255, 255) }));
    QDir(root.path()).mkdir(QStringLiteral("abc"));
    const QString folder = root.filePath(QStringLiteral("abc"));
    const QString copy = folder + QStringLiteral("/logo.bmp");

    TestRecords records;
    records.messageFile = folder + QStringLiteral("/1.VRX");
    const ObjectDrawing drawing(records);
    ImgContent image;
    image.sourcePath = source;
    image.fileName = QStringLiteral("logo.bmp");
    image.threshold = 50;
    // The picked file outside the folder is read in place: the source path stays, and the folder
    // is still empty afterwards.
    EXPECT_TRUE(drawing.LoadImageDots(&image));
    EXPECT_EQ(image.sourcePath, source);
    EXPECT_EQ(image.width, 2);
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A different three-pixel picture of the same name in the message folder, told apart from the
    // source by its width.
    WriteBytes(copy, BitmapRow({ RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0) }));
    ImgContent opened;
    opened.fileName = QStringLiteral("logo.bmp");
    opened.threshold = 50;
    // With no source path, the name is looked up beside the message file and sourcePath is set to
    // that copy; at threshold 50 white gives 0 and black gives 1.
    EXPECT_TRUE(drawing.LoadImageDots(&opened));
    EXPECT_EQ(opened.sourcePath, copy);
    ASSERT_EQ(opened.width, 3);
    EXPECT_EQ(opened.rows->At(0, 0), 0);
    EXPECT_EQ(opened.rows->At(1, 0), 1);
}

TEST(ObjectDrawing, AFailedReadLeavesTheRecordAsItWas)
{
    QTemporaryDir root;
    const QString broken = root.filePath(QStringLiteral("broken.bmp"));
    // Dropping the last two bytes leaves a bitmap whose pixel data is short.
    QByteArray bytes = BitmapRow({ RGB(0, 0, 0), RGB(0, 0, 0) });
    bytes.chop(2);
    WriteBytes(broken, bytes);

    TestRecords records;
    const ObjectDrawing drawing(records);
    ImgContent image;
    image.sourcePath = QStringLiteral("/before.bmp");
    image.width = 7;
    image.height = 3;
    image.rows = DotsFrom({ "#" });
    image.fileName = QStringLiteral("absent.bmp");
    const ImgContent before = image;
    // A damaged and a missing file both fail, keeping the path set on the probe, the old size and
    // the very same shared dot rows.
    for (const QString& path : { broken, root.filePath(QStringLiteral("missing.bmp")) }) {
        ImgContent probe = image;
        probe.sourcePath = path;
        EXPECT_FALSE(drawing.LoadImageDots(&probe));
        EXPECT_EQ(probe.sourcePath, path);
        EXPECT_EQ(probe.width, 7);
        EXPECT_EQ(probe.rows, before.rows);
    }
    // With a message file whose folder lacks the picture, the source path stays too.
    records.messageFile = root.filePath(QStringLiteral("1.VRX"));
    // The return value is not checked, only that every field of the record compares equal
    // afterwards.
    drawing.LoadImageDots(&image);
    EXPECT_EQ(image, before);
}

TEST(StageImageInFolder, CopiesIntoTheFolderAndRefusesEverythingElse)
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("logo.bmp"));
    WriteBytes(source, QByteArray("picture"));
    // mkpath makes "taken.bmp" a directory, so that name is already in use in the folder.
    QDir(root.path()).mkpath(QStringLiteral("abc/taken.bmp"));
    const QString folder = root.filePath(QStringLiteral("abc"));

    ImgContent image;
    image.sourcePath = source;
    image.fileName = QStringLiteral("logo.bmp");
    // The source's bytes are copied into the folder under fileName.
    EXPECT_TRUE(StageImageInFolder(folder, image));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/logo.bmp")), QByteArray("picture"));
    // A name already taken is never replaced, not even by the file itself.
    WriteBytes(source, QByteArray("newer"));
    // The source now differs, yet the existing "logo.bmp" is kept; a trailing slash on the folder
    // makes no difference to the refusal.
    EXPECT_FALSE(StageImageInFolder(folder + QStringLiteral("/"), image));
    ImgContent self = image;
    self.sourcePath = folder + QStringLiteral("/logo.bmp");
    // Staging the folder's own file onto itself is refused and leaves its bytes as they were.
    EXPECT_FALSE(StageImageInFolder(folder, self));
    EXPECT_EQ(ReadBytes(self.sourcePath), QByteArray("picture"));

    // An empty folder path is refused.
    EXPECT_FALSE(StageImageInFolder(QString(), image));
    // Refused names: those leaving the folder or naming a sub-folder, an empty name, one already
    // taken, and the names of the message's own files and digit strips.
    for (const char* name : { "../escape.bmp", "..", "", "sub/x.bmp", "taken.bmp", "1.VRX", "1.BIN", "v12.bin" }) {
        ImgContent other = image;
        other.fileName = QString::fromUtf8(name);
        EXPECT_FALSE(StageImageInFolder(folder, other)) << name;
    }
    // The "../escape.bmp" attempt created nothing beside the folder.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("escape.bmp"))));
    ImgContent missing = image;
    missing.fileName = QStringLiteral("missing.bmp");
    missing.sourcePath = root.filePath(QStringLiteral("missing.bmp"));
    // A missing source fails and leaves no file of that name in the folder.
    EXPECT_FALSE(StageImageInFolder(folder, missing));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing.bmp")));
}

} // namespace
