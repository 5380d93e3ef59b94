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

// The Code 128 symbology that both the plain one and its FNC1-led variant are: the data cut into
// runs of one kind, the automatic choice of start and code-set switches, the check value, the
// module string and the picture. The variant differs only in the FNC1 after the start and in the
// kind number of its printer byte image.
class Code128Symbol : public CBarCodeBasedClass
{
public:
    // Kind of a data character; a run is a stretch of characters of one kind.
    enum Kind {
        KindEnd = 0,
        KindDigit = 1,
        KindControl = 2,
        KindLower = 3,
        KindOther = 4,
    };

    struct Run
    {
        int kind = KindEnd;
        int length = 0;

        bool operator==(const Run&) const = default;
    };

    static constexpr int kShift = 98;
    static constexpr int kCodeC = 99;
    static constexpr int kCodeB = 100;
    static constexpr int kCodeA = 101;
    static constexpr int kFnc1 = 102;
    static constexpr int kStartA = 103;
    static constexpr int kStartB = 104;
    static constexpr int kStartC = 105;

    static constexpr int kDotsPerModule = 4;

    static int KindOf(int code);

    // Takes the data text. Characters above 127 have no Code 128 value: they stay in the text for the
    // human-readable line and are left out of the input that the bars are made from.
    void SetData(const QString& data);

    void SplitCodeSets();
    const std::vector<Run>& Runs() const { return m_runs; }

    void SetBarCodeData(BarCodeData data);
    // Takes the text height, the flag and the data text from a packed parameter block.
    void SetBarCodeData2(std::span<const std::uint8_t> block);

    // Encoders: each fills the value list and the module string; with no input both stay empty.
    // The automatic one chooses start and code sets by the data's runs; the fixed ones write every
    // character in one set and reach a character the set lacks through SHIFT (sets A and B) or a
    // switch (set C).
    void EncodeAuto();
    void EncodeCodeA();
    void EncodeCodeB();
    void EncodeCodeC();

    int CalcCheckValue();
    int CheckValue() const { return m_checkValue; }
    const std::vector<int>& Values() const { return m_values; }
    const QString& Modules() const { return m_modules; }

    // Width into data.width and the pixel string into data.pixels; with nothing to encode neither is
    // written. A human-readable line wider than the bars is told and left out.
    void GenerateBarCodeBuffer(BarCodeData& data);
    // The same picture as dots; with nothing to encode, a picture without columns.
    BarcodePicture GenerateBarCodePicture();
    // The same picture as the printer byte image, with the symbology's kind in the header.
    void GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns);
    // Paints the modules into the tracker's rectangle with the data text under them.
    void Draw(CDC* dc);
    // Writes "W<tab>T" and then the picture as lines of '0' and '1', the text drawn with the ASC16
    // font. Tells the operator and answers false when the font or the file cannot be opened, or
    // when there is nothing to encode.
    bool SaveToTextFile(const QString& fileName, const QString& fontPath = Asc16Font::DefaultPath());

    CRectTracker& Tracker() { return m_tracker; }

protected:
    // fnc1AfterStart: FNC1 follows the start in every encoding; printTag: third header byte of the
    // printer byte image.
    Code128Symbol(bool fnc1AfterStart, std::uint8_t printTag);

private:
    enum class Set {
        A,
        B,
        C,
    };

    // Of sets A and B: set A has no lower case and set B no control characters.
    static int KindLackingIn(Set set);
    // Of sets A and B, the one that is not `set`.
    static Set OtherOf(Set set);
    void Begin(int startValue);
    void Emit(int value) { m_values.push_back(value); }
    void EmitChars(std::size_t first, int count, Set set);
    void EmitPairs(std::size_t first, int count);
    // The fixed encoder of set A or B.
    void EncodeWithShifts(Set set);
    void Finish();
    // Encodes, then bars and text rows, the text drawn in "Arial" when `drawText`. Answers where
    // the characters go (nothing when the line is hidden or does not fit); with nothing to encode
    // the picture is left as it was.
    std::vector<PlacedCharacter> MakePicture(BarcodePicture& picture, bool drawText);
    // Whether run j is followed, at some later run, by a lower-case run right after a control run.
    bool ATest(std::size_t j) const;
    // The set a run is written in when a set is chosen for it: a control run needs set A and a
    // lower-case run set B whatever lies ahead; other runs look ahead with the A-test.
    bool PrefersSetA(int kind, std::size_t aTestFrom) const;

    int m_textHeight = 16;
    int m_showText = 1;
    // Geometry of the symbol on a device context, kept by Draw.
    int m_moduleWidth = 1;
    int m_barHeight = 0;
    int m_top = 0;
    int m_right = 0;
    int m_left = 0;
    CRectTracker m_tracker;
    bool m_fnc1AfterStart;
    std::uint8_t m_printTag;
    QString m_data;
    std::vector<int> m_input;
    std::vector<Run> m_runs;
    std::vector<std::size_t> m_runStarts;
    std::vector<bool> m_aTestFrom;
    std::vector<int> m_values;
    int m_checkValue = 0;
    QString m_modules;
};
