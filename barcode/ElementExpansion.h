#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Element strings of the wide/narrow symbologies: '0' a narrow and '1' a wide element, bars and
// spaces alternating, starting with a bar.

// The elements of a character pattern written with 'n' (narrow) and 'w' (wide) letters.
QString ElementsOfPattern(const char* pattern);
// The same elements appended to an element string.
void AppendElementsOfPattern(QString& elements, const char* pattern);

// The bar row of an element string as dots: a quiet zone of 10 narrow elements, each element's
// width in dots (1 for bars, 0 for spaces), and a quiet zone of 10 narrow elements again.
std::vector<std::uint8_t> ExpandElements(const QString& elements, int narrow, int wide);

// Element widths in pixels for painting.
struct ElementWidths
{
    int narrow = 1;
    int wide = 1;
};

// The widths at which the elements, with `quietElements` narrow elements on either side, fit into
// `width` pixels: narrow as wide as fits (at least 1), wide `ratio` times it.
ElementWidths FitElements(const QString& elements, double ratio, int width, int quietElements);
