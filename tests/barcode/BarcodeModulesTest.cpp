#include "BarcodeModules.h"
#include "BarcodeSymbology.h"
#include "SymbolPictures.h"

#include <gtest/gtest.h>

namespace {

struct SmallestBox
{
    std::int32_t symbology;
    const char* data;
    int modules;
    int width;
};

void PrintTo(const SmallestBox& c, std::ostream* os)
{
    *os << c.symbology << " \"" << c.data << '"';
}

class BarcodeModules : public testing::TestWithParam<SmallestBox>
{
};

// Modules worked out from the symbols' widths in dots: 4 dots a module for the module
// symbologies, 6 for Code 39 (narrow 6, wide 18), 3 for Codabar and ITF-14 (narrow 6, wide 15).
TEST_P(BarcodeModules, TheSmallestBoxPrintsOneColumnAModule)
{
    const SmallestBox& c = GetParam();
    const _VRX_BARCODE_INFO record = Rendered(c.symbology, QString::fromLatin1(c.data));
    EXPECT_EQ(BarcodeModuleCount(record), c.modules);
    EXPECT_EQ(BarcodeBoxWidth(record, 1), c.width);
    EXPECT_EQ(BarcodeBoxWidth(record, 3), 3 * c.width);
}

INSTANTIATE_TEST_SUITE_P(Table, BarcodeModules,
    testing::Values(SmallestBox { SYMBOLOGY_EAN13, "123", 113, 452 }, // 452 dots
        SmallestBox { SYMBOLOGY_EAN8, "123", 81, 324 }, // 324 dots
        SmallestBox { SYMBOLOGY_CODE128, "123", 88, 352 }, // 352 dots
        SmallestBox { SYMBOLOGY_EAN128, "123", 99, 396 }, // 396 dots
        SmallestBox { SYMBOLOGY_CODE39, "123", 100, 400 }, // 600 dots
        SmallestBox { SYMBOLOGY_CODABAR, "A40156B", 200, 800 }, // 120 + 75 + 5 x 66 + 75 = 600 dots
        SmallestBox { SYMBOLOGY_ITF14, "123", 281, 1124 }, // 171 + 48 x 14 = 843 dots
        SmallestBox { 7, "123", 0, 0 }));

TEST(BarcodeModules, ColumnsAModuleAreTheNearestWholeNumberAndAtLeastOne)
{
    const _VRX_BARCODE_INFO record = Rendered(SYMBOLOGY_CODE128, QStringLiteral("123"));
    const struct
    {
        int width;
        int columns;
    } cases[] = { { -100, 1 }, { 0, 1 }, { 352, 1 }, { 527, 1 }, { 528, 2 }, { 704, 2 }, { 1100, 3 } };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnsPerModule(record, c.width), c.columns) << c.width;
    // A symbology that makes no symbol has no modules to fit.
    EXPECT_EQ(ColumnsPerModule(Rendered(7, QStringLiteral("123")), 500), 1);
}

} // namespace
