/*
 * Keeps a barcode box a whole number of columns per module wide. Refit, Snap and Step each work
 * out a column count. SetColumns turns that count into a right edge through BarcodeBoxWidth, and
 * Snap with keepRight moves the left edge instead.
 */
#include "BarcodeBox.h"

#include "BarcodeModules.h"
#include "MessageLineFormat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace BarcodeBox {

namespace {

// Puts the box's right edge `columns` columns a module from its left; a symbol without modules
// leaves it alone.
void SetColumns(CRect& box, const _VRX_BARCODE_INFO& rendered, int columns)
{
    if (BarcodeModuleCount(rendered) == 0) return;
    // The sum is taken in 64 bits, so a left edge near int's top cannot overflow before the clamp.
    box.right = static_cast<int>(std::min<std::int64_t>(
        std::int64_t { box.left } + BarcodeBoxWidth(rendered, columns), std::numeric_limits<int>::max()));
}

} // namespace

bool Refit(MsgObject& barcode, const _VRX_BARCODE_INFO& before, const _VRX_BARCODE_INFO& after)
{
    // Only a changed symbol refits; other record edits keep the stored width.
    if (after.data == before.data && after.symbology == before.symbology && after.showText == before.showText)
        return true;
    const int smallest = BarcodeBoxWidth(after, 1);
    if (smallest == 0) return true;
    MsgObject refitted = barcode;
    CRect& box = refitted.tracker.m_rect;
    const std::int64_t room = Fields::Right.Highest() - std::int64_t { box.left };
    // Uses the old symbol's columns per module, capped by how many one-column widths fit between
    // the left edge and the highest right edge the line stores.
    const std::int64_t fitting = std::min<std::int64_t>(ColumnsPerModule(before, box.Width()), room / smallest);
    if (fitting < 1) return false;
    SetColumns(box, after, static_cast<int>(fitting));
    // Works on a copy, so the barcode is untouched when the line cannot hold the new rectangle.
    if (!LineHoldsRect(refitted)) return false;
    barcode = refitted;
    return true;
}

bool Snap(CRect& box, const _VRX_BARCODE_INFO& rendered, bool keepRight)
{
    const int smallest = BarcodeBoxWidth(rendered, 1);
    if (smallest == 0) return true;
    int columns = ColumnsPerModule(rendered, box.Width());
    if (keepRight) {
        columns = std::min(columns, box.right / smallest);
        if (columns < 1) return false;
        box.left = box.right - BarcodeBoxWidth(rendered, columns);
        return true;
    }
    SetColumns(box, rendered, columns);
    return true;
}

void Step(CRect& box, const _VRX_BARCODE_INFO& rendered, int step)
{
    const int smallest = BarcodeBoxWidth(rendered, 1);
    if (smallest == 0) return;
    // The whole sizes next to the box's width, which need not be a whole size itself.
    const int width = std::max(box.Width(), 0);
    // For example, width 100 and smallest 40 give below = 99 / 40 = 2 columns, and a step up gives
    // 100 / 40 + 1 = 3.
    const int below = (width - 1) / smallest;
    SetColumns(box, rendered, step > 0 ? width / smallest + 1 : std::max(below, 1));
}

} // namespace BarcodeBox
