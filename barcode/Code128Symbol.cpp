/*
 * Turns the data text into Code 128 values and then into a module string, rendered as a dot
 * picture, printer columns, a text file or a device-context drawing. SetData fills the input. Each
 * render runs EncodeAuto, which splits the input into kind runs, chooses the start and switches
 * run by run, and ends in Finish, which adds check, stop and quiet zones. The fixed-set encoders
 * share Begin, EmitChars, EmitPairs and Finish, but the rendering paths call only EncodeAuto.
 */
#include "Code128Symbol.h"

#include "BarPainter.h"
#include "CDC.h"
#include "CentredLinePicture.h"
#include "Code128Patterns.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "SelectedArialFont.h"

#include <algorithm>

namespace {

int ValueInSetA(int code)
{
    // Controls 0–31 map to 64–95 and printable 32–95 to 0–63, e.g. 'A' (65) gives 33 and tab (9)
    // gives 73.
    return code < 32 ? code + 64 : code - 32;
}

int ValueInSetB(int code)
{
    // Printable 32–127 map to 0–95, e.g. 'a' (97) gives 65.
    return code - 32;
}

bool IsDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Each digit is a run width in modules, alternating bar '1' and space '0' starting with a bar:
// "212222" gives "11011001100".
void AppendWidths(QString& modules, const char* widths)
{
    bool bar = true;
    for (const char* w = widths; *w != '\0'; ++w) {
        for (int i = 0; i < *w - '0'; ++i)
            modules.append(bar ? QLatin1Char('1') : QLatin1Char('0'));
        bar = !bar;
    }
}

} // namespace

Code128Symbol::Code128Symbol(bool fnc1AfterStart, std::uint8_t printTag)
    : m_fnc1AfterStart(fnc1AfterStart)
    , m_printTag(printTag)
{
    m_tracker.m_rect = CRect(0, 0, 500, 200);
}

// Digits are tested first; space and upper case fall to KindOther, while 96–127 (including '`' and
// DEL) count as lower.
int Code128Symbol::KindOf(int code)
{
    if (IsDigit(code)) return KindDigit;
    if (code >= 0 && code <= 31) return KindControl;
    if (code >= 96 && code <= 127) return KindLower;
    return KindOther;
}

void Code128Symbol::SetData(const QString& data)
{
    m_data = data;
    m_input.clear();
    m_input.reserve(static_cast<std::size_t>(data.size()));
    for (QChar c : data) {
        // Characters above 127 remain in m_data, so the human-readable line can show characters
        // the bars do not carry.
        if (c.unicode() <= 127) m_input.push_back(c.unicode());
    }
}

void Code128Symbol::SetBarCodeData(BarCodeData data)
{
    SetData(data.data);
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
}

void Code128Symbol::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    SetBarCodeData(UnpackBarCodeData(block));
}

void Code128Symbol::SplitCodeSets()
{
    m_runs.clear();
    m_runStarts.clear();
    // Adjacent characters of one kind merge: "AB12345\t" gives runs Other 2, Digit 5, Control 1
    // starting at 0, 2 and 7.
    for (std::size_t i = 0; i < m_input.size(); ++i) {
        const int kind = KindOf(m_input[i]);
        if (!m_runs.empty() && m_runs.back().kind == kind) {
            ++m_runs.back().length;
        } else {
            m_runs.push_back({ kind, 1 });
            m_runStarts.push_back(i);
        }
    }
    // m_aTestFrom[s] holds when some run from s on is lower case right after a control run.
    m_aTestFrom.assign(m_runs.size() + 1, false);
    // Filled backwards so each entry ORs in the ones after it; entry 0 and the sentinel at size
    // stay false. For runs Control, Lower, Other this gives false, true, false, false.
    for (std::size_t s = m_runs.size(); s-- > 1;) {
        const bool here = m_runs[s].kind == KindLower && m_runs[s - 1].kind == KindControl;
        m_aTestFrom[s] = here || m_aTestFrom[s + 1];
    }
}

int Code128Symbol::KindLackingIn(Set set)
{
    return set == Set::A ? KindLower : KindControl;
}

Code128Symbol::Set Code128Symbol::OtherOf(Set set)
{
    return set == Set::A ? Set::B : Set::A;
}

bool Code128Symbol::ATest(std::size_t j) const
{
    // Looks only at entries past j; an index beyond the table answers false.
    return j + 1 < m_aTestFrom.size() && m_aTestFrom[j + 1];
}

bool Code128Symbol::PrefersSetA(int kind, std::size_t aTestFrom) const
{
    if (kind == KindControl) return true;
    if (kind == KindLower) return false;
    return ATest(aTestFrom);
}

void Code128Symbol::Begin(int startValue)
{
    m_values.clear();
    m_modules.clear();
    Emit(startValue);
    // FNC1 takes position 1 in the value list, so it counts in the check sum with weight 1.
    if (m_fnc1AfterStart) Emit(kFnc1);
}

