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
    EXPECT_EQ(StripPixels(1.0), CRect(0, 0, 6000, 304));
    EXPECT_EQ(StripPixels(2.0), CRect(0, 0, 6000, 152));
    EXPECT_EQ(StripPixels(6.0), CRect(0, 0, 6000, 50));
    // The scroll ranges hold the ruler bands and the whole strip.
    EXPECT_EQ(ScrollExtent(1.0), CSize(6030, 334));
    EXPECT_EQ(ScrollExtent(3.0), CSize(6030, 131));
    EXPECT_EQ(GuideRows(50), (std::vector<int> { 0, 4, 16, 28, 40, 50 }));
    EXPECT_EQ(GuideRows(52), (std::vector<int> { 0, 4, 16, 28, 40, 52, 52 }));
    const auto columns = GuideColumns(6000);
    EXPECT_EQ(columns.size(), 500u);
    EXPECT_EQ(columns.back(), 5988);
}
