#include "CEAN8Code.h"

#include "EanPicture.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "Prompts.h"
#include "TextFilePicture.h"
#include "EanTables.h"
#include "HumanReadableLine.h"

#include <algorithm>

namespace {

constexpr int kLeftQuietModules = 7;
constexpr EanGuard kGuards[] = {{7, 9}, {38, 42}, {71, 73}};
// Where each digit's glyph cell starts: two modules into the digit's own seven.
constexpr int kDigitColumns[CEAN8Code::kDigits] = {48, 76, 104, 132, 180, 208, 236, 264};

// Where Draw puts each digit, in modules from the left.
constexpr int kDigitModules[CEAN8Code::kDigits] = {12, 19, 26, 33, 45, 52, 59, 66};

void PutModules(std::array<int, CEAN8Code::kModules>& modules, int at, std::span<const int> values)
{
    std::copy(values.begin(), values.end(), modules.begin() + at);
}

} // namespace

CEAN8Code::CEAN8Code()
    : m_text(kDigits, QLatin1Char('0'))
{
    m_tracker.m_rect = CRect(0, 0, 400, 200);
}

CEAN8Code::~CEAN8Code() = default;

void CEAN8Code::SetBarCodeData(BarCodeData data)
{
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
    SetData(data.data);
}

void CEAN8Code::SetData(const QString& data)
{
    TakeEanDigits(data, m_digits);
    m_text = EanDigitsText(m_digits);
}

int CEAN8Code::CalcCheckDigit()
{
    int sum = 0;
    for (int i = 0; i < kDigits - 1; ++i)
        sum += m_digits[i] * (i % 2 == 0 ? 3 : 1);
    const int check = (10 - sum % 10) % 10;
    m_digits[kDigits - 1] = check;
    m_text[kDigits - 1] = QLatin1Char(static_cast<char>('0' + check));
    return check;
}

void CEAN8Code::EncodeModules()
{
    m_modules.fill(0);
    int at = kLeftQuietModules;
    const int guard[] = {1, 0, 1};
    const int centre[] = {0, 1, 0, 1, 0};
    PutModules(m_modules, at, guard);
    at += 3;
    for (int k = 0; k < 4; ++k, at += 7)
        PutModules(m_modules, at, kEanNumberSetA[m_digits[k]]);
    PutModules(m_modules, at, centre);
    at += 5;
    for (int k = 4; k < 7; ++k, at += 7)
        PutModules(m_modules, at, kEanNumberSetC[m_digits[k]]);
    PutModules(m_modules, at, kEanNumberSetC[CalcCheckDigit()]);
    at += 7;
    PutModules(m_modules, at, guard);
}

void CEAN8Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    EncodeModules();
    data.width = kWidth;
    data.pixels.clear();
    AppendEanPicture(data.pixels, m_modules, m_digits, kDigitColumns, kGuards, m_textHeight, m_showText != 0);
}

void CEAN8Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    m_textHeight = ClampTextHeight(parameters.textHeight);
    m_showText = parameters.showText;
    SetData(parameters.text);
}

void CEAN8Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    GenerateBarCodeBuffer(picture);
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, 1, header, columns);
}

void CEAN8Code::Draw(CDC* dc)
{
    EncodeModules();
    m_drawing = DrawEanSymbol(
        dc, m_tracker.m_rect, m_modules, kGuards, m_digits, kDigitModules, m_textHeight, m_showText != 0);
}

bool CEAN8Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    Asc16Font font;
    if (!font.Load(fontPath))
    {
        AfxMessageBox(QStringLiteral("open ASC16 font file failed!"), MB_OK);
        return false;
    }
    EncodeModules();
    QString pixels;
    AppendEanPicture(pixels, m_modules, m_digits, kDigitColumns, kGuards, m_textHeight, false);
    if (m_showText)
    {
        std::vector<PlacedCharacter> digits;
        for (int i = 0; i < kDigits; ++i)
            digits.push_back({m_text[i], kDigitColumns[i]});
        DrawAsc16Text(pixels, kWidth, m_textHeight, font, digits);
    }
    return WritePictureTextFile(fileName, QStringLiteral("%1 %2\n").arg(kWidth).arg(m_textHeight), pixels, kWidth);
}