void Code128Symbol::EmitChars(std::size_t first, int count, Set set)
{
    for (std::size_t i = first; i < first + static_cast<std::size_t>(count); ++i)
        Emit(set == Set::A ? ValueInSetA(m_input[i]) : ValueInSetB(m_input[i]));
}

void Code128Symbol::EmitPairs(std::size_t first, int count)
{
    // Two digits per value, "47" giving 47; an odd count leaves its last digit out, so callers
    // pass even counts.
    for (std::size_t i = first; i + 1 < first + static_cast<std::size_t>(count); i += 2)
        Emit(10 * (m_input[i] - '0') + (m_input[i + 1] - '0'));
}

void Code128Symbol::EncodeAuto()
{
    m_values.clear();
    m_modules.clear();
    if (m_input.empty()) return;
    SplitCodeSets();

    Set set = Set::B;
    const Run& first = m_runs[0];
    // Only a leading digit run of four or more starts in set C. For "12345X": Start C, 12, 34,
    // then a switch and '5' in set A or B.
    if (first.kind == KindDigit && first.length >= 4) {
        Begin(kStartC);
        EmitPairs(0, first.length - first.length % 2);
        set = Set::C;
        if (first.length % 2 != 0) {
            set = ATest(1) ? Set::A : Set::B;
            Emit(set == Set::A ? kCodeA : kCodeB);
            EmitChars(static_cast<std::size_t>(first.length - 1), 1, set);
        }
    } else {
        // A control first run starts in A and a lower one in B; others follow the A-test.
        set = PrefersSetA(first.kind, 1) ? Set::A : Set::B;
        Begin(set == Set::A ? kStartA : kStartB);
        EmitChars(0, first.length, set);
    }

    for (std::size_t r = 1; r < m_runs.size(); ++r) {
        const Run& run = m_runs[r];
        const std::size_t at = m_runStarts[r];
        const Run* next = r + 1 < m_runs.size() ? &m_runs[r + 1] : nullptr;
        const bool thirdExists = r + 2 < m_runs.size();
        // The set is C only after an even-length digit run, so this run is not digits and needs a
        // switch to A or B.
        if (set == Set::C) {
            set = PrefersSetA(run.kind, r) ? Set::A : Set::B;
            Emit(set == Set::A ? kCodeA : kCodeB);
            EmitChars(at, run.length, set);
        } else if (run.kind == KindDigit && run.length >= 4) {
            // An odd run puts its first digit in the current set so the pairs cover the rest:
            // "12345" gives '1', CODE C, 23, 45.
            const int odd = run.length % 2;
            if (odd != 0) EmitChars(at, 1, set);
            Emit(kCodeC);
            EmitPairs(at + static_cast<std::size_t>(odd), run.length - odd);
            set = Set::C;
        } else if (run.kind == KindLackingIn(set)) {
            // A single character that the other set lacks in turn, with a run like this one after
            // it, is cheaper through SHIFT than through two switches.
            const Set other = OtherOf(set);
            // In set B, runs Control 1, Lower 1, Control go out as SHIFT plus the control in A,
            // then the lower character stays in B.
            if (run.length == 1 && next && next->kind == KindLackingIn(other) && next->length == 1 && thirdExists
                && m_runs[r + 2].kind == run.kind) {
                Emit(kShift);
                EmitChars(at, 1, other);
            } else {
                Emit(other == Set::A ? kCodeA : kCodeB);
                set = other;
                EmitChars(at, run.length, set);
            }
        } else {
            // Runs the current set holds, including digit runs shorter than four, stay in it.
            EmitChars(at, run.length, set);
        }
    }
    Finish();
}

void Code128Symbol::EncodeCodeA()
{
    EncodeWithShifts(Set::A);
}

void Code128Symbol::EncodeCodeB()
{
    EncodeWithShifts(Set::B);
}

void Code128Symbol::EncodeWithShifts(Set set)
{
    m_values.clear();
    m_modules.clear();
    if (m_input.empty()) return;
    Begin(set == Set::A ? kStartA : kStartB);
    // A character the set lacks goes out as one character of the other set through SHIFT.
    for (std::size_t i = 0; i < m_input.size(); ++i) {
        // Each lacking character costs a SHIFT: "ab" in set A gives SHIFT, 65, SHIFT, 66.
        if (KindOf(m_input[i]) == KindLackingIn(set)) {
            Emit(kShift);
            EmitChars(i, 1, OtherOf(set));
        } else {
            EmitChars(i, 1, set);
        }
    }
    Finish();
}

