#include "CRulerWnd.h"
#include "RulerTicks.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Positions(const std::vector<RulerTick>& ticks, bool vertical)
{
    std::vector<int> positions;
    for (const RulerTick& tick : ticks)
        positions.push_back(vertical ? tick.from.y : tick.from.x);
    return positions;
}

} // namespace

TEST(RulerTicks, HorizontalRulerOfAThousandPixelCanvas)
{
    const CRect client(0, 0, 1000, 30);
    const auto ticks = RulerTickLines(RWS_HORIZONTAL | RWS_TICKS_BOTTOM_RIGHT, client, 1000, 12, 0);
    const auto positions = Positions(ticks, false);
    ASSERT_EQ(positions.size(), 82u);
    EXPECT_EQ(positions.front(), 28);
    EXPECT_EQ(positions[1], 40);
    EXPECT_EQ(positions.back(), 1000);
    // Long ticks at 28, 148, 268, ...; medium at 88, 208, ...; the rest short. All end 2 above the bottom.
    for (const RulerTick& tick : ticks) {
        const int place = (tick.from.x - 28) / 12 % 10;
        const int expectedTop = place == 0 ? 15 : place == 5 ? 20 : 24;
        EXPECT_EQ(tick.from.y, expectedTop) << tick.from.x;
        EXPECT_EQ(tick.to, CPoint(tick.from.x, 28));
    }
}

TEST(RulerTicks, VerticalRulerStartsAtItsTopEdge)
{
    const auto ticks = RulerTickLines(RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT, CRect(0, 0, 30, 100), 100, 12, 0);
    EXPECT_EQ(Positions(ticks, true), (std::vector<int> { 0, 12, 24, 36, 48, 60, 72, 84, 96 }));
    EXPECT_EQ(ticks[0], (RulerTick { { 15, 0 }, { 28, 0 } }));
    EXPECT_EQ(ticks[5], (RulerTick { { 20, 60 }, { 28, 60 } }));
    EXPECT_EQ(ticks[1], (RulerTick { { 24, 12 }, { 28, 12 } }));
}

TEST(RulerTicks, TicksAgainstTheNearEdgeAndTheTickCountLimit)
{
    const auto horizontal = RulerTickLines(RWS_HORIZONTAL | RWS_TICKS_TOP_LEFT, CRect(0, 0, 1000, 30), 2, 12, 0);
    EXPECT_EQ(horizontal,
        (std::vector<RulerTick> { { { 28, 1 }, { 28, 9 } }, { { 40, 1 }, { 40, 4 } }, { { 52, 1 }, { 52, 4 } } }));
    const auto vertical = RulerTickLines(RWS_VERTICAL | RWS_TICKS_TOP_LEFT, CRect(0, 0, 30, 1000), 0, 12, 0);
    EXPECT_EQ(vertical, (std::vector<RulerTick> { { { 2, 0 }, { 15, 0 } } }));
    // The far edge wins when both are asked for.
    EXPECT_EQ(RulerTickLines(RWS_VERTICAL | RWS_TICKS_TOP_LEFT | RWS_TICKS_BOTTOM_RIGHT, CRect(0, 0, 30, 10), 5, 12, 0),
        (std::vector<RulerTick> { { { 15, 0 }, { 28, 0 } } }));
}

TEST(RulerTicks, TicksMoveBackWithTheScrolledCanvasAndKeepTheirRunsOfTen)
{
    // 100 pixels scrolled: tick 9 (short) lands at 28 + 108 - 100 = 36, tick 10 (long) at 48.
    const auto horizontal = RulerTickLines(RWS_HORIZONTAL | RWS_TICKS_BOTTOM_RIGHT, CRect(0, 0, 100, 30), 1000, 12, 100);
    EXPECT_EQ(Positions(horizontal, false), (std::vector<int> { 36, 48, 60, 72, 84, 96 }));
    EXPECT_EQ(horizontal[0].from.y, 24);
    EXPECT_EQ(horizontal[1].from.y, 15);
    // The vertical ruler's ticks start again at its top edge when the shift is a whole step.
    const auto vertical = RulerTickLines(RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT, CRect(0, 0, 30, 40), 1000, 12, 60);
    EXPECT_EQ(Positions(vertical, true), (std::vector<int> { 0, 12, 24, 36 }));
    EXPECT_EQ(vertical[0].from.x, 20);
    // The tick count still ends the ruler: ticks 0 to 10 only.
    EXPECT_EQ(RulerTickLines(RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT, CRect(0, 0, 30, 400), 10, 12, 60).size(), 6u);
}

TEST(RulerWindow, PaintsItsBackgroundAndTicks)
{
    CRulerWnd ruler;
    ASSERT_TRUE(ruler.Create(0, CRect(0, 0, 200, 30), nullptr, 1100));
    ruler.SetBackColor(RGB(215, 215, 215));
    ruler.SetStyle(RWS_HORIZONTAL | RWS_TICKS_BOTTOM_RIGHT);
    ruler.SetTickCount(200);
    const WindowImage image(ruler);
    EXPECT_EQ(image.GetPixel(27, 20), RGB(215, 215, 215));
    // A long tick at 28 from y 15, a short one at 40 from y 24; the end point is not set.
    EXPECT_EQ(image.GetPixel(28, 15), RGB(0, 0, 0));
    EXPECT_EQ(image.GetPixel(28, 27), RGB(0, 0, 0));
    EXPECT_EQ(image.GetPixel(28, 28), RGB(215, 215, 215));
    EXPECT_EQ(image.GetPixel(40, 23), RGB(215, 215, 215));
    EXPECT_EQ(image.GetPixel(40, 24), RGB(0, 0, 0));
}
