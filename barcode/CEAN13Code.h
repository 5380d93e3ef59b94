#pragma once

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

// EAN-13: the first 13 digits of the data, the thirteenth replaced by the computed check digit,
// as 113 modules (quiet zones included) of 4 dots each, with the 13 digits under the symbol.
class CEAN13Code : public CBarCodeBasedClass
{
public:
    static constexpr int kDigits = 13;
    static constexpr int kModules = 113;
    static constexpr int kWidth = 4 * kModules;

    CEAN13Code();
    ~CEAN13Code() override;

    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);

    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);
    // The printer byte image of the symbol (kind 2) in place of a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the symbol into the tracker's rectangle.
    void Draw(CDC* dc);
    // Kept for callers of the older interface; the text has no effect.
    void SetSpareText(const QString& text);

    // Lays out the 113 modules; computes the check digit on the way.
    void EncodeModules();
    // Computes the check digit from the first twelve digits and stores it as the thirteenth.
    int CalcCheckDigit();

    const QString& Text() const { return m_text; }
    CRectTracker& Tracker() { return m_tracker; }
    const EanDrawingGeometry& DrawingGeometry() const { return m_drawing; }
    const std::array<int, kModules>& Modules() const { return m_modules; }

private:
    std::array<int, kDigits> m_digits{};
    std::array<int, kModules> m_modules{};
    int m_showText = 1;
    int m_textHeight = 16;
    EanDrawingGeometry m_drawing;
    QString m_text;
    CRectTracker m_tracker;
};