void Code128Symbol::EncodeCodeC()
{
    m_values.clear();
    m_modules.clear();
    if (m_input.empty()) return;
    Begin(kStartC);
    // Digit pairs in set C; whatever cannot be paired goes out in set A or B and set C resumes at the
    // next pair.
    Set set = Set::C;
    for (std::size_t i = 0; i < m_input.size();) {
        // Only two adjacent digits form a pair; a lone digit goes out in A or B.
        const bool pair = i + 1 < m_input.size() && IsDigit(m_input[i]) && IsDigit(m_input[i + 1]);
        if (pair) {
            if (set != Set::C) {
                Emit(kCodeC);
                set = Set::C;
            }
            EmitPairs(i, 2);
            i += 2;
            continue;
        }
        // Controls need A and lower case B; others stay in A when already there, otherwise B.
        // "12a34" gives 12, CODE B, 'a', CODE C, 34.
        const Set needed = KindOf(m_input[i]) == KindControl ? Set::A
            : KindOf(m_input[i]) == KindLower                ? Set::B
            : set == Set::A                                  ? Set::A
                                                             : Set::B;
        if (needed != set) {
            Emit(needed == Set::A ? kCodeA : kCodeB);
            set = needed;
        }
        EmitChars(i, 1, set);
        ++i;
    }
    Finish();
}

int Code128Symbol::CalcCheckValue()
{
    long long sum = 0;
    for (std::size_t p = 0; p < m_values.size(); ++p)
        sum += static_cast<long long>(m_values[p]) * static_cast<long long>(p == 0 ? 1 : p);
    m_checkValue = static_cast<int>(sum % 103);
    return m_checkValue;
}

void Code128Symbol::Finish()
{
    CalcCheckValue();
    m_modules.reserve(static_cast<qsizetype>(44 + 11 * (m_values.size() + 1)));
    // Ten quiet modules on each side. Three values give 20 + 11 × 4 + 13 = 77 modules.
    m_modules.append(QString(10, QLatin1Char('0')));
    for (int value : m_values)
        AppendWidths(m_modules, kCode128Widths[static_cast<std::size_t>(value)]);
    AppendWidths(m_modules, kCode128Widths[static_cast<std::size_t>(m_checkValue)]);
    AppendWidths(m_modules, kCode128StopWidths);
    m_modules.append(QString(10, QLatin1Char('0')));
}

std::vector<PlacedCharacter> Code128Symbol::MakePicture(BarcodePicture& picture, bool drawText)
{
    // With empty data, or input left empty because every character was above 127, the picture
    // stays as it was.
    if (m_data.isEmpty()) return {};
    EncodeAuto();
    if (m_modules.isEmpty()) return {};
    // Each module becomes kDotsPerModule equal dots, 4 by default.
    std::vector<std::uint8_t> bars(static_cast<std::size_t>(m_modules.size()) * kDotsPerModule);
    auto dot = bars.begin();
    for (QChar module : m_modules)
        dot = std::fill_n(dot, kDotsPerModule, module == QLatin1Char('1') ? 1 : 0);
    return MakeCentredLinePicture(
        picture, std::move(bars), CentredLine{m_data, m_textHeight}, m_textHeight, m_showText, drawText);
}

void Code128Symbol::GenerateBarCodeBuffer(BarCodeData& data)
{
    GenerateBarCodePicture().WriteTo(data);
}

BarcodePicture Code128Symbol::GenerateBarCodePicture()
{
    BarcodePicture picture;
    MakePicture(picture, true);
    return picture;
}

void Code128Symbol::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    GenerateBarCodeBuffer(picture);
    // The kind byte is m_printTag, given by the derived class's constructor.
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, m_printTag, header, columns);
}

void Code128Symbol::Draw(CDC* dc)
{
    if (dc == nullptr || m_data.isEmpty()) return;
    EncodeAuto();
    if (m_modules.isEmpty()) return;
    const CRect& rect = m_tracker.m_rect;
    // Integer division with a minimum of 1: 500 pixels over 77 modules gives 6, and the symbol
    // spans 462 pixels.
    m_moduleWidth = std::max(1, rect.Width() / static_cast<int>(m_modules.size()));
    m_barHeight = rect.Height() - m_textHeight;
    m_left = rect.left;
    m_top = rect.top;
    m_right = m_left + m_moduleWidth * static_cast<int>(m_modules.size());

    BarPainter painter(*dc);
    for (qsizetype i = 0; i < m_modules.size(); ++i) {
        const int x = m_left + static_cast<int>(i) * m_moduleWidth;
        painter.Fill(CRect(x, m_top, x + m_moduleWidth, m_top + m_barHeight), m_modules[i] == QLatin1Char('1'));
    }
    if (m_showText == 0) return;
    const SelectedArialFont font(*dc, m_textHeight, false);
    for (qsizetype i = 0; i < m_data.size(); ++i)
        dc->TextOutW(m_left + (10 + 9 * static_cast<int>(i)) * m_moduleWidth, m_top + m_barHeight, QString(m_data[i]));
}

bool Code128Symbol::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    const PictureFileResult result = SavePictureTextFile(fileName, fontPath, PictureSizeLine::TabSeparated,
        m_textHeight, [this](BarcodePicture& picture) { return MakePicture(picture, false); });
    return ReportPictureFile(result, fileName, QStringLiteral("open ASC16 font file failed!"));
}
