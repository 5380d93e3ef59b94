#pragma once

#include "BarCodeData.h"
#include "BarcodePicture.h"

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

// How writing a text-file picture ended.
enum class PictureFileResult
{
    Written,
    FontMissing,
    NothingToWrite,
    NotWritten,
};

// SaveToTextFile of the symbologies that have one: loads the ASC16 font and makes the picture with
// `makePicture`, which answers where the human-readable characters go. A picture without columns
// has nothing to write. Otherwise the characters are drawn with the font into the text rows (glyph
// rows beyond the text height and columns beyond the width are cut; only ink is drawn, so what
// the rows held stays under it) and the file is written. The operator is told nothing here.
PictureFileResult SavePictureTextFile(const QString& path, const QString& fontPath, PictureSizeLine sizeLine,
    int textHeight, const std::function<std::vector<PlacedCharacter>(BarcodePicture&)>& makePicture);

// What SaveToTextFile tells the operator of the result: `fontMissingMessage` (each symbology has
// its own words) when the font could not be read, "open <path> failed!" when the file could not be
// written. True when the file was written.
bool ReportPictureFile(PictureFileResult result, const QString& path, const QString& fontMissingMessage);
