#pragma once

#include "_VRX_BARCODE_INFO.h"

// Rows of a barcode record given to its human-readable line: always the last ones, shown or not.
constexpr int kBarcodeTextRows = 24;

// Renders a barcode record into its rows of dots. The caller sets `height` (the number of rows)
// first; the record gets `width` and new `rows` of height x width dots. The symbology is run with
// the record's data, text height and show-text flag; an unknown symbology gives width 0. The bars
// fill the rows above the last 24, which take the human-readable line; ITF-14 bars are framed by
// bearer bars. A record too low for the layout is cut, never overrun.
void RenderBarcodeDots(_VRX_BARCODE_INFO* record);
