/*
 * Tests MessagePreview by writing message files into a temporary folder with the MessageFolders
 * helpers, reading them back and comparing pixels drawn into white memory contexts. The cases
 * cover how units map onto the strip and how a counter draws from its current value. They also
 * cover an image object sized by the bitmap beside the message, pipes standing where files should
 * be, and a preview left blank after an empty or missing message.
 */
#include "MessageFolders.h"
#include "MessagePreview.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "Pipes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A white memory context of the preview's height and the given width.
struct PreviewSurface
{
    CDC dc;
    CBitmap bitmap;
    int width;

    // Selecting the bitmap gives the context its size and colours; the fill then paints all of it
    // white.
    explicit PreviewSurface(int w) : width(w)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, kPreviewHeight);
        dc.SelectObject(bitmap);
        dc.FillSolidRect(0, 0, width, kPreviewHeight, kWhite);
    }
};

class MessagePreviewTest : public ::testing::Test
{
protected:
    QString Write(const QStringList& lines)
    {
        WriteMessageFile(folder.path(), "1.VRX", lines);
        return folder.filePath("1.VRX");
    }

    QTemporaryDir folder;
    MessagePreview preview;
};

TEST_F(MessagePreviewTest, TheStripMapsOntoSeventySixPixelsAndFourUnitsAcrossAPixel)
{
    // A rectangle of print-line mode 6, 300 units high, from unit 0 to unit 400 across.
    preview.ReadMessageFile(Write({ RootLine(1, "box"), ShapeLine(2, OBJ_RECTANGLE, CRect(0, 0, 400, 300), 6) }));
    PreviewSurface surface(120);
    preview.DrawPreview(surface.dc, surface.width, {});
    // Four units map onto one pixel, so the 300 units high end after row 74 and the 400 across end
    // after column 99. The point 50,30 lies inside the rectangle, so only the outline is drawn.
    for (int y = 0; y < 75; ++y)
        ASSERT_EQ(surface.dc.GetPixel(0, y), kBlack) << y;
    EXPECT_EQ(surface.dc.GetPixel(0, 75), kWhite);
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(surface.dc.GetPixel(x, 0), kBlack) << x;
    EXPECT_EQ(surface.dc.GetPixel(100, 0), kWhite);
    EXPECT_EQ(surface.dc.GetPixel(50, 30), kWhite);
}

TEST_F(MessagePreviewTest, CounterShowsItsCurrentValueWithItsDigits)
{
    // Stored halved: units 0 to 310 across once read.
    const CRect stored(0, 0, 155, 150);
    // Each draw reads a fresh file and returns a surface of its own, so the surface for 42 is
    // still there to compare after 43 is drawn.
    const auto draw = [&](int current) {
        preview.ReadMessageFile(Write({ RootLine(1, "count"), CounterLine(2, stored, 5, current) }));
        auto surface = std::make_unique<PreviewSurface>(100);
        preview.DrawPreview(surface->dc, surface->width, {});
        return surface;
    };
    // What "00042" looks like in a variable object's colour and cell, drawn and halved by hand.
    MsgObject expected;
    expected.id = 1;
    expected.type = OBJ_COUNTER;
    expected.charCount = 5;
    expected.text = "00042";
    expected.tracker.m_rect = CRect(0, 0, 310, 150);
    CDC strip;
    strip.CreateCompatibleDC(nullptr);
    CBitmap stripBitmap;
    stripBitmap.CreateCompatibleBitmap(&strip, 200, 152);
    strip.SelectObject(stripBitmap);
    strip.FillSolidRect(0, 0, 200, 152, kWhite);
    // Drawn at scale 2.0 into a 200 by 152 strip, then squeezed by StretchBlt into 100 pixels
    // across and the preview's height.
    ObjectDrawing(preview, 2.0).DrawTextObject(&strip, expected);
    PreviewSurface reference(100);
    reference.dc.StretchBlt(0, 0, 100, kPreviewHeight, &strip, 0, 0, 200, 152, SRCCOPY);

    const auto fortyTwo = draw(42);
    ASSERT_EQ(preview.GetCounterInfo(1).cur, 42);
    const auto fortyThree = draw(43);
    int differs = 0;
    for (int y = 0; y < kPreviewHeight; ++y)
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(fortyTwo->dc.GetPixel(x, y), reference.dc.GetPixel(x, y)) << x << "," << y;
            differs += fortyThree->dc.GetPixel(x, y) != reference.dc.GetPixel(x, y);
        }
    // The drawing for 43 must differ somewhere from the reference for 42, so the exact match above
    // rests on the current value and not on an empty drawing.
    EXPECT_GT(differs, 0);
}

