#include "CanvasGeometry.h"

#include <gtest/gtest.h>

using namespace CanvasGeometry;

TEST(CanvasGeometry, UnitsToScreenTruncatesTowardZero)
{
    const struct {
        CRect units;
        double scale;
        CRect pixels;
    } cases[] = {
        { { 0, 150, 400, 300 }, 2.0, { 0, 75, 200, 150 } },
        { { 5, 7, 11, 13 }, 2.0, { 2, 3, 5, 6 } },
        { { -5, -7, 11, 13 }, 3.0, { -1, -2, 3, 4 } },
        { { 0, 0, 600, 304 }, 6.0, { 0, 0, 100, 50 } },
        { { 1, 2, 3, 4 }, 0.001, { 1, 2, 3, 4 } },
    };
    for (const auto& c : cases) {
        CRect rect = c.units;
        UnitsToScreen(rect, c.scale);
        EXPECT_EQ(rect, c.pixels) << c.scale;
    }
}

TEST(CanvasGeometry, MousePositionToUnitsInvertsThePainting)
{
    EXPECT_EQ(ScreenToUnits({ 130, 80 }, { 0, 0 }, 2.0), CPoint(200, 100));
    EXPECT_EQ(ScreenToUnits({ 130, 80 }, { 50, 0 }, 2.0), CPoint(300, 100));
    EXPECT_EQ(ScreenToUnits({ 130, 80 }, { 50, 20 }, 1.0), CPoint(150, 70));
    // Over the ruler bands the units are negative.
    EXPECT_EQ(ScreenToUnits({ 10, 0 }, { 0, 0 }, 2.0), CPoint(-40, -60));
    CRect rect(200, 100, 200, 100);
    UnitsToScreen(rect, 2.0);
    AddRulerOffset(rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(130, 80));
}

TEST(CanvasGeometry, StripAndGuideGridAtEachScale)
{
    EXPECT_EQ(StripPixels(1.0, 0), CRect(0, 0, 6000, 304));
    EXPECT_EQ(StripPixels(2.0, 0), CRect(0, 0, 6000, 152));
    EXPECT_EQ(StripPixels(6.0, 0), CRect(0, 0, 6000, 50));
    // The scroll ranges hold the ruler bands and the whole strip.
    EXPECT_EQ(ScrollExtent(1.0, 0), CSize(6030, 334));
    EXPECT_EQ(ScrollExtent(3.0, 0), CSize(6030, 131));
    EXPECT_EQ(GuideRows(50), (std::vector<int> { 0, 4, 16, 28, 40, 50 }));
    EXPECT_EQ(GuideRows(52), (std::vector<int> { 0, 4, 16, 28, 40, 52, 52 }));
    const auto columns = GuideColumns(0, 6000);
    EXPECT_EQ(columns.size(), 500u);
    EXPECT_EQ(columns.back(), 5988);
    // Only the columns of a window's part, still on the grid of the whole strip.
    EXPECT_EQ(GuideColumns(13, 48), (std::vector<int> { 24, 36 }));
    EXPECT_EQ(GuideColumns(-20, 12), (std::vector<int> { 0 }));
}

// The strip covers the message and 3,000 units past its rightmost object, and fills at least
// the 6,000 pixels of a short message.
TEST(CanvasGeometry, TheStripReachesPastTheMessageAtEveryScale)
{
    const struct {
        double scale;
        int messageRight;
        int width;
    } cases[] = {
        { 1.0, 2999, 6000 },
        { 1.0, 3001, 6001 },
        { 1.0, 8480, 11480 },
        { 2.0, 8480, 6000 },
        { 1.0, 30000, 33000 },
        { 2.0, 30000, 16500 },
        { 6.0, 30000, 6000 },
        { 2.0, 99999, 51499 },
        { 6.0, 99999, 17166 },
        { 1.0, -500, 6000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", message to " << c.messageRight);
        EXPECT_EQ(StripPixels(c.scale, c.messageRight).Width(), c.width);
        EXPECT_EQ(ScrollExtent(c.scale, c.messageRight).cx, 30 + c.width);
    }
}

TEST(CanvasGeometry, TheMessageReachesAsFarAsAnyObjectOrMember)
{
    const auto object = [](CRect rect) {
        MsgObject o;
        o.tracker.m_rect = rect;
        return o;
    };
    EXPECT_EQ(MessageRight({}), 0);
    EXPECT_EQ(MessageRight({ object({ -90, 0, -10, 150 }) }), 0);
    // A line dragged leftwards keeps its far end in its left.
    const MsgObject root = object({ 0, 0, 0, 0 });
    EXPECT_EQ(MessageRight({ root, object({ 9000, 0, 100, 300 }), object({ 500, 0, 700, 150 }) }), 9000);
    MsgObject group = object({ 1000, 0, 2000, 300 });
    group.members = { object({ 1000, 0, 1500, 300 }), object({ 1500, 0, 2600, 300 }) };
    EXPECT_EQ(MessageRight({ group }), 2600);
    // Endless nudging or a hand-edited file: held where the pixels cannot overflow.
    EXPECT_EQ(MessageRight({ object({ 0, 0, 2'000'000'000, 150 }) }), kFarthestUnit);
    EXPECT_GT(ScrollExtent(1.0, kFarthestUnit).cx, kFarthestUnit);
}
