/*
 * Checks the drawing rules of CDC pixel by pixel on white memory bitmaps. Surface gives each test
 * a context on a fresh white bitmap and renders rows and columns as text, so the expectations read
 * as small pictures. The cases cover fills and outlines that leave out the right and bottom edge,
 * line end points, pen widths and styles, background mode, colour byte order, stretching and
 * raster operations, object selection, text, bitmap bits and size limits. The last test repeats a
 * few of these rules through a context attached to a QPainter on an image.
 */
#include "CDC.h"
#include "WhiteCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// COLORREF keeps red in the low byte, as RGB builds it.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A memory context on a white bitmap of the given size.
struct Surface : WhiteCanvas
{
    using WhiteCanvas::WhiteCanvas;

    // One row as text, '#' for black, '.' for white, '?' for anything else.
    std::string Row(int y, int width) const
    {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            // Any colour that is neither exact black nor exact white shows as '?', which is how
            // the tests spot brush fills and blending.
            row += c == kBlack ? '#' : c == kWhite ? '.' : '?';
        }
        return row;
    }
    std::string Column(int x, int height) const
    {
        std::string column;
        // Column tells only black from everything else.
        for (int y = 0; y < height; ++y)
            column += dc.GetPixel(x, y) == kBlack ? '#' : '.';
        return column;
    }
};

TEST(CDC, FillsLeaveOutTheRightAndBottomEdge)
{
    Surface s(8, 8);
    // Columns and rows 2, 3 and 4 are filled; 5 is the exclusive edge.
    s.dc.FillSolidRect(CRect(2, 2, 5, 5), kBlack);
    EXPECT_EQ(s.Row(2, 8), "..###...");
    EXPECT_EQ(s.Column(2, 8), "..###...");

    CBrush black(kBlack);
    Surface f(8, 8);
    // FillRect with a brush keeps the same edge rule: x 1 and 2, y 1 to 3.
    f.dc.FillRect(CRect(1, 1, 3, 4), &black);
    EXPECT_EQ(f.Row(1, 8), ".##.....");
    EXPECT_EQ(f.Column(1, 8), ".###....");
}

TEST(CDC, FillSolidRectMakesItsColourTheBackground)
{
    Surface s(2, 2);
    s.dc.FillSolidRect(CRect(0, 0, 1, 1), RGB(1, 2, 3));
    EXPECT_EQ(s.dc.GetBkColor(), RGB(1, 2, 3));
}

