#include "ElementExpansion.h"

#include <algorithm>
#include <cmath>

QString ElementsOfPattern(const char* pattern)
{
    QString elements;
    for (const char* letter = pattern; *letter != '\0'; ++letter)
        elements.append(*letter == 'w' ? QLatin1Char('1') : QLatin1Char('0'));
    return elements;
}

QString ExpandElements(const QString& elements, int narrow, int wide)
{
    const qsizetype quiet = 10 * static_cast<qsizetype>(narrow);
    QString row;
    row.reserve(2 * quiet + elements.size() * wide);
    row.append(QString(quiet, QLatin1Char('0')));
    for (qsizetype i = 0; i < elements.size(); ++i)
    {
        const int width = elements[i] == QLatin1Char('1') ? wide : narrow;
        row.append(QString(width, i % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0')));
    }
    row.append(QString(quiet, QLatin1Char('0')));
    return row;
}

ElementWidths FitElements(const QString& elements, double ratio, int width, int quietElements)
{
    double units = 2.0 * quietElements;
    for (const QChar element : elements)
        units += element == QLatin1Char('1') ? ratio : 1.0;
    ElementWidths widths;
    widths.narrow = std::max(1, static_cast<int>(width / std::max(units, 1.0)));
    widths.wide = std::max(widths.narrow, static_cast<int>(std::lround(widths.narrow * ratio)));
    return widths;
}
