#include "FontFamilies.h"

#include "FontMapping.h"

#include <QFontDatabase>
#include <QStringList>

std::vector<QString> InstalledFontFaces()
{
    const QStringList families = QFontDatabase::families();
    return { families.begin(), families.end() };
}

bool IsFontFaceInstalled(const QString& face)
{
    return QFontDatabase::families().contains(InstalledFamily(face), Qt::CaseInsensitive);
}