TEST(CDC, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    Surface s(8, 8);
    s.dc.SelectObject(CBrush(RGB(255, 0, 0)));
    // The outline covers x 1 to 5 and y 1 to 4. The inside, x 2 to 4, takes the red brush and
    // reads as '?'.
    s.dc.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(s.Row(0, 8), "........");
    EXPECT_EQ(s.Row(1, 8), ".#####..");
    EXPECT_EQ(s.Row(2, 8), ".#???#..");
    EXPECT_EQ(s.dc.GetPixel(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(s.Row(4, 8), ".#####..");
    EXPECT_EQ(s.Row(5, 8), "........");
}

TEST(CDC, HollowBrushLeavesTheInsideAndNullPenFillsOneLess)
{
    Surface hollow(8, 8);
    hollow.dc.FillSolidRect(CRect(0, 0, 8, 8), RGB(0, 0, 255));
    CBrush none;
    none.CreateStockObject(HOLLOW_BRUSH);
    hollow.dc.SelectObject(none);
    // With the hollow brush, only the default black pen outline is drawn.
    hollow.dc.Rectangle(1, 1, 6, 6);
    EXPECT_EQ(hollow.dc.GetPixel(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(hollow.dc.GetPixel(1, 3), kBlack);

    Surface penless(8, 8);
    CPen nullPen;
    nullPen.CreateStockObject(NULL_PEN);
    penless.dc.SelectObject(nullPen);
    penless.dc.SelectObject(CBrush(kBlack));
    penless.dc.Rectangle(1, 1, 6, 6);
    // Without a pen, the fill stops one pixel short: x 1 to 4 instead of 1 to 5.
    EXPECT_EQ(penless.Row(1, 8), ".####...");
}

TEST(CDC, LineToLeavesOutItsEndPoint)
{
    Surface s(8, 8);
    s.dc.MoveTo(1, 1);
    s.dc.LineTo(6, 1);
    // From 1 up to 6 draws pixels 1 to 5.
    EXPECT_EQ(s.Row(1, 8), ".#####..");

    s.dc.MoveTo(0, 3);
    s.dc.LineTo(3, 6);
    EXPECT_EQ(s.dc.GetPixel(0, 3), kBlack);
    EXPECT_EQ(s.dc.GetPixel(2, 5), kBlack);
    // The diagonal covers (0,3), (1,4) and (2,5), but not its end (3,6).
    EXPECT_EQ(s.dc.GetPixel(3, 6), kWhite);

    // Joined lines share the corner pixel once: the second starts where the first stopped.
    Surface joined(8, 8);
    joined.dc.MoveTo(1, 1);
    joined.dc.LineTo(4, 1);
    joined.dc.LineTo(4, 4);
    // The corner (4,1) comes from the second line's start, not the first line's end.
    EXPECT_EQ(joined.Row(1, 8), ".####...");
    EXPECT_EQ(joined.Column(4, 8), ".###....");
}

TEST(CDC, StraightLinesRunUpToTheirEndPointEitherWayAndStopAtTheEdge)
{
    const struct {
        CPoint from;
        CPoint to;
        const char* row;
    } across[] = {
        { { 1, 2 }, { 6, 2 }, ".#####.." },
        { { 6, 2 }, { 1, 2 }, "..#####." },
        { { -5, 2 }, { 3, 2 }, "###....." },
        { { 4, 2 }, { 40, 2 }, "....####" },
        { { 3, 2 }, { 3, 2 }, "........" },
    };
    // A reversed line leaves out its other end, so 6 to 1 draws 6 down to 2. Lines past the
    // surface are clipped, and a line to its own start draws nothing.
    for (const auto& c : across) {
        Surface s(8, 8);
        s.dc.MoveTo(c.from);
        s.dc.LineTo(c.to);
        EXPECT_EQ(s.Row(2, 8), c.row) << c.from.x << " to " << c.to.x;
        // A one-pixel pen must not spread into the neighbouring rows.
        EXPECT_EQ(s.Row(1, 8), "........");
        EXPECT_EQ(s.Row(3, 8), "........");
    }
    Surface down(8, 8);
    down.dc.MoveTo(3, 1);
    down.dc.LineTo(3, 5);
    EXPECT_EQ(down.Column(3, 8), ".####...");
    Surface up(8, 8);
    up.dc.MoveTo(3, 5);
    up.dc.LineTo(3, 1);
    // Upward, 5 to 1 draws rows 5 down to 2.
    EXPECT_EQ(up.Column(3, 8), "..####..");
    EXPECT_EQ(up.Column(2, 8), "........");
}

TEST(CDC, WidePenCoversItsWidth)
{
    for (int width : { 2, 5, 32 }) {
        Surface s(100, 100);
        s.dc.SelectObject(CPen(PS_SOLID, width, kBlack));
        s.dc.MoveTo(10, 50);
        s.dc.LineTo(90, 50);
        int rows = 0;
        for (int y = 0; y < 100; ++y)
            rows += s.dc.GetPixel(50, y) == kBlack ? 1 : 0;
        // Column 50 lies in the middle of the line, so its black rows count the pen's thickness.
        EXPECT_EQ(rows, width) << "pen width " << width;
    }
}

TEST(CDC, ThinStyledPensDrawTheirPatterns)
{
    struct Case
    {
        int style;
        const char* row;
    };
    const Case cases[] = {
        { PS_SOLID, "##############################" },
        { PS_DASH, "##################......######" },
        { PS_DOT, "###...###...###...###...###..." },
        { PS_DASHDOT, "#########......###......######" },
        { PS_DASHDOTDOT, "#########...###...###...######" },
    };
    for (const Case& c : cases) {
        Surface s(31, 1);
        // Transparent mode leaves the gaps white so that the pattern shows.
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SelectObject(CPen(c.style, 1, kBlack));
        s.dc.MoveTo(0, 0);
        // Drawing to 31 puts all 30 checked pixels before the excluded end.
        s.dc.LineTo(31, 0);
        // The patterns are dash 18 on and 6 off, dot 3 on and 3 off, dash-dot 9, 6, 3, 6, and
        // dash-dot-dot 9 on followed by 3-pixel steps.
        EXPECT_EQ(s.Row(0, 30), c.row) << "style " << c.style;
    }
}

TEST(CDC, StyledPensWiderThanOnePixelDrawSolid)
{
    // Each shape drawn with a pen of the style and with a solid pen of the same width.
    const auto draw = [](int style, int width, void (*shape)(CDC&)) {
        Surface s(60, 40);
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SelectObject(CPen(style, width, kBlack));
        CBrush hollow;
        // NULL_BRUSH limits the rectangle and the ellipse to their outlines.
        hollow.CreateStockObject(NULL_BRUSH);
        s.dc.SelectObject(hollow);
        shape(s.dc);
        std::string picture;
        for (int y = 0; y < 40; ++y)
            picture += s.Row(y, 60) + '\n';
        return picture;
    };
    void (*const shapes[])(CDC&) = {
        [](CDC& dc) {
            dc.MoveTo(2, 20);
            dc.LineTo(58, 20);
        },
        [](CDC& dc) { dc.Rectangle(2, 2, 58, 38); },
        [](CDC& dc) { dc.Ellipse(2, 2, 58, 38); },
    };
    for (int style : { PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT }) {
        for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", shape " << shape);
            // At width 1 the style must visibly differ from solid, so the equal results at widths
            // 3 and 2 cannot come from styles that draw nothing different.
            EXPECT_NE(draw(style, 1, shapes[shape]), draw(PS_SOLID, 1, shapes[shape]));
            EXPECT_EQ(draw(style, 3, shapes[shape]), draw(PS_SOLID, 3, shapes[shape]));
            EXPECT_EQ(draw(style, 2, shapes[shape]), draw(PS_SOLID, 2, shapes[shape]));
        }
        // Once wider than one pixel, the pen itself reports PS_SOLID.
        EXPECT_EQ(CPen(style, 2, kBlack).Style(), PS_SOLID);
        EXPECT_EQ(CPen(style, 1, kBlack).Style(), style);
    }
}

TEST(CDC, OpaqueModeFillsTheGapsOfStyledLines)
{
    Surface s(10, 1);
    // SetBkMode is not called here, and the gaps still take the background colour, so the default
    // mode is opaque.
    s.dc.SetBkColor(RGB(255, 0, 0));
    s.dc.SelectObject(CPen(PS_DOT, 1, kBlack));
    s.dc.MoveTo(0, 0);
    s.dc.LineTo(10, 0);
    EXPECT_EQ(s.dc.GetPixel(0, 0), kBlack);
    // Pixel 3 is the first gap of the 3-on, 3-off dot pattern.
    EXPECT_EQ(s.dc.GetPixel(3, 0), RGB(255, 0, 0));
}

TEST(CDC, EllipseStaysInsideItsRectangle)
{
    Surface s(14, 10);
    // Bounds 2 to 12 and 1 to 9 give drawn pixels 2 to 11 and 1 to 8.
    s.dc.Ellipse(2, 1, 12, 9);
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x)
            if (s.dc.GetPixel(x, y) == kBlack) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 11);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 8);
}

