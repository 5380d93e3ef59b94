#include "FontFamilies.h"

#include "FontMapping.h"

#include <QFontDatabase>
#include <QStringList>

std::vector<QString> InstalledFontFaces()
{
    const QStringList families = QFontDatabase::families();
    std::vector<QString> faces(families.begin(), families.end());
    // A face that messages name by its Windows name is offered under that name too, as the
    // system lists the faces it carries.
    for (const QString& face : StoodInFaces())
        if (IsFontFaceInstalled(face)) faces.push_back(face);
    return faces;
}

bool IsFontFaceInstalled(const QString& face)
{
    return QFontDatabase::families().contains(InstalledFamily(face), Qt::CaseInsensitive);
}