TEST_F(MessagePreviewTest, ImageIsReadFromTheMessagesFolderAtTheSizeOfItsBitmap)
{
    struct Case
    {
        bool bitmapThere;
        CRect rect;
    };
    // With the bitmap there, the 80 by 75 unit rectangle shrinks to the bitmap's 4 by 2. Without
    // it, the rectangle collapses to its top-left corner.
    for (const Case& c : { Case { true, CRect(220, 10, 224, 12) }, Case { false, CRect(220, 10, 220, 10) } }) {
        // Removed first, so the second case does not find the bitmap copied for the first.
        QFile::remove(folder.filePath("logo.bmp"));
        if (c.bitmapThere) {
            ASSERT_TRUE(QFile::copy(DRAVIX_FIXTURES "/logo.bmp", folder.filePath("logo.bmp")));
        }
        preview.ReadMessageFile(Write({ RootLine(1, "pic"), ImageLine(2, CRect(220, 10, 300, 85), "logo.bmp") }));
        // Index 0 is the root line and index 1 the image.
        ASSERT_EQ(preview.Objects().size(), 2u);
        EXPECT_EQ(preview.Objects()[1].tracker.m_rect, c.rect) << c.bitmapThere;
        const ImgContent image = preview.GetImgContent(1);
        EXPECT_EQ(image.width, c.bitmapThere ? 4 : 0);
        EXPECT_EQ(image.rows != nullptr, c.bitmapThere);
        EXPECT_TRUE(image.sourcePath.isEmpty());
    }
}

TEST_F(MessagePreviewTest, APipeLeavesThePreviewEmptyOrTheImageWithoutDotsAtOnce)
{
    ASSERT_TRUE(MakePipe(folder.filePath("pipe.VRX")));
    ASSERT_TRUE(MakePipe(folder.filePath("logo.bmp")));
    // The read must come back rather than wait on the pipe, and a message that is no file yields
    // no objects.
    ASSERT_TRUE(ReturnsInTime([this] { preview.ReadMessageFile(folder.filePath("pipe.VRX")); }));
    EXPECT_TRUE(preview.Objects().empty());

    const QString message = Write({ RootLine(1, "pic"), ImageLine(2, CRect(220, 10, 300, 85), "logo.bmp") });
    ASSERT_TRUE(ReturnsInTime([&] { preview.ReadMessageFile(message); }));
    ASSERT_EQ(preview.Objects().size(), 2u);
    // The image object is still read; only its dots are missing.
    EXPECT_EQ(preview.GetImgContent(1).rows, nullptr);
}

TEST_F(MessagePreviewTest, RootOnlyOrUnreadableMessageLeavesABlankPreview)
{
    WriteMessageFile(folder.path(), "box.VRX", { RootLine(1, "box"), ShapeLine(2, OBJ_LINE, CRect(0, 0, 400, 300), 6) });
    for (const QString& path : { Write({ RootLine(1, "empty") }), folder.filePath("missing/1.VRX") }) {
        // Whatever was shown before goes.
        preview.ReadMessageFile(folder.filePath("box.VRX"));
        preview.ReadMessageFile(path);
        PreviewSurface surface(60);
        // The preview must fill the whole strip with the context's background colour, so every
        // pixel turns from white to this green.
        surface.dc.SetBkColor(RGB(10, 200, 30));
        preview.DrawPreview(surface.dc, surface.width, {});
        for (int y = 0; y < kPreviewHeight; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(surface.dc.GetPixel(x, y), RGB(10, 200, 30)) << path.toStdString();
    }
    EXPECT_TRUE(preview.Objects().empty());
    // With no objects left, asking about object 5 gives the default barcode info and a pen 1 wide.
    EXPECT_EQ(preview.GetBarcodeInfo(5), _VRX_BARCODE_INFO());
    EXPECT_EQ(preview.GetDrawInfo(5).penWidth, 1);
}

} // namespace