TEST(CDC, PixelsAreBlueGreenRed)
{
    Surface s(2, 2);
    // RGB(1, 2, 3) is 0x00030201, and SetPixel returns the colour it set.
    EXPECT_EQ(s.dc.SetPixel(1, 0, RGB(1, 2, 3)), 0x00030201u);
    EXPECT_EQ(s.dc.GetPixel(1, 0), 0x00030201u);
    // Points outside the 2 x 2 bitmap, and a context with no bitmap, give CLR_INVALID.
    EXPECT_EQ(s.dc.GetPixel(2, 0), CLR_INVALID);
    EXPECT_EQ(s.dc.GetPixel(0, -1), CLR_INVALID);
    CDC none;
    EXPECT_EQ(none.GetPixel(0, 0), CLR_INVALID);
}

// A 1-pixel black stroke in a white source, shrunk to half: black-on-white mode ANDs every
// source pixel into its destination pixel, so the stroke survives wherever it stands.
TEST(CDC, StretchBltShrinkKeepsThinStrokesAtEitherPhase)
{
    for (int stroke : { 4, 5 }) {
        Surface source(10, 1);
        source.dc.SetPixel(stroke, 0, kBlack);
        Surface target(5, 1);
        // Shrinking 10 to 5 maps source x 2i and 2i + 1 onto target i, so strokes at 4 and at 5
        // both land on 2.
        ASSERT_TRUE(target.dc.StretchBlt(0, 0, 5, 1, &source.dc, 0, 0, 10, 1, SRCCOPY));
        EXPECT_EQ(target.Row(0, 5), "..#..") << "stroke at " << stroke;
    }
    Surface source(1, 10);
    source.dc.SetPixel(0, 7, kBlack);
    Surface target(1, 3);
    // Shrinking 10 rows to 3 puts source row 7 into the last target row.
    target.dc.StretchBlt(0, 0, 1, 3, &source.dc, 0, 0, 1, 10, SRCCOPY);
    EXPECT_EQ(target.Column(0, 3), "..#");
}

