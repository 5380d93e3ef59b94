#include "C39Code.h"

#include "CDC.h"
#include "Code39Patterns.h"
#include "ElementExpansion.h"
#include "GlyphCell.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "Prompts.h"
#include "TextMatrix.h"
#include "TextToMatrix.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const QChar kStartStop = QLatin1Char('*');

} // namespace

C39Code::C39Code()
    : m_elements(21, QLatin1Char('0'))
{
    m_tracker.m_rect = CRect(0, 0, 500, 200);
}

C39Code::~C39Code() = default;

void C39Code::SetBarCodeData(BarCodeData data)
{
    m_text = data.data;
    m_textHeight = ClampTextHeight(data.textHeight);
    m_showText = data.showText;
}

void C39Code::SetData(const QString& data)
{
    m_text = data;
}

void C39Code::SetBarCodeData2(std::span<const std::uint8_t> block)
{
    const PackedBarcodeParameters parameters = UnpackBarcodeParameters(block);
    m_text = parameters.text;
    m_textHeight = ClampTextHeight(parameters.textHeight);
    m_showText = parameters.showText;
}

QString C39Code::GetCharPattern(QChar c)
{
    return QString::fromLatin1(Code39Pattern(c));
}

void C39Code::BuildBarString()
{
    const auto append = [this](QChar c) {
        for (const char* letter = Code39Pattern(c); *letter != '\0'; ++letter)
            m_elements.append(*letter == 'w' ? QLatin1Char('1') : QLatin1Char('0'));
    };
    m_elements.clear();
    append(kStartStop);
    // A '*' typed in the data would end the symbol early for every reader: like any character
    // outside the data set it makes no bars and stays in the text.
    for (QChar c : m_text)
        if (Code39Value(c) >= 0) append(c);
    append(kStartStop);
}

QChar C39Code::GetCheckChar() const
{
    int sum = 0;
    for (QChar c : m_text)
        sum += std::max(Code39Value(c), 0);
    return QLatin1Char(kCode39Characters[sum % 43]);
}

std::vector<PlacedCharacter> C39Code::MakePicture(BarCodeData& data, bool drawText)
{
    BuildBarString();
    const QString bars = ExpandElements(m_elements, m_narrow, m_wide);
    const int width = static_cast<int>(bars.size());
    data.width = width;
    data.pixels = bars;

    std::vector<PlacedCharacter> placed;
    TextMatrix text(m_textHeight, width);
    const long long count = m_text.size();
    const long long block = (count + 2) * m_textHeight;
    const auto offset = CentreTextBlock(static_cast<int>(std::min<long long>(block, INT_MAX)), width, m_showText);
    if (offset && m_showText != 0) {
        placed.reserve(static_cast<std::size_t>(count + 2));
        placed.push_back({ kStartStop, *offset });
        for (qsizetype i = 0; i < m_text.size(); ++i)
            placed.push_back({ m_text[i], *offset + static_cast<int>(i + 1) * m_textHeight });
        placed.push_back({ kStartStop, *offset + static_cast<int>(count + 1) * m_textHeight });
        if (drawText) {
            for (std::size_t i = 0; i + 1 < placed.size(); ++i)
                text.PlaceCharacter(QString(placed[i].character), placed[i].column);
            // Only the left half of the closing '*' is printed.
            GlyphCell cell(m_textHeight);
            TextToMatrix(cell, QString(kStartStop), m_textHeight);
            for (int y = 0; y < m_textHeight; ++y)
                for (int x = 0; x < m_textHeight / 2; ++x)
                    text.Set(placed.back().column + x, y, cell.At(x, y));
        }
    }
    text.AppendTo(data.pixels);
    return placed;
}

void C39Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    MakePicture(data, true);
}

std::vector<std::uint8_t> C39Code::GeneratePrintBytes()
{
    BarCodeData picture;
    MakePicture(picture, true);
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
    const CRect& rect = m_tracker.m_rect;
    // Element widths in narrow units, the wide ones `ratio` narrow ones wide.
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
    std::vector<int> characterStarts;
    int x = rect.left + m_drawingOffset;
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        if (i % 10 == 0) characterStarts.push_back(x);
        const int w = m_elements[i] == QLatin1Char('1') ? wide : narrow;
        dc->FillRect(CRect(x, rect.top, x + w, rect.top + barHeight), i % 2 == 0 ? &black : &white);
        x += w;
    }
    if (m_showText == 0) return;

    QString shown(kStartStop);
    for (QChar c : m_text)
        if (Code39Value(c) >= 0) shown.append(c);
    shown.append(kStartStop);
    LOGFONTW logFont;
    logFont.lfHeight = m_textHeight;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    const CFont previous = dc->SelectObject(font);
    for (qsizetype i = 0; i < shown.size() && i < static_cast<qsizetype>(characterStarts.size()); ++i)
        dc->TextOutW(characterStarts[static_cast<std::size_t>(i)], rect.top + barHeight, QString(shown[i]));
    dc->SelectObject(previous);
}

bool C39Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    Asc16Font font;
    if (!font.Load(fontPath)) {
        AfxMessageBox(QStringLiteral("open ASC16 file failed!"), MB_OK);
        return false;
    }
    BarCodeData picture;
    const std::vector<PlacedCharacter> placed = MakePicture(picture, false);
    DrawAsc16Text(picture.pixels, picture.width, m_textHeight, font, placed);
    return WritePictureTextFile(fileName, QString(), picture.pixels, picture.width);
}
