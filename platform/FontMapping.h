#pragma once

#include "LOGFONTW.h"

#include <QFont>

// A logical font mapped onto a real face the way GDI maps it: a positive lfHeight is the cell
// height (ascent + descent), a negative one the em height; lfWidth is the average character
// width and becomes a horizontal stretch; weight, italic, underline and strike-out carry over.
// The face resolves through fontconfig ("Arial" becomes its metric twin); the Song face "宋体"
// ("SimSun") becomes the Ming face "AR PL UMing CN".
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
