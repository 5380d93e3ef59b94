#include "CEAN13Code.h"

#include "EanPicture.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "EanTables.h"
#include "HumanReadableLine.h"

#include <algorithm>

namespace {

constexpr int kLeftQuietModules = 11;
constexpr EanGuard kGuards[] = {{11, 13}, {56, 60}, {103, 105}};
// Where each digit's glyph cell starts: the leading digit in the left quiet zone, the others one
// module into their own seven.
constexpr int kDigitColumns[CEAN13Code::kDigits]
    = {28, 60, 88, 116, 144, 172, 200, 248, 276, 304, 332, 360, 388};

// Where Draw puts each digit, in modules from the left.
constexpr int kDigitModules[CEAN13Code::kDigits] = {6, 16, 23, 30, 37, 44, 51, 63, 70, 77, 84, 91, 98};

void PutModules(std::array<int, CEAN13Code::kModules>& modules, int at, std::span<const int> values)
{
    std::copy(values.begin(), values.end(), modules.begin() + at);
}

} // namespace

CEAN13Code::CEAN13Code()
    : m_text(kDigits, QLatin1Char('0'))
{
    m_tracker.m_rect = CRect(0, 0, 500, 200);
}

CEAN13Code::~CEAN13Code() = default;

void CEAN13Code::SetBarCodeData(BarCodeData data)
{
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
    SetData(data.data);
}

void CEAN13Code::SetData(const QString& data)
{
    TakeEanDigits(data, m_digits);
    m_text = EanDigitsText(m_digits);
}

int CEAN13Code::CalcCheckDigit()
{
    int sum = 0;
    for (int i = 0; i < kDigits - 1; ++i)
        sum += m_digits[i] * (i % 2 == 1 ? 3 : 1);
    const int check = (10 - sum % 10) % 10;
    m_digits[kDigits - 1] = check;
    m_text[kDigits - 1] = QLatin1Char(static_cast<char>('0' + check));
    return check;
}

void CEAN13Code::EncodeModules()
{
    m_modules.fill(0);
    int at = kLeftQuietModules;
    const int guard[] = {1, 0, 1};
    const int centre[] = {0, 1, 0, 1, 0};
    PutModules(m_modules, at, guard);
    at += 3;
    const auto& parityIsB = kEan13ParityIsB[m_digits[0]];
    for (int k = 0; k < 6; ++k, at += 7)
        PutModules(m_modules, at, parityIsB[k] ? kEanNumberSetB[m_digits[1 + k]] : kEanNumberSetA[m_digits[1 + k]]);
    PutModules(m_modules, at, centre);
    at += 5;
    for (int k = 7; k < 12; ++k, at += 7)
        PutModules(m_modules, at, kEanNumberSetC[m_digits[k]]);
    PutModules(m_modules, at, kEanNumberSetC[CalcCheckDigit()]);
    at += 7;
    PutModules(m_modules, at, guard);
}

void CEAN13Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    EncodeModules();
    data.width = kWidth;
    data.pixels.clear();
    AppendEanPicture(data.pixels, m_modules, m_digits, kDigitColumns, kGuards, m_textHeight, m_showText != 0);
}

void CEAN13Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    m_textHeight = ClampTextHeight(parameters.textHeight);
    m_showText = parameters.showText;
    SetData(parameters.text);
}

void CEAN13Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    GenerateBarCodeBuffer(picture);
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, 2, header, columns);
}

void CEAN13Code::Draw(CDC* dc)
{
    EncodeModules();
    m_drawing = DrawEanSymbol(
        dc, m_tracker.m_rect, m_modules, kGuards, m_digits, kDigitModules, m_textHeight, m_showText != 0);
}

void CEAN13Code::SetSpareText(const QString&)
{
}
