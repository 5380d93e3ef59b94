#pragma once

#include "CDravixDoc.h"

#include <QString>

// The reference message of the benchmarks: 6,000 units long, 60 objects of every kind (texts,
// counters, date parts, a date/time group, barcodes, a picture from `image`, lines, rectangles
// and ellipses), on alternating print lines.
constexpr int kReferenceObjects = 60;

void FillReferenceMessage(CDravixDoc& doc, const QString& image);
