#pragma once

#include "Asc16Font.h"
#include "BarCodeData.h"
#include "BarcodePicture.h"
#include "CBarCodeBasedClass.h"
#include "CRectTracker.h"
#include "TextFilePicture.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CDC;

// ITF-14: Interleaved 2 of 5 with narrow elements of 6 dots and wide ones of 15, the data filled
// up with '0' to 14 digits (no check digit is computed), the digits printed 57 dots apart and
// centred under the symbol.
class CITF14Code : public CBarCodeBasedClass
{
public:
    static constexpr int kFilledLength = 14;
    static constexpr int kTextPitch = 57;
    static constexpr int kNarrowDots = 6;
    static constexpr int kWideDots = 15;

    CITF14Code();
    ~CITF14Code() override;

    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // The same picture as dots.
    BarcodePicture GenerateBarCodePicture();
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);

    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);
    // The printer byte image of the symbol (kind 7) in place of a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the symbol into the tracker's rectangle, wide elements `ratio` times the narrow ones.
    void Draw(CDC* dc);
    // Writes "W<tab>T" and then the picture as lines of '0' and '1', the digits drawn with the
    // ASC16 font. Tells the operator and answers false when the font or the file cannot be opened.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());

    // Builds the element string of the text: start, digit pairs interleaved, stop.
    void BuildBarString();

    const QString& Text() const { return m_text; }
    const QString& ElementString() const { return m_elements; }
    CRectTracker& Tracker() { return m_tracker; }

private:
    // Bars and text rows into `data`; the digits drawn in "Arial" when `drawText`. Answers where
    // the digits go (nothing when the line is hidden or does not fit).
    std::vector<PlacedCharacter> MakePicture(BarcodePicture& picture, const QString& tooWideMessage, bool drawText);

    int m_wide = kWideDots;
    int m_narrow = kNarrowDots;
    double m_ratio = 2.5;
    int m_textHeight = 16;
    QString m_elements;
    CRectTracker m_tracker;
    int m_showText = 1;
    QString m_text;
};
