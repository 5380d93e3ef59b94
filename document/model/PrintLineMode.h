#pragma once

// The strip is 304 editor units high; a print-line mode (0 to 6) fixes the band an object stands in.
constexpr int kStripHeight = 304;

// Top of the band of a print-line mode, in editor units; any other value gives 0.
constexpr int GetCursorTop(int mode)
{
    switch (mode) {
    case 2:
        return 75;
    case 3:
    case 4:
        return 150;
    case 5:
        return 225;
    default:
        return 0;
    }
}

// Height of the band of a print-line mode, in editor units.
constexpr int CursorBandHeight(int mode)
{
    switch (mode) {
    case 1:
    case 2:
    case 4:
    case 5:
        return 75;
    case 6:
        return 300;
    default:
        return 150;
    }
}

// Size of text-like objects against their text extent: halves for the quarter lines, double for mode 6.
constexpr double CursorSizeFactor(int mode)
{
    switch (mode) {
    case 1:
    case 2:
    case 4:
    case 5:
        return 0.5;
    case 6:
        return 2.0;
    default:
        return 1.0;
    }
}

// A width or height of a text-like object in a print-line mode: halved (integer division) for
// the quarter lines, doubled for mode 6.
constexpr int ScaledByMode(int length, int mode)
{
    return static_cast<int>(length * CursorSizeFactor(mode));
}
