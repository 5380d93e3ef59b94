#pragma once

#include "BarCodeData.h"
#include "BarcodePicture.h"
#include "CharacterPatternCode.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDC;

// Codabar: each data character as its pattern, narrow elements of 6 dots and wide ones of 15, quiet
// zones of 10 narrow elements, every data character printed under the bars. The operator types the
// start and stop characters A to D as part of the data; none are added and no check character.
class CCodaBarCode : public CharacterPatternCode
{
public:
    static constexpr int kPrintTag = 5;
    static constexpr int kWideDots = 15;

    CCodaBarCode();
    ~CCodaBarCode() override;

    // Takes the start/stop selector besides what every symbology takes.
    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // The same picture as dots.
    BarcodePicture GenerateBarCodePicture();

    // The eight-letter pattern of a character ('n' narrow, 'w' wide, the gap last); "" outside the set.
    static QString GetCharPattern(QChar c);
    // Element string of the text's characters that have a pattern.
    void BuildBarString();
    // Character values 0 to 19 both ways; -1 and a null character outside them.
    static int CharToValue(QChar c);
    static QChar ValueToChar(int value);
    // The modulo-16 check character over the text's values, put in front of its last (stop) character.
    QChar GetCheckChar();

    // The printer byte image of the symbol (kind 5) in place of a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the bars into the tracker's rectangle with the characters under them.
    void Draw(CDC* dc);
    // Writes nothing: this symbology has no text file.
    void SaveToTextFile(const QString& path);

    int StartStopSelector() const { return m_startStop; }

private:
    // Bars and text rows.
    BarcodePicture MakePicture();

    int m_startStop = 0;
};
