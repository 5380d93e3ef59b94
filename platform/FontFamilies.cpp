#include "FontFamilies.h"

#include <QFontDatabase>
#include <QStringList>

std::vector<QString> InstalledFontFaces()
{
    const QStringList families = QFontDatabase::families();
    return { families.begin(), families.end() };
}
