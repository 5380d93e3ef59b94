#include "C39Code.h"

#include "CentredLinePicture.h"
#include "Code39Patterns.h"
#include "ElementExpansion.h"
#include "PrinterColumns.h"

#include <algorithm>

namespace {

const QChar kStartStop = QLatin1Char('*');

} // namespace

C39Code::C39Code()
    : CharacterPatternCode(
        {.wide = kWideDots, .ratio = 3.0, .drawingOffset = 10, .initialElements = 21, .trackerWidth = 500})
{
}

C39Code::~C39Code() = default;

QString C39Code::GetCharPattern(QChar c)
{
    return QString::fromLatin1(Code39Pattern(c));
}

QString C39Code::EncodedCharacters() const
{
    // A '*' typed in the data would end the symbol early for every reader: like any character
    // outside the data set it makes no bars and stays in the text.
    QString encoded(kStartStop);
    for (QChar c : m_text)
        if (Code39Value(c) >= 0) encoded.append(c);
    encoded.append(kStartStop);
    return encoded;
}

void C39Code::BuildBarString()
{
    const QString encoded = EncodedCharacters();
    m_elements.clear();
    // Ten elements a character, the gap included.
    m_elements.reserve(encoded.size() * 10);
    for (QChar c : encoded)
        AppendElementsOfPattern(m_elements, Code39Pattern(c));
}

QChar C39Code::GetCheckChar() const
{
    int sum = 0;
    for (QChar c : m_text)
        sum += std::max(Code39Value(c), 0);
    return QLatin1Char(kCode39Characters[sum % 43]);
}

std::vector<PlacedCharacter> C39Code::MakePicture(BarcodePicture& picture, bool drawText)
{
    BuildBarString();
    // The whole text between two '*', a cell apart; only the left half of the closing '*' is printed.
    const CentredLine line{kStartStop + m_text + kStartStop, m_textHeight, true};
    return MakeCentredLinePicture(picture, BarRow(), line, m_textHeight, m_showText, drawText);
}

void C39Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    GenerateBarCodePicture().WriteTo(data);
}

BarcodePicture C39Code::GenerateBarCodePicture()
{
    BarcodePicture picture;
    MakePicture(picture, true);
    return picture;
}

std::vector<std::uint8_t> C39Code::GeneratePrintBytes()
{
    BarCodeData picture;
    GenerateBarCodeBuffer(picture);
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> columns;
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, kPrintTag, bytes, columns);
    bytes.insert(bytes.end(), columns.begin(), columns.end());
    return bytes;
}

void C39Code::Draw(CDC* dc)
{
    if (dc == nullptr) return;
    BuildBarString();
    DrawCharacters(*dc, EncodedCharacters(), Code39Pattern);
}

bool C39Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    const PictureFileResult result = SavePictureTextFile(fileName, fontPath, PictureSizeLine::None, m_textHeight,
        [this](BarcodePicture& picture) { return MakePicture(picture, false); });
    return ReportPictureFile(result, fileName, QStringLiteral("open ASC16 file failed!"));
}