TEST(CDC, StretchBltEnlargesByRepeatingAndClipsToTheTarget)
{
    Surface source(3, 1);
    source.dc.SetPixel(1, 0, kBlack);
    Surface target(9, 1);
    target.dc.StretchBlt(0, 0, 9, 1, &source.dc, 0, 0, 3, 1, SRCCOPY);
    // Each source pixel becomes three, so source pixel 1 fills target 3 to 5.
    EXPECT_EQ(target.Row(0, 9), "...###...");

    Surface clipped(4, 1);
    // Starting at -3, target x 0 to 3 show stretched x 3 to 6, so source pixel 1 covers 0 to 2.
    // The partly visible call still succeeds.
    EXPECT_TRUE(clipped.dc.StretchBlt(-3, 0, 9, 1, &source.dc, 0, 0, 3, 1, SRCCOPY));
    EXPECT_EQ(clipped.Row(0, 4), "###.");
}

TEST(CDC, SrcAndIsABitwiseAnd)
{
    Surface source(1, 1);
    source.dc.SetPixel(0, 0, 0x00F0F00F);
    Surface target(1, 1);
    target.dc.SetPixel(0, 0, 0x00FF0FFF);
    target.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, SRCAND);
    // Byte by byte, 0xF0F00F AND 0xFF0FFF = 0xF0000F.
    EXPECT_EQ(target.dc.GetPixel(0, 0), 0x00F0000Fu);
    // White source pixels leave the target as it was.
    Surface white(1, 1);
    // White is all ones, so ANDing with it changes nothing.
    target.dc.BitBlt(0, 0, 1, 1, &white.dc, 0, 0, SRCAND);
    EXPECT_EQ(target.dc.GetPixel(0, 0), 0x00F0000Fu);
}

