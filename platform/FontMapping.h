#pragma once

#include "LOGFONTW.h"

#include <QFont>

#include <vector>

// A logical font mapped onto a real face the way GDI maps it: a positive lfHeight is the cell
// height (ascent + descent), a negative one the em height; lfWidth is the average character
// width and becomes a horizontal stretch; weight, italic, underline and strike-out carry over.
// "Arial", "Times New Roman" and "Courier New" become their metric twins, the Song face "宋体"
// ("SimSun") the Ming face "AR PL UMing CN"; any other face resolves through fontconfig.
struct MappedFont
{
    QFont font;
    int ascent = 0;
    int descent = 0;

    int CellHeight() const { return ascent + descent; }
};

MappedFont MapLogFont(const LOGFONTW& logFont);
// The installed family that carries a Windows face name (the face itself when it needs no alias).
QString InstalledFamily(const QString& face);
// The Windows faces that InstalledFamily carries under another family, each by one name.
std::vector<QString> StoodInFaces();
