#pragma once

#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"
#include "CRectTracker.h"
#include "ElementExpansion.h"

#include <QString>

#include <cstdint>
#include <span>

class CDC;

// What Code 39 and Codabar share: the data text taken as it stands, each character of it written
// as its own pattern of narrow and wide elements, the element string printed with elements of
// fixed widths in dots and painted at a wide-to-narrow ratio.
class CharacterPatternCode : public CBarCodeBasedClass
{
public:
    static constexpr int kNarrowDots = 6;

    void SetBarCodeData(BarCodeData data);
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);
    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);

    const QString& Text() const { return m_text; }
    const QString& ElementString() const { return m_elements; }
    CRectTracker& Tracker() { return m_tracker; }

protected:
    // What the two symbologies set differently; narrow elements are the same in both.
    struct Defaults
    {
        int wide = 0;
        double ratio = 1.0;
        // Pixels that Draw keeps clear on either side.
        int drawingOffset = 0;
        // Narrow elements the element string holds before the first symbol is built.
        int initialElements = 0;
        int trackerWidth = 0;
    };

    explicit CharacterPatternCode(const Defaults& defaults);

    // The bar row of the element string.
    std::vector<std::uint8_t> BarRow() const;
    // Paints the characters that have a pattern into the tracker's rectangle, each one's elements
    // from its own first bar at the widths that fit the built element string, and, when the text
    // is shown, the character in "Arial" under its first bar.
    void DrawCharacters(CDC& dc, const QString& characters, const char* (*pattern)(QChar)) const;

    CRectTracker m_tracker;
    int m_wide;
    int m_narrow = kNarrowDots;
    double m_ratio;
    int m_textHeight = 16;
    int m_drawingOffset;
    QString m_elements;
    QString m_text;
    int m_showText = 1;
};
