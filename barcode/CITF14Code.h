#pragma once

#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"

#include <QString>

// ITF-14: Interleaved 2 of 5 with narrow elements of 6 dots and wide ones of 15, the data filled
// up with '0' to 14 digits (no check digit is computed), the digits printed 57 dots apart and
// centred under the symbol.
class CITF14Code : public CBarCodeBasedClass
{
public:
    static constexpr int kFilledLength = 14;
    static constexpr int kTextPitch = 57;

    CITF14Code();
    ~CITF14Code() override;

    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);

    // Builds the element string of the text: start, digit pairs interleaved, stop.
    void BuildBarString();

    const QString& Text() const { return m_text; }
    const QString& ElementString() const { return m_elements; }

private:
    int m_wide = 15;
    int m_narrow = 6;
    int m_textHeight = 16;
    QString m_elements;
    int m_showText = 1;
    QString m_text;
};
