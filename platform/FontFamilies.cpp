#include "FontFamilies.h"

#include "FontMapping.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Each installed family once, under its plain name.
QStringList PlainFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        families.append(PlainFamilyName(family));
    families.removeDuplicates();
    return families;
}

} // namespace

QString PlainFamilyName(const QString& family)
{
    // The toolkit tells apart a family that several foundries make as "Family [Foundry]"; the
    // family draws under its plain name all the same.
    static const QRegularExpression foundryTag(QStringLiteral(" \\[[^\\]]*\\]$"));
    return QString(family).remove(foundryTag);
}

std::vector<QString> InstalledFontFaces()
{
    const QStringList families = PlainFamilies();
    std::vector<QString> faces(families.begin(), families.end());
    // A face that messages name by its Windows name is offered under that name too, as the
    // system lists the faces it carries.
    for (const QString& face : StoodInFaces())
        if (families.contains(InstalledFamily(face), Qt::CaseInsensitive) && !families.contains(face))
            faces.push_back(face);
    return faces;
}

bool IsFontFaceInstalled(const QString& face)
{
    return PlainFamilies().contains(InstalledFamily(face), Qt::CaseInsensitive);
}
