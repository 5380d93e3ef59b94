#include "CCodaBarCode.h"

#include "CDC.h"
#include "CodabarPatterns.h"
#include "ElementExpansion.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "TextMatrix.h"

#include <algorithm>
#include <climits>
#include <cmath>

CCodaBarCode::CCodaBarCode()
    : m_elements(20, QLatin1Char('0'))
{
    m_tracker.m_rect = CRect(0, 0, 400, 200);
}

CCodaBarCode::~CCodaBarCode() = default;

void CCodaBarCode::SetBarCodeData(BarCodeData data)
{
    m_text = data.data;
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
    if (data.startStop == QLatin1String("0"))
        m_startStop = 0;
    else if (data.startStop == QLatin1String("1"))
        m_startStop = 1;
}

void CCodaBarCode::SetData(const QString& data)
{
    m_text = data;
}

void CCodaBarCode::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    m_text = parameters.text;
    m_textHeight = ClampTextHeight(parameters.textHeight);
    m_showText = parameters.showText;
}

QString CCodaBarCode::GetCharPattern(QChar c)
{
    return QString::fromLatin1(CodabarPattern(c));
}

void CCodaBarCode::BuildBarString()
{
    m_elements.clear();
    for (QChar c : m_text)
        for (const char* letter = CodabarPattern(c); *letter != '\0'; ++letter)
            m_elements.append(*letter == 'w' ? QLatin1Char('1') : QLatin1Char('0'));
}

int CCodaBarCode::CharToValue(QChar c)
{
    return CodabarValue(c);
}

QChar CCodaBarCode::ValueToChar(int value)
{
    if (value < 0 || value >= static_cast<int>(sizeof(kCodabarCharacters) - 1)) return QChar();
    return QLatin1Char(kCodabarCharacters[value]);
}

QChar CCodaBarCode::GetCheckChar()
{
    int sum = 0;
    for (QChar c : m_text)
        sum += std::max(CharToValue(c), 0);
    const QChar check = ValueToChar((16 - sum % 16) % 16);
    m_text.insert(std::max<qsizetype>(m_text.size() - 1, 0), check);
    return check;
}

void CCodaBarCode::MakePicture(BarCodeData& data)
{
    BuildBarString();
    const QString bars = ExpandElements(m_elements, m_narrow, m_wide);
    const int width = static_cast<int>(bars.size());
    data.width = width;
    data.pixels = bars;
    TextMatrix text(m_textHeight, width);
    const long long block = static_cast<long long>(m_text.size()) * m_textHeight;
    const auto offset = CentreTextBlock(static_cast<int>(std::min<long long>(block, INT_MAX)), width, m_showText);
    if (offset && m_showText != 0)
        for (qsizetype i = 0; i < m_text.size(); ++i)
            text.PlaceCharacter(QString(m_text[i]), *offset + static_cast<int>(i) * m_textHeight);
    text.AppendTo(data.pixels);
}

void CCodaBarCode::GenerateBarCodeBuffer(BarCodeData& data)
{
    MakePicture(data);
}

void CCodaBarCode::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    MakePicture(picture);
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, kPrintTag, header, columns);
}

void CCodaBarCode::Draw(CDC* dc)
{
    if (dc == nullptr) return;
    BuildBarString();
    const CRect& rect = m_tracker.m_rect;
    double units = 0;
    for (QChar element : m_elements)
        units += element == QLatin1Char('1') ? m_ratio : 1.0;
    const int narrow = std::max(1, static_cast<int>((rect.Width() - 2 * m_drawingOffset) / std::max(units, 1.0)));
    const int wide = static_cast<int>(std::lround(narrow * m_ratio));
    const int barHeight = rect.Height() - m_textHeight;

    CBrush black;
    black.CreateStockObject(BLACK_BRUSH);
    CBrush white;
    white.CreateStockObject(WHITE_BRUSH);
    LOGFONTW logFont;
    logFont.lfHeight = m_textHeight;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    const CFont previous = dc->SelectObject(font);
    // Each character's elements alternate bar and space from its own first bar; its text goes under it.
    int x = rect.left + m_drawingOffset;
    for (QChar c : m_text) {
        const char* pattern = CodabarPattern(c);
        if (*pattern == '\0') continue;
        if (m_showText != 0) dc->TextOutW(x, rect.top + barHeight, QString(c));
        for (int i = 0; pattern[i] != '\0'; ++i) {
            const int w = pattern[i] == 'w' ? wide : narrow;
            dc->FillRect(CRect(x, rect.top, x + w, rect.top + barHeight), i % 2 == 0 ? &black : &white);
            x += w;
        }
    }
    dc->SelectObject(previous);
}

void CCodaBarCode::SaveToTextFile(const QString& path)
{
    Q_UNUSED(path);
}
