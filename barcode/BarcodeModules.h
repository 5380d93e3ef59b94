#pragma once

#include "_VRX_BARCODE_INFO.h"

#include <cstdint>

// A barcode prints as columns of the printer, each 4 units of the message wide. Its bars and
// spaces print evenly only when every module, the step that each of its elements is a whole
// number of, takes the same whole number of columns; a box of any other width gives some
// elements a column more than others, and readers fail on them.

constexpr int kUnitsPerPrinterColumn = 4;

// Dots of a module in the bar row of the symbology: 4 for the module symbologies, and for the
// wide/narrow ones the largest step that both element widths are whole numbers of (Code 39:
// 6 and 18 dots, so 6; Codabar and ITF-14: 6 and 15, so 3). 0 for a symbology that makes no
// symbol.
int DotsPerModule(std::int32_t symbology);

// Modules of the symbol of a rendered record, quiet zones included (its width in dots over the
// dots of a module); 0 when it has none.
int BarcodeModuleCount(const _VRX_BARCODE_INFO& rendered);

// Width in units of a box that prints each module of the rendered record's symbol as `columns`
// printer columns (at least 1); 0 when the symbol has no modules.
int BarcodeBoxWidth(const _VRX_BARCODE_INFO& rendered, int columns);

// The whole number of printer columns per module, at least 1, of the box width nearest to
// `width` units.
int ColumnsPerModule(const _VRX_BARCODE_INFO& rendered, int width);
