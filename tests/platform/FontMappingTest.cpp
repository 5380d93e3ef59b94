#include "CDC.h"
#include "FontMapping.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

LOGFONTW Arial(int height, int width = 0)
{
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = FW_NORMAL;
    lf.SetFaceName(QStringLiteral("Arial"));
    return lf;
}

CSize Extent(const LOGFONTW& lf, const QString& text)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFontIndirectW(&lf);
    dc.SelectObject(font);
    return dc.GetTextExtent(text);
}

TEST(FontMapping, ArialResolvesToAFaceWithArialsMetrics)
{
    const MappedFont mapped = MapLogFont(Arial(-100));
    EXPECT_EQ(QFontInfo(mapped.font).family(), QStringLiteral("Liberation Sans"));
    // Arial's digits advance 1139/2048 em.
    EXPECT_NEAR(Extent(Arial(-100), QStringLiteral("0123456789")).cx, 556, 2);
}

TEST(FontMapping, PositiveHeightIsTheCellNegativeTheEm)
{
    const MappedFont cell = MapLogFont(Arial(150));
    EXPECT_EQ(cell.CellHeight(), 150);
    // Arial's cell is 2288/2048 em, so a 150-pixel cell has a 134-pixel em.
    EXPECT_EQ(cell.font.pixelSize(), 134);
    EXPECT_EQ(Extent(Arial(150), QStringLiteral("0")).cy, 150);

    const MappedFont em = MapLogFont(Arial(-134));
    EXPECT_EQ(em.font.pixelSize(), 134);
    EXPECT_NEAR(em.CellHeight(), 150, 1);
}

TEST(FontMapping, WidthIsTheAverageCharacterWidth)
{
    // At an em of 100 pixels Arial's average width is 904/2048 em = 44.1 pixels.
    const int natural = Extent(Arial(-100), QStringLiteral("0123456789")).cx;
    EXPECT_NEAR(Extent(Arial(-100, 44), QStringLiteral("0123456789")).cx, natural, natural / 100);
    EXPECT_NEAR(Extent(Arial(-100, 22), QStringLiteral("0123456789")).cx, natural / 2, natural / 100);
    EXPECT_NEAR(Extent(Arial(-100, 88), QStringLiteral("0123456789")).cx, natural * 2, natural / 50);
}

TEST(FontMapping, StyleCarriesOver)
{
    LOGFONTW lf = Arial(40);
    lf.lfWeight = 800;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    const QFont font = MapLogFont(lf).font;
    EXPECT_EQ(font.weight(), 800);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(MapLogFont(Arial(40)).font.weight(), QFont::Normal);
}

TEST(FontMapping, HostileHeightsStayBounded)
{
    EXPECT_LE(MapLogFont(Arial(-2000000000)).font.pixelSize(), 4096);
    EXPECT_LE(MapLogFont(Arial(2000000000)).font.pixelSize(), 4096);
    EXPECT_GT(MapLogFont(Arial(0)).CellHeight(), 0);
}

} // namespace
