#pragma once

#include "CRect.h"
#include "MsgObject.h"
#include "_VRX_BARCODE_INFO.h"

// The box of a barcode on the canvas is kept as wide as a whole number of printer columns for
// each module of its symbol, so that the printer gives every bar and space its full width: when
// its symbol changes, when it is resized and when it is widened or narrowed. A box that no such
// change touches keeps its width, as a stored file gave it.
namespace BarcodeBox {

// After an edit of the record (`before` and `after` rendered): when the symbol changed (data,
// symbology or show-text setting), the barcode's box keeps its left edge and prints each module
// of the new symbol with as many columns as it printed each module of the old one, or with as
// many fewer as keep the box within what its line of "1.VRX" stores. False, leaving the box
// alone, when not even one column a module fits there.
bool Refit(MsgObject& barcode, const _VRX_BARCODE_INFO& before, const _VRX_BARCODE_INFO& after);

// After the operator stretched the box: its width snaps to the nearest whole size, at least
// the smallest. The box stays at its left edge, or at its right edge when `keepRight` (the left
// edge was dragged), where it holds no more columns than fit between the strip's origin and
// that edge. False, leaving the box alone, when not even the smallest size fits there.
bool Snap(CRect& box, const _VRX_BARCODE_INFO& rendered, bool keepRight);

// One whole size wider (`step` 1) or narrower (-1, never below the smallest), at its left edge.
void Step(CRect& box, const _VRX_BARCODE_INFO& rendered, int step);

} // namespace BarcodeBox
