#include "CanvasPainting.h"

#include "CDravixDoc.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "WhiteCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The canvas picture of a document, 400 pixels high, on a white background.
class Picture
{
public:
    Picture(const CDravixDoc& doc, double scale, int width = 6000) : m_canvas(width, 400)
    {
        m_canvas.dc.SetBkMode(TRANSPARENT);
        PaintCanvas(m_canvas.dc, doc, scale, CanvasClock(), 6);
    }
    COLORREF At(int x, int y) const { return m_canvas.dc.GetPixel(x, y); }

private:
    WhiteCanvas m_canvas;
};

} // namespace

TEST(CanvasPainting, StripGridCentreLineAndAnObjectAtEachScale)
{
    CDravixDoc doc;
    MsgObject box;
    box.id = 1;
    box.type = OBJ_RECTANGLE;
    box.tracker.m_rect = CRect(600, 60, 1200, 240);
    doc.AddMsgObject(box);
    doc.AddDrawInfo({ 1, 1, 0 });

    const struct {
        double scale;
        int stripHeight;
    } cases[] = { { 1.0, 304 }, { 2.0, 152 }, { 6.0, 50 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const Picture picture(doc, c.scale);
        const int h = c.stripHeight;
        // The strip between the guide lines, and nothing below it.
        EXPECT_EQ(picture.At(6, 2), kStripColor);
        EXPECT_EQ(picture.At(5990, 2), kStripColor);
        EXPECT_EQ(picture.At(6, h + 1), kWhite);
        // Guide rows at 0, 4, 16 and H; guide columns every 12 pixels.
        for (const int y : { 0, 4, 16, h })
            EXPECT_EQ(picture.At(6, y), kGuideColor) << y;
        EXPECT_EQ(picture.At(5988, 2), kGuideColor);
        EXPECT_EQ(picture.At(12, 2), kGuideColor);
        EXPECT_EQ(picture.At(13, 2), kStripColor);
        // The red centre line, 2 pixels wide at H / 2, under the guide grid.
        EXPECT_TRUE(picture.At(6, h / 2 - 1) == kCentreLineColor || picture.At(6, h / 2 + 1) == kCentreLineColor);
        EXPECT_NE(picture.At(6, h / 2 - 2), kCentreLineColor);
        EXPECT_NE(picture.At(6, h / 2 + 2), kCentreLineColor);
        // The rectangle where the conversion puts it: its outline black, its inside white.
        const CRect r(static_cast<int>(600 / c.scale), static_cast<int>(60 / c.scale),
            static_cast<int>(1200 / c.scale), static_cast<int>(240 / c.scale));
        EXPECT_EQ(picture.At(r.left, r.top + 5), kBlack);
        EXPECT_EQ(picture.At(r.right - 1, r.top + 5), kBlack);
        EXPECT_EQ(picture.At(r.left - 1, r.top + 5), kStripColor);
        EXPECT_EQ(picture.At(r.right + 1, r.top + 5), kStripColor);
        EXPECT_EQ(picture.At((r.left + r.right) / 2 + 1, r.top + 3), kWhite);
    }
}

TEST(CanvasPainting, TextLikeObjectsAreDrawnByTheirType)
{
    CDravixDoc doc;
    MsgObject text;
    text.id = 1;
    text.type = OBJ_TEXT;
    text.text = QStringLiteral("WWW");
    text.charCount = 3;
    text.tracker.m_rect = CRect(0, 0, 400, 150);
    doc.AddMsgObject(text);
    // A counter one strip further on; a counter with 8 digits shows eight zeros.
    MsgObject counter = text;
    counter.id = 2;
    counter.type = OBJ_COUNTER;
    counter.charCount = 8;
    counter.tracker.m_rect = CRect(1000, 0, 1496, 150);
    doc.AddMsgObject(counter);
    doc.AddCounterInfo({ 2, 8, 99999999, 0, 0 });

    const Picture picture(doc, 2.0);
    // Black ink for the text, red for the counter's digits.
    auto count = [&](const CRect& rect, bool (*ink)(COLORREF)) {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                found += ink(picture.At(x, y)) ? 1 : 0;
        return found;
    };
    auto black = [](COLORREF c) { return GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80; };
    auto red = [](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 80 && GetBValue(c) < 80; };
    EXPECT_GT(count(CRect(0, 0, 200, 75), black), 100);
    EXPECT_EQ(count(CRect(0, 0, 200, 75), red), 0);
    EXPECT_GT(count(CRect(500, 0, 748, 75), red), 100);
    EXPECT_EQ(count(CRect(500, 0, 748, 75), black), 0);
}

TEST(CanvasPainting, TheSelectedObjectAloneHasAFrameAndHandles)
{
    CDravixDoc doc;
    for (const int id : { 1, 2 }) {
        MsgObject box;
        box.id = id;
        box.type = OBJ_RECTANGLE;
        box.tracker.m_rect = CRect(600 * id, 60, 600 * id + 400, 260);
        doc.AddMsgObject(box);
        doc.AddDrawInfo({ id, 1, 0 });
    }
    doc.SetSelectedId(2);
    const Picture picture(doc, 2.0);
    // Object 2 is at pixels (600, 30, 800, 130): the frame lies one pixel outside it, the
    // handles inside, 6 pixels square, at the corners and the middles of the sides.
    EXPECT_EQ(picture.At(599, 80 + 1), kBlack);
    EXPECT_EQ(picture.At(800, 80 + 1), kBlack);
    EXPECT_EQ(picture.At(700 + 1, 29), kBlack);
    EXPECT_EQ(picture.At(603, 33), kBlack);
    EXPECT_EQ(picture.At(605, 35), kWhite);
    EXPECT_EQ(picture.At(796, 126), kBlack);
    EXPECT_EQ(picture.At(700, 33), kBlack);
    EXPECT_EQ(picture.At(603, 80), kBlack);
    // Object 1 at (300, 30, 500, 130) has neither.
    EXPECT_EQ(picture.At(299, 80 + 1), kStripColor);
    EXPECT_EQ(picture.At(303, 33), kWhite);
}

// The window's picture holds only what the window shows, drawn where the full canvas has it:
// objects cut by the window's edges, wide pens reaching in from outside it (a vertical line's too), the selection frame,
// the guide grid; past the strip's end, 3,000 units beyond the farthest object, it is white.
TEST(CanvasPainting, PartShownInTheWindowIsThatPartOfTheWholeCanvas)
{
    CDravixDoc doc;
    const struct {
        int type;
        CRect rect;
        int pen;
    } shapes[] = {
        { OBJ_RECTANGLE, CRect(1900, 20, 2500, 200), 3 },
        { OBJ_LINE, CRect(2300, 290, 1500, 10), 1 },
        { OBJ_ELLIPSE, CRect(6100, 40, 6300, 250), 5 },
        { OBJ_RECTANGLE, CRect(3000, 100, 3360, 300), 16 },
        { OBJ_LINE, CRect(11800, 0, 11990, 300), 2 },
        { OBJ_LINE, CRect(1773, 30, 1773, 280), 9 },
    };
    int id = 1;
    for (const auto& shape : shapes) {
        MsgObject object;
        object.id = id;
        object.type = shape.type;
        object.tracker.m_rect = shape.rect;
        doc.AddMsgObject(object);
        doc.AddDrawInfo({ id++, shape.pen, 0 });
    }
    doc.SetSelectedId(1);

    const struct {
        double scale;
        int stripWidth;
    } cases[] = { { 1.0, 14990 }, { 2.0, 7495 }, { 6.0, 6000 } };
    for (const auto& [scale, stripWidth] : cases) {
        const Picture whole(doc, scale, 15700);
        for (const int scroll : { 0, 1000, 1777, 5500, 11500, 14600 }) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", scroll " << scroll);
            CDC part;
            PaintCanvasPart(part, CRect(scroll, 0, scroll + 700, 400), kWhite, doc, scale, CanvasClock(), 6);
            WhiteCanvas window(700, 400);
            window.dc.BitBlt(0, 0, 700, 400, &part, scroll, 0, SRCCOPY);
            int differing = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 700; ++x)
                    differing += window.dc.GetPixel(x, y) != (scroll + x < stripWidth ? whole.At(scroll + x, y) : kWhite);
            EXPECT_EQ(differing, 0);
        }
    }
}
