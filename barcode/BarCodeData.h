#pragma once

#include <QString>

// Parameters in and the picture out of a symbology class.
//
// The pixel string is the one picture format of every class: first the bar row of `width`
// characters, one per dot column ('1' bar, '0' space, quiet zones included), then `textHeight`
// text rows of `width` characters each, top row first ('1' ink of the human-readable line). The
// text rows are written even when no text is shown, so the string is width * (textHeight + 1)
// characters long.
struct BarCodeData
{
    QString reserved1;
    QString reserved2;
    QString data;      // in: the data text
    QString pixels;    // out: the pixel string
    QString startStop; // in: Codabar start/stop selector, "0" or "1"
    int width = 0;      // out: picture width in dots
    int textHeight = 0; // in: rows of the human-readable line
    int showText = 0;   // in: 1 = draw the human-readable line

    bool operator==(const BarCodeData&) const = default;
};
