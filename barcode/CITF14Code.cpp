#include "CITF14Code.h"

#include "CDC.h"
#include "ElementExpansion.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "Prompts.h"
#include "TextMatrix.h"

#include <algorithm>
#include <cmath>

namespace {

// Two of the five elements of each digit are wide (1).
constexpr char kDigitPatterns[10][6]
    = {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

constexpr int kQuietElements = 10;

} // namespace

CITF14Code::CITF14Code()
    : m_elements(15, QLatin1Char('0'))
{
    m_tracker.m_rect = CRect(0, 0, 412, 200);
}

CITF14Code::~CITF14Code() = default;

void CITF14Code::SetBarCodeData(BarCodeData data)
{
    SetData(data.data);
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
}

void CITF14Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    SetData(parameters.text);
    m_textHeight = ClampTextHeight(parameters.textHeight);
    m_showText = parameters.showText;
}

void CITF14Code::SetData(const QString& data)
{
    // Only digits have a pattern, and only pairs of them can be interleaved: anything else is
    // left out, and a last digit without a partner too.
    m_text.clear();
    for (const QChar c : data)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            m_text.append(c);
    if (m_text.size() < kFilledLength)
        m_text.append(QString(kFilledLength - m_text.size(), QLatin1Char('0')));
    if (m_text.size() % 2 != 0)
        m_text.chop(1);
}

void CITF14Code::BuildBarString()
{
    m_elements = QStringLiteral("0000");
    for (qsizetype i = 0; i + 1 < m_text.size(); i += 2)
    {
        const char* bars = kDigitPatterns[m_text[i].unicode() - '0'];
        const char* spaces = kDigitPatterns[m_text[i + 1].unicode() - '0'];
        for (int k = 0; k < 5; ++k)
        {
            m_elements.append(QLatin1Char(bars[k]));
            m_elements.append(QLatin1Char(spaces[k]));
        }
    }
    m_elements.append(QStringLiteral("100"));
}

std::vector<PlacedCharacter> CITF14Code::MakePicture(BarCodeData& data, const QString& tooWideMessage, bool drawText)
{
    BuildBarString();
    const QString bars = ExpandElements(m_elements, m_narrow, m_wide);
    const int width = static_cast<int>(bars.size());
    data.width = width;
    data.pixels = bars;

    std::vector<PlacedCharacter> placed;
    TextMatrix text(m_textHeight, width);
    const auto count = static_cast<int>(m_text.size());
    if (const auto offset = CentreTextBlock(kTextPitch * count, width, m_showText, tooWideMessage);
        offset && m_showText)
    {
        for (int i = 0; i < count; ++i)
        {
            placed.push_back({m_text[i], *offset + kTextPitch * i});
            if (drawText)
                text.PlaceCharacter(QString(m_text[i]), placed.back().column);
        }
    }
    text.AppendTo(data.pixels);
    return placed;
}

void CITF14Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    MakePicture(data, TextTooWideMessage(), true);
}

void CITF14Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    MakePicture(picture,
        QStringLiteral("ITF14 Char buffer length > Barcode buffer length\n Generate Barcode buffer without char"), true);
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, 7, header, columns);
}

bool CITF14Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    Asc16Font font;
    if (!font.Load(fontPath))
    {
        AfxMessageBox(QStringLiteral("open ASC16 file failed!"), MB_OK);
        return false;
    }
    BarCodeData picture;
    const std::vector<PlacedCharacter> placed = MakePicture(picture, TextTooWideMessage(), false);
    DrawAsc16Text(picture.pixels, picture.width, m_textHeight, font, placed);
    return WritePictureTextFile(
        fileName, QStringLiteral("%1\t%2\n").arg(picture.width).arg(m_textHeight), picture.pixels, picture.width);
}

void CITF14Code::Draw(CDC* dc)
{
    if (dc == nullptr)
        return;
    BuildBarString();
    const CRect& rect = m_tracker.m_rect;
    const auto wideCount = static_cast<int>(m_elements.count(QLatin1Char('1')));
    const double units = 2 * kQuietElements + (m_elements.size() - wideCount) + wideCount * m_ratio;
    const int narrow = std::max(1, static_cast<int>(rect.Width() / units));
    const int wide = std::max(narrow, static_cast<int>(std::lround(narrow * m_ratio)));
    const int barHeight = rect.Height() - m_textHeight;

    CBrush black;
    black.CreateStockObject(BLACK_BRUSH);
    CBrush white;
    white.CreateStockObject(WHITE_BRUSH);
    const int start = rect.left + kQuietElements * narrow;
    int x = start;
    for (qsizetype i = 0; i < m_elements.size(); ++i)
    {
        const int width = m_elements[i] == QLatin1Char('1') ? wide : narrow;
        dc->FillRect(CRect(x, rect.top, x + width, rect.top + barHeight), i % 2 == 0 ? &black : &white);
        x += width;
    }
    if (!m_showText || m_textHeight <= 0 || m_text.isEmpty())
        return;

    LOGFONTW logFont;
    logFont.lfHeight = m_textHeight;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    const CFont oldFont = dc->SelectObject(font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const int pitch = (x - start) / static_cast<int>(m_text.size());
    for (qsizetype i = 0; i < m_text.size(); ++i)
        dc->TextOutW(start + static_cast<int>(i) * pitch, rect.top + barHeight, QString(m_text[i]));
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
}
