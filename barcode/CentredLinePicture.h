#pragma once

#include "BarcodePicture.h"
#include "HumanReadableLine.h"
#include "TextFilePicture.h"

#include <QString>

#include <vector>

// A human-readable line of characters at a fixed pitch, centred under the bars.
struct CentredLine
{
    QString characters;
    // Dots from one character's column to the next.
    int pitch = 0;
    // Only the left half of the last character's cell is printed.
    bool halfLastCell = false;
};

// The picture of a symbology that centres its human-readable line under its bars: `bars` as the
// bar row, then `textHeight` text rows. When the line is wider than the bars the operator is told
// `tooWideMessage`, `showText` is cleared and the text rows stay blank; otherwise, with `showText`
// set, the characters are placed, drawn in "Arial" when `drawText`, and answered with their columns.
std::vector<PlacedCharacter> MakeCentredLinePicture(BarcodePicture& picture, std::vector<std::uint8_t> bars,
    const CentredLine& line, int textHeight, int& showText, bool drawText,
    const QString& tooWideMessage = TextTooWideMessage());
