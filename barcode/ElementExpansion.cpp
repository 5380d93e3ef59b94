/*
 * Converts wide/narrow letter patterns into '0'/'1' element strings, expands an element string
 * into a dot row with quiet zones, and computes pixel widths that fit a string into a given width.
 */
#include "ElementExpansion.h"

#include <algorithm>
#include <cmath>

QString ElementsOfPattern(const char* pattern)
{
    QString elements;
    AppendElementsOfPattern(elements, pattern);
    return elements;
}

void AppendElementsOfPattern(QString& elements, const char* pattern)
{
    for (const char* letter = pattern; *letter != '\0'; ++letter)
        elements.append(*letter == 'w' ? QLatin1Char('1') : QLatin1Char('0'));
}

std::vector<std::uint8_t> ExpandElements(const QString& elements, int narrow, int wide)
{
    // Negative widths count as 0, for the quiet zones as for the elements.
    const std::size_t quiet = 10 * static_cast<std::size_t>(std::max(narrow, 0));
    const auto widthOf = [&](QChar element) {
        return static_cast<std::size_t>(std::max(element == QLatin1Char('1') ? wide : narrow, 0));
    };
    std::size_t length = 2 * quiet;
    for (const QChar element : elements)
        length += widthOf(element);
    // All spaces first; then the bars, every other element from the first, are set in place.
    std::vector<std::uint8_t> row(length, 0);
    auto at = row.begin() + static_cast<std::ptrdiff_t>(quiet);
    for (qsizetype i = 0; i < elements.size(); ++i)
    {
        const auto width = static_cast<std::ptrdiff_t>(widthOf(elements[i]));
        // Example: "010" at narrow 2 and wide 5 gives 20 quiet dots, bar dots 20-21, space 22-26,
        // bar 27-28, then 20 quiet dots, 49 in all.
        if (i % 2 == 0)
            std::fill_n(at, width, std::uint8_t{1});
        at += width;
    }
    return row;
}

ElementWidths FitElements(const QString& elements, double ratio, int width, int quietElements)
{
    double units = 2.0 * quietElements;
    for (const QChar element : elements)
        units += element == QLatin1Char('1') ? ratio : 1.0;
    ElementWidths widths;
    // Example: "0101" with ratio 2.5, 10 quiet elements and 300 pixels gives 27 units, narrow 11
    // and wide 28; units are at least 1, so an empty string cannot divide by zero.
    widths.narrow = std::max(1, static_cast<int>(width / std::max(units, 1.0)));
    widths.wide = std::max(widths.narrow, static_cast<int>(std::lround(widths.narrow * ratio)));
    return widths;
}
