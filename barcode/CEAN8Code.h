#pragma once

#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"

#include <QString>

#include <array>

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

    // Lays out the 81 modules; computes the check digit on the way.
    void EncodeModules();
    // Computes the check digit from the first seven digits and stores it as the eighth.
    int CalcCheckDigit();

    const QString& Text() const { return m_text; }
    const std::array<int, kModules>& Modules() const { return m_modules; }

private:
    int m_showText = 1;
    std::array<int, kDigits> m_digits{};
    std::array<int, kModules> m_modules{};
    QString m_text;
    int m_textHeight = 16;
};
