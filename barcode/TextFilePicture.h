#pragma once

#include <QString>

#include <vector>

// What SaveToTextFile writes: a picture as lines of '0' and '1' characters below a first line
// with two numbers, and the human-readable characters drawn with the 8 x 16 "ASC16" font.

// One character of the human-readable line and the column where its glyph starts.
struct PlacedCharacter
{
    QChar character;
    int column = 0;
};

// Draws the characters with the ASC16 font into the text rows of a pixel string (rows 1 ..
// textHeight, each `width` characters; glyph rows beyond textHeight and columns beyond the width
// are cut). Only ink is drawn, so what the rows held stays under it.
class Asc16Font;
void DrawAsc16Text(QString& pixels, int width, int textHeight, const Asc16Font& font,
    const std::vector<PlacedCharacter>& characters);

// Writes `firstLine` and then the pixel string's rows, one line each. Failing that, tells the
// operator "open <path> failed!" and answers false.
bool WritePictureTextFile(const QString& path, const QString& firstLine, const QString& pixels, int width);
