/*
 * Checks how a Windows font description becomes a Qt font: which installed family a face name
 * resolves to, how height, width and style carry over, and how family names are listed. Arial
 * builds the description, and Extent measures text through a memory device context with the mapped
 * font selected, as drawing code would.
 */
#include "CDC.h"
#include "FontFamilies.h"
#include "FontMapping.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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
    // Besides the family, the ten digits at an em of 100 must span 10 × 1139 / 2048 × 100 ≈ 556
    // pixels.
    EXPECT_EQ(QFontInfo(mapped.font).family(), QStringLiteral("Liberation Sans"));
    // Arial's digits advance 1139/2048 em.
    EXPECT_NEAR(Extent(Arial(-100), QStringLiteral("0123456789")).cx, 556, 2);
}

TEST(FontMapping, SongFaceResolvesToTheMingFaceAndDrawsChineseGlyphs)
{
    // Two characters drawn as the same picture are the box of a missing glyph.
    const auto picture = [](const LOGFONTW& lf, const QString& text) {
        // Draws the text at the top left of a white 64 × 64 bitmap and returns its pixels row by
        // row.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 64, 64);
        dc.SelectObject(bitmap);
        dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
        CFont font;
        font.CreateFontIndirectW(&lf);
        dc.SelectObject(font);
        dc.TextOutW(0, 0, text);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    // The face is found by its Chinese name and by its Latin name in either case.
    for (const char16_t* face : { u"宋体", u"SimSun", u"simsun" }) {
        LOGFONTW lf = Arial(-40);
        lf.SetFaceName(QString::fromUtf16(face));
        SCOPED_TRACE(lf.FaceName().toStdString());
        EXPECT_EQ(QFontInfo(MapLogFont(lf).font).family(), QStringLiteral("AR PL UMing CN"));
        EXPECT_NE(picture(lf, QStringLiteral("中")), picture(lf, QStringLiteral("文")));
    }
    // A Latin face falls back to a Chinese face for Chinese text.
    EXPECT_NE(picture(Arial(-40), QStringLiteral("中")), picture(Arial(-40), QStringLiteral("文")));
}

TEST(FontMapping, WindowsFacesAreListedUnderTheirOwnNamesAndDrawnByTheirStandIns)
{
    const std::vector<QString> listed = InstalledFontFaces();
    const std::pair<const char16_t*, const char*> standIns[] = {
        { u"Arial", "Liberation Sans" },
        { u"Times New Roman", "Liberation Serif" },
        { u"Courier New", "Liberation Mono" },
        { u"宋体", "AR PL UMing CN" },
    };
    for (const auto& [face, family] : standIns) {
        LOGFONTW lf = Arial(-40);
        lf.SetFaceName(QString::fromUtf16(face));
        SCOPED_TRACE(lf.FaceName().toStdString());
        EXPECT_TRUE(IsFontFaceInstalled(lf.FaceName()));
        // Each Windows face counts as installed and is listed exactly once under its own name,
        // while drawing uses the family paired with it; Tahoma has no such pair.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), lf.FaceName()), 1);
        EXPECT_EQ(QFontInfo(MapLogFont(lf).font).family(), QString::fromLatin1(family));
    }
    EXPECT_FALSE(IsFontFaceInstalled(QStringLiteral("Tahoma")));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Tahoma")), 0);
}

TEST(FontMapping, EachInstalledFamilyIsListedOnceUnderItsPlainName)
{
    const std::pair<const char*, const char*> names[] = {
        { "C059 [urw]", "C059" },
        { "D050000L [URW ]", "D050000L" },
        { "Liberation Sans", "Liberation Sans" },
        { "Odd [Name] Sans", "Odd [Name] Sans" },
    };
    // Only a bracketed tag at the end of a name is dropped, with the space before it; brackets
    // inside the name stay.
    for (const auto& [family, plain] : names)
        EXPECT_EQ(PlainFamilyName(QString::fromLatin1(family)), QString::fromLatin1(plain));

    const std::vector<QString> listed = InstalledFontFaces();
    for (const QString& family : QFontDatabase::families()) {
        SCOPED_TRACE(family.toStdString());
        const QString plain = PlainFamilyName(family);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), plain), 1);
        // A family whose name lost a tag must not also be listed raw.
        EXPECT_TRUE(plain == family || std::count(listed.begin(), listed.end(), family) == 0);
    }
}

TEST(FontMapping, PositiveHeightIsTheCellNegativeTheEm)
{
    const MappedFont cell = MapLogFont(Arial(150));
    EXPECT_EQ(cell.CellHeight(), 150);
    // Arial's cell is 2288/2048 em, so a 150-pixel cell has a 134-pixel em.
    EXPECT_EQ(cell.font.pixelSize(), 134);
    // A single character measures the full 150-pixel cell, not the 134-pixel em.
    EXPECT_EQ(Extent(Arial(150), QStringLiteral("0")).cy, 150);

    const MappedFont em = MapLogFont(Arial(-134));
    EXPECT_EQ(em.font.pixelSize(), 134);
    // A negative height sets the em directly; the cell comes back as 134 × 2288 / 2048 ≈ 149.7,
    // within 1 of 150.
    EXPECT_NEAR(em.CellHeight(), 150, 1);
}

TEST(FontMapping, WidthIsTheAverageCharacterWidth)
{
    // At an em of 100 pixels Arial's average width is 904/2048 em = 44.1 pixels.
    const int natural = Extent(Arial(-100), QStringLiteral("0123456789")).cx;
    // A width of 44 is the natural 44.1 rounded, so the digits stay within 1 %; 22 halves and 88
    // doubles them, the wider case allowed 2 %.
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
    // The weight keeps its number, 800, and the helper's FW_NORMAL maps to QFont::Normal.
    EXPECT_EQ(font.weight(), 800);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(MapLogFont(Arial(40)).font.weight(), QFont::Normal);
}

TEST(FontMapping, HostileHeightsStayBounded)
{
    // Heights near the int limit in either sign are capped at 4096 pixels, and a height of 0 still
    // gives a positive cell.
    EXPECT_LE(MapLogFont(Arial(-2000000000)).font.pixelSize(), 4096);
    EXPECT_LE(MapLogFont(Arial(2000000000)).font.pixelSize(), 4096);
    EXPECT_GT(MapLogFont(Arial(0)).CellHeight(), 0);
}

} // namespace
