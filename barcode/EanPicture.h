#pragma once

#include "BarcodePicture.h"

#include <QString>

#include <span>

// What EAN-13 and EAN-8 share: the digits taken from a data text and the picture made from the
// modules, 4 dots per module, with the digits at fixed columns and the guards reaching into the
// text rows.
constexpr int kEanDotsPerModule = 4;

// Modules of one guard pattern, first and last inclusive.
struct EanGuard
{
    int firstModule = 0;
    int lastModule = 0;
};

// Fills `digits` from the digit characters of the data text in order; characters that are not
// '0' to '9' have no code and are left out, digits beyond the count are ignored and missing ones
// are 0.
void TakeEanDigits(const QString& data, std::span<int> digits);

// The digits as text, one character each.
QString EanDigitsText(std::span<const int> digits);

// The picture of the modules with `textHeight` text rows: when `showText`, each digit's glyph
// cell at its column (cut at the right edge), then the guard modules over the first
// textHeight / 2 rows whether or not the text is shown.
BarcodePicture MakeEanPicture(std::span<const int> modules, std::span<const int> digits,
    std::span<const int> digitColumns, std::span<const EanGuard> guards, int textHeight, bool showText);
