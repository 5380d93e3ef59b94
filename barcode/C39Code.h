#pragma once

#include "Asc16Font.h"
#include "BarCodeData.h"
#include "BarcodePicture.h"
#include "CharacterPatternCode.h"
#include "TextFilePicture.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDC;

// Code 39: the data framed by the start/stop character '*', no check character, narrow elements of
// 6 dots and wide ones of 18, quiet zones of 10 narrow elements; the data is printed between two
// '*' under the bars. Characters outside the Code 39 set have no bars but stay in the text.
class C39Code : public CharacterPatternCode
{
public:
    static constexpr int kPrintTag = 6;
    static constexpr int kWideDots = 18;

    C39Code();
    ~C39Code() override;

    void GenerateBarCodeBuffer(BarCodeData& data);
    // The same picture as dots.
    BarcodePicture GenerateBarCodePicture();

    // The ten-letter pattern of a character ('n' narrow, 'w' wide, the gap last); "" outside the set.
    static QString GetCharPattern(QChar c);
    // Element string of '*', the text's characters that have a pattern, and '*'.
    void BuildBarString();
    // The modulo-43 check character of the text's characters of the set.
    QChar GetCheckChar() const;

    // The printer byte image (kind 6): the 3-byte header, then 20 bytes per dot column.
    std::vector<std::uint8_t> GeneratePrintBytes();
    // Paints the bars into the tracker's rectangle, wide elements `ratio` times the narrow ones,
    // with the characters under them.
    void Draw(CDC* dc);
    // Writes the picture as lines of '0' and '1', the text drawn with the ASC16 font. Tells the
    // operator and answers false when the font or the file cannot be opened.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());

private:
    // '*', the text's characters that have a pattern, and '*': the characters the bars encode.
    QString EncodedCharacters() const;
    // Bars and text rows, the text drawn in "Arial" when `drawText`. Answers where the characters
    // go (nothing when the line is hidden or does not fit).
    std::vector<PlacedCharacter> MakePicture(BarcodePicture& picture, bool drawText);

};
