#pragma once

#include "Asc16Font.h"
#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"
#include "CRectTracker.h"
#include "EanDrawing.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CDC;

// EAN-8: the first 8 digits of the data, the eighth replaced by the computed check digit, as 81
// modules (quiet zones included) of 4 dots each, with the 8 digits under the symbol.
class CEAN8Code : public CBarCodeBasedClass
{
public:
    static constexpr int kDigits = 8;
    static constexpr int kModules = 81;
    static constexpr int kWidth = 4 * kModules;

    CEAN8Code();
    ~CEAN8Code() override;

    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);

    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);
    // The printer byte image of the symbol (kind 1) in place of a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the symbol into the tracker's rectangle.
    void Draw(CDC* dc);
    // Writes "W T" and then the picture as lines of '0' and '1', the digits drawn with the
    // ASC16 font. Tells the operator and answers false when the font or the file cannot be opened.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());

    // Lays out the 81 modules; computes the check digit on the way.
    void EncodeModules();
    // Computes the check digit from the first seven digits and stores it as the eighth.
    int CalcCheckDigit();

    const QString& Text() const { return m_text; }
    CRectTracker& Tracker() { return m_tracker; }
    const EanDrawingGeometry& DrawingGeometry() const { return m_drawing; }
    const std::array<int, kModules>& Modules() const { return m_modules; }

private:
    int m_showText = 1;
    std::array<int, kDigits> m_digits{};
    std::array<int, kModules> m_modules{};
    EanDrawingGeometry m_drawing;
    QString m_text;
    int m_textHeight = 16;
    CRectTracker m_tracker;
};
