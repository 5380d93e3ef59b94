#include "CITF14Code.h"

#include "ElementExpansion.h"
#include "HumanReadableLine.h"
#include "TextMatrix.h"

namespace {

// Two of the five elements of each digit are wide (1).
constexpr char kDigitPatterns[10][6]
    = {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

} // namespace

CITF14Code::CITF14Code()
    : m_elements(15, QLatin1Char('0'))
{
}

CITF14Code::~CITF14Code() = default;

void CITF14Code::SetBarCodeData(BarCodeData data)
{
    SetData(data.data);
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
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

void CITF14Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    BuildBarString();
    const QString bars = ExpandElements(m_elements, m_narrow, m_wide);
    const int width = static_cast<int>(bars.size());
    data.width = width;
    data.pixels = bars;

    TextMatrix text(m_textHeight, width);
    const auto count = static_cast<int>(m_text.size());
    if (const auto offset = CentreTextBlock(kTextPitch * count, width, m_showText); offset && m_showText)
        for (int i = 0; i < count; ++i)
            text.PlaceCharacter(QString(m_text[i]), *offset + kTextPitch * i);
    text.AppendTo(data.pixels);
}
