/*
 * Sizes a barcode box so that each module takes a whole number of printer columns. DotsPerModule
 * gives the module for a symbology, and BarcodeModuleCount divides the rendered width by it.
 * BarcodeBoxWidth turns columns per module into a box width in units, and ColumnsPerModule turns a
 * width back into columns.
 */
#include "BarcodeModules.h"

#include "BarcodeSymbology.h"
#include "C39Code.h"
#include "CCodaBarCode.h"
#include "CITF14Code.h"
#include "Code128Symbol.h"
#include "EanPicture.h"

#include <algorithm>
#include <limits>
#include <numeric>

int DotsPerModule(std::int32_t symbology)
{
    switch (symbology) {
    case SYMBOLOGY_EAN8:
    case SYMBOLOGY_EAN13:
        return kEanDotsPerModule;
    case SYMBOLOGY_EAN128:
    case SYMBOLOGY_CODE128:
        return Code128Symbol::kDotsPerModule;
    case SYMBOLOGY_CODABAR:
        return std::gcd(CCodaBarCode::kNarrowDots, CCodaBarCode::kWideDots);
    case SYMBOLOGY_CODE39:
        return std::gcd(C39Code::kNarrowDots, C39Code::kWideDots);
    case SYMBOLOGY_ITF14:
        return std::gcd(CITF14Code::kNarrowDots, CITF14Code::kWideDots);
    default:
        return 0;
    }
}

int BarcodeModuleCount(const _VRX_BARCODE_INFO& rendered)
{
    const int dots = DotsPerModule(rendered.symbology);
    // A negative width counts as 0; a Code 39 picture 600 dots wide has 600 / 6 = 100 modules.
    return dots > 0 ? std::max(rendered.width, 0) / dots : 0;
}

namespace {

// Units of one column per module.
std::int64_t SmallestBoxWidth(const _VRX_BARCODE_INFO& rendered)
{
    return std::int64_t { kUnitsPerPrinterColumn } * BarcodeModuleCount(rendered);
}

} // namespace

int BarcodeBoxWidth(const _VRX_BARCODE_INFO& rendered, int columns)
{
    // Done in 64 bits so that modules times columns cannot overflow before it is capped at the int
    // maximum.
    const std::int64_t width = SmallestBoxWidth(rendered) * std::max(columns, 1);
    return static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
}

int ColumnsPerModule(const _VRX_BARCODE_INFO& rendered, int width)
{
    const std::int64_t smallest = SmallestBoxWidth(rendered);
    // A symbol with no modules answers 1, the least allowed, instead of dividing by zero.
    if (smallest == 0) return 1;
    // Rounds to the nearest: with 100 modules the smallest box is 400 units, so width 1000 gives
    // (1000 + 200) / 400 = 3.
    const std::int64_t nearest = (std::int64_t { width } + smallest / 2) / smallest;
    return static_cast<int>(std::clamp<std::int64_t>(nearest, 1, std::numeric_limits<int>::max()));
}
