/*
 * Makes Codabar symbols. SetBarCodeData takes the start/stop selector, then the common data.
 * BuildBarString turns the text characters into an element string, from which the pixel string,
 * the packed printer bytes and the drawn bars are all made, with MakePicture centring the text
 * under the bar row. GetCheckChar changes m_text, so it must come before any picture that is to
 * include the check.
 */
#include "CCodaBarCode.h"

#include "CentredLinePicture.h"
#include "CodabarPatterns.h"
#include "ElementExpansion.h"
#include "PrinterColumns.h"

#include <algorithm>
#include <utility>

CCodaBarCode::CCodaBarCode()
    : CharacterPatternCode(
        {.wide = kWideDots, .ratio = 2.5, .drawingOffset = 0, .initialElements = 20, .trackerWidth = 400})
{
}

CCodaBarCode::~CCodaBarCode() = default;

void CCodaBarCode::SetBarCodeData(BarCodeData data)
{
    // A selector other than "0" or "1" leaves the one already held, 0 by default.
    if (data.startStop == QLatin1String("0"))
        m_startStop = 0;
    else if (data.startStop == QLatin1String("1"))
        m_startStop = 1;
    CharacterPatternCode::SetBarCodeData(std::move(data));
}

QString CCodaBarCode::GetCharPattern(QChar c)
{
    return QString::fromLatin1(CodabarPattern(c));
}

void CCodaBarCode::BuildBarString()
{
    m_elements.clear();
    for (QChar c : m_text)
        AppendElementsOfPattern(m_elements, CodabarPattern(c));
}

int CCodaBarCode::CharToValue(QChar c)
{
    return CodabarValue(c);
}

QChar CCodaBarCode::ValueToChar(int value)
{
    // sizeof minus 1 leaves out the string's terminating null, so the bound is the number of
    // characters.
    if (value < 0 || value >= static_cast<int>(sizeof(kCodabarCharacters) - 1)) return QChar();
    return QLatin1Char(kCodabarCharacters[value]);
}

QChar CCodaBarCode::GetCheckChar()
{
    int sum = 0;
    for (QChar c : m_text)
        sum += std::max(CharToValue(c), 0);
    // The check brings the sum to a multiple of 16: a sum of 37 gives (16 - 5) % 16 = 11, and the
    // outer % 16 turns a sum that is already a multiple into 0, not 16.
    const QChar check = ValueToChar((16 - sum % 16) % 16);
    // Inserted before the last character, the stop; empty text takes it at position 0.
    m_text.insert(std::max<qsizetype>(m_text.size() - 1, 0), check);
    return check;
}

BarcodePicture CCodaBarCode::MakePicture()
{
    BuildBarString();
    BarcodePicture picture;
    MakeCentredLinePicture(picture, BarRow(), CentredLine{m_text, m_textHeight}, m_textHeight, m_showText, true);
    return picture;
}

void CCodaBarCode::GenerateBarCodeBuffer(BarCodeData& data)
{
    MakePicture().WriteTo(data);
}

BarcodePicture CCodaBarCode::GenerateBarCodePicture()
{
    return MakePicture();
}

void CCodaBarCode::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarCodeData picture;
    GenerateBarCodeBuffer(picture);
    // The header and the columns are filled into separate vectors, not joined.
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, kPrintTag, header, columns);
}

void CCodaBarCode::Draw(CDC* dc)
{
    if (dc == nullptr) return;
    BuildBarString();
    DrawCharacters(*dc, m_text, CodabarPattern);
}

void CCodaBarCode::SaveToTextFile(const QString& path)
{
    Q_UNUSED(path);
}
