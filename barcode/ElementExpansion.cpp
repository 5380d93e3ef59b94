#include "ElementExpansion.h"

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
