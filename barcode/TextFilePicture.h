#pragma once

#include "BarCodeData.h"

#include <QString>

#include <functional>
#include <vector>

// What SaveToTextFile writes: a picture as lines of '0' and '1' characters, below a first line
// with its size where the symbology writes one, and the human-readable characters drawn with the
// 8 x 16 "ASC16" font.

// One character of the human-readable line and the column where its glyph starts.
struct PlacedCharacter
{
    QChar character;
    int column = 0;
};

// How the first line of a text file gives the picture's width and text height.
enum class PictureSizeLine
{
    None,
    SpaceSeparated,
    TabSeparated,
};

// SaveToTextFile of the symbologies that have one: loads the ASC16 font (failing that, tells the
// operator `fontMissingMessage` and answers false) and makes the picture with `makePicture`, which
// answers where the human-readable characters go. A picture without columns has nothing to write
// and answers false. Otherwise the characters are drawn with the font into the text rows (glyph
// rows beyond the text height and columns beyond the width are cut; only ink is drawn, so what
// the rows held stays under it) and the file is written; failing that, the operator is told
// "open <path> failed!" and the answer is false.
bool SavePictureTextFile(const QString& path, const QString& fontPath, const QString& fontMissingMessage,
    PictureSizeLine sizeLine, int textHeight, const std::function<std::vector<PlacedCharacter>(BarCodeData&)>& makePicture);