TEST(CDC, SelectObjectReturnsWhatItReplaces)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const CPen red(PS_DASH, 3, RGB(255, 0, 0));
    // Returning the replaced object lets the caller put it back.
    const CPen original = dc.SelectObject(red);
    EXPECT_EQ(dc.SelectObject(original), red);

    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 4, 4);
    const CBitmap stock = dc.SelectObject(bitmap);
    // A new memory context holds a 1 x 1 bitmap until another one is selected.
    EXPECT_EQ(stock.GetSize(), CSize(1, 1));
    EXPECT_EQ(dc.SelectObject(stock), bitmap);
}

TEST(CDC, TextIsDrawnInTheTextColourInsideItsCell)
{
    Surface s(200, 60);
    LOGFONTW lf;
    lf.lfHeight = 40;
    lf.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&lf);
    s.dc.SelectObject(font);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.SetTextColor(RGB(220, 20, 10));
    s.dc.TextOutW(10, 5, QStringLiteral("H"));
    // The text extent, taken from the drawing point, must bound every inked pixel.
    const CSize cell = s.dc.GetTextExtent(QStringLiteral("H"));
    bool inked = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF c = s.dc.GetPixel(x, y);
            if (c == kWhite) continue;
            EXPECT_TRUE(x >= 10 && x < 10 + cell.cx && y >= 5 && y < 5 + cell.cy) << x << "," << y;
            // Edges may be blended, so only one pixel of the exact text colour is required.
            inked = inked || c == RGB(220, 20, 10);
        }
    EXPECT_TRUE(inked);
}

// Large texts drawn onto a blank picture are kept and given back whole; a kept picture must never
// stand in for a drawing onto anything else.
TEST(CDC, LargeTextDrawsTheSameAgainAndOnlyOverBlankPictures)
{
    LOGFONTW lf;
    lf.lfHeight = 150;
    lf.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&lf);
    const auto draw = [&font](Surface& s, COLORREF color) {
        s.dc.SelectObject(font);
        s.dc.SetBkMode(TRANSPARENT);
        s.dc.SetTextColor(color);
        s.dc.TextOutW(4, 0, QStringLiteral("08"));
    };
    const auto picture = [](const Surface& s) {
        std::string rows;
        for (int y = 0; y < 150; ++y)
            rows += s.Row(y, 200);
        return rows;
    };
    Surface first(200, 150);
    draw(first, kBlack);
    Surface again(200, 150);
    draw(again, kBlack);
    // A second drawing on another blank surface must match the first.
    EXPECT_EQ(picture(again), picture(first));
    EXPECT_NE(picture(first).find('#'), std::string::npos);

    // A mark under the text stays; a picture of another blank colour keeps its colour.
    Surface marked(200, 150);
    marked.dc.SetPixel(199, 149, RGB(0, 0, 255));
    draw(marked, kBlack);
    // The blue mark survives, so a kept picture is not pasted over a surface that is not blank.
    EXPECT_EQ(marked.dc.GetPixel(199, 149), RGB(0, 0, 255));
    EXPECT_NE(picture(marked).find('#'), std::string::npos);
    Surface yellow(200, 150);
    yellow.dc.FillSolidRect(CRect(0, 0, 200, 150), RGB(255, 255, 0));
    draw(yellow, kBlack);
    // The yellow corner stays yellow rather than turning white.
    EXPECT_EQ(yellow.dc.GetPixel(199, 0), RGB(255, 255, 0));

    // Another colour is another drawing.
    Surface red(200, 150);
    draw(red, RGB(220, 20, 10));
    // Row counts only exact black as '#', so none may appear in a red drawing.
    EXPECT_EQ(picture(red).find('#'), std::string::npos);

    // Drawing onto the kept picture's copy changes the copy only.
    first.dc.FillSolidRect(CRect(0, 0, 200, 150), kWhite);
    Surface third(200, 150);
    draw(third, kBlack);
    // Blanking the first surface must not change what a later drawing produces.
    EXPECT_EQ(picture(third), picture(again));
}

