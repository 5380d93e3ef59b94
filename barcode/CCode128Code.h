#pragma once

#include "BarCodeData.h"
#include "CBarCodeBasedClass.h"
#include "Code128Symbol.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CDC;

// Code 128: the data cut into runs of digits, control characters, lower case and the rest, with
// start and code-set switches chosen by fixed rules, the modulo-103 check value and the stop; 4 dots
// per module, quiet zones of 10 modules, and the data text centred under the bars.
class CCode128Code : public CBarCodeBasedClass
{
public:
    CCode128Code();
    ~CCode128Code() override;

    void SetBarCodeData(BarCodeData data);
    void GenerateBarCodeBuffer(BarCodeData& data);
    // Takes a data text as SetBarCodeData does, keeping text height and flag.
    void SetData(const QString& data);
    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);

    void SplitCodeSets();
    void EncodeAuto();
    void EncodeCodeA();
    void EncodeCodeB();
    void EncodeCodeC();
    int CalcCheckValue();

    // The printer byte image of the symbol in place of a pixel string.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the modules into the tracker's rectangle, the characters under them when shown.
    void Draw(CDC* dc);
    // Writes "W<tab>T" and then the picture as lines of '0' and '1', the text drawn with the
    // ASC16 font. Tells the operator and answers false when the font or the file cannot be opened.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());

    const std::vector<Code128Symbol::Run>& Runs() const { return m_symbol.Runs(); }
    const std::vector<int>& Values() const { return m_symbol.Values(); }
    int CheckValue() const { return m_symbol.CheckValue(); }
    const QString& Modules() const { return m_symbol.Modules(); }
    CRectTracker& Tracker() { return m_symbol.m_tracker; }

private:
    Code128Symbol m_symbol;
};