TEST(CDC, BitmapBitsAreRowsOfRedGreenBlueWords)
{
    Surface s(3, 2);
    s.dc.SetPixel(1, 0, RGB(0x11, 0x22, 0x33));
    s.dc.SetPixel(2, 1, kBlack);
    std::vector<DWORD> bits(6, 0xDEADBEEF);
    // 24 bytes are six 4-byte words for the 3 x 2 pixels; the call returns the number of bytes
    // copied.
    EXPECT_EQ(s.bitmap.GetBitmapBits(24, bits.data()), 24u);
    // The words are 0xRRGGBB, the reverse of COLORREF: the pixel set as RGB(0x11, 0x22, 0x33)
    // reads 0x112233.
    EXPECT_EQ(bits, (std::vector<DWORD> { 0xFFFFFF, 0x112233, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0 }));
    // A short buffer takes what fits, the first row first.
    std::vector<DWORD> part(2, 0);
    EXPECT_EQ(s.bitmap.GetBitmapBits(8, part.data()), 8u);
    EXPECT_EQ(part, (std::vector<DWORD> { 0xFFFFFF, 0x112233 }));

    const std::vector<DWORD> written { 0x0000FF, 0x00FF00, 0xFF0000, 0, 0x123456 };
    // Five words rewrite the first five pixels in row order; the sixth, (2,1), stays black.
    EXPECT_EQ(s.bitmap.SetBitmapBits(20, written.data()), 20u);
    EXPECT_EQ(s.dc.GetPixel(0, 0), RGB(0, 0, 0xFF));
    EXPECT_EQ(s.dc.GetPixel(2, 0), RGB(0xFF, 0, 0));
    EXPECT_EQ(s.dc.GetPixel(1, 1), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(s.dc.GetPixel(2, 1), kBlack);
    // A bitmap that was never created copies nothing.
    EXPECT_EQ(CBitmap().GetBitmapBits(4, part.data()), 0u);
}

TEST(CDC, CreateCompatibleBitmapRefusesAbsurdSizes)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 0, 10));
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 10, -1));
    // 100000 x 100000 is ten thousand million pixels.
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 100000, 100000));
    // Failed calls leave the bitmap empty.
    EXPECT_TRUE(bitmap.IsNull());
}

} // namespace

namespace {

// A context painting through someone else's painter, as a window does while it paints.
class PainterDC : public CDC
{
public:
    // AttachPainter is given the caller's painter and the bounds of the area it paints.
    PainterDC(QPainter* painter, const CRect& bounds) { AttachPainter(painter, bounds); }
};

TEST(CDC, PaintingThroughAPainterFollowsTheSameRules)
{
    QImage window(8, 4, QImage::Format_RGB32);
    window.fill(Qt::white);
    Surface memory(3, 1);
    memory.dc.SetPixel(1, 0, kBlack);
    {
        // The painter ends with this block, before the image is read.
        QPainter painter(&window);
        PainterDC dc(&painter, CRect(0, 0, 8, 4));
        dc.FillSolidRect(CRect(0, 0, 2, 2), kBlack);
        dc.MoveTo(0, 3);
        dc.LineTo(4, 3);
        // Source pixel 1 lands at x 6.
        dc.BitBlt(5, 0, 3, 1, &memory.dc, 0, 0, SRCCOPY);
        // Through a painter, the context cannot read pixels back.
        EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    }
    const auto row = [&window](int y) {
        std::string text;
        for (int x = 0; x < 8; ++x)
            text += (window.pixel(x, y) & 0xFFFFFF) == 0 ? '#' : '.';
        return text;
    };
    EXPECT_EQ(row(0), "##....#.");
    EXPECT_EQ(row(1), "##......");
    EXPECT_EQ(row(2), "........");
    // The line from 0 to 4 stops at x 3, and the fill covers x 0 and 1 in rows 0 and 1.
    EXPECT_EQ(row(3), "####....");
}

} // namespace
