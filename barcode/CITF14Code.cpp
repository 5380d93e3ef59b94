/*
 * Builds ITF-14 symbols from the digits of the data text. SetData filters and pads the digits, and
 * BuildBarString turns digit pairs into the element string. That string is rendered as a dot
 * picture with centred digits, as printer columns of kind 7, or as a text file. Draw paints it
 * into the tracker rectangle, fitting the element widths to that rectangle. Every render rebuilds
 * the element string from m_text, so setters only need to change m_text.
 */
#include "CITF14Code.h"

#include "BarPainter.h"
#include "CDC.h"
#include "CentredLinePicture.h"
#include "ElementExpansion.h"
#include "HumanReadableLine.h"
#include "PackedBarcodeParameters.h"
#include "PrinterColumns.h"
#include "SelectedArialFont.h"

namespace {

// Two of the five elements of each digit are wide (1).
constexpr char kDigitPatterns[10][6]
    = {"00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

// Narrow elements of quiet zone that Draw leaves on the left and also counts when fitting widths
// to the rectangle.
constexpr int kQuietElements = 10;

} // namespace

CITF14Code::CITF14Code()
    : m_elements(15, QLatin1Char('0'))
{
    // Default tracker rectangle of 412 by 200 pixels.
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
    SetBarCodeData(UnpackBarCodeData(block));
}

void CITF14Code::SetData(const QString& data)
{
    // Only digits have a pattern, and only pairs of them can be interleaved: anything else is
    // left out, and a last digit without a partner too.
    m_text.clear();
    for (const QChar c : data)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            m_text.append(c);
    // Shorter data is padded on the right with '0' up to 14 digits; longer data keeps all its
    // digits. For example, "12-345" becomes "12345" followed by nine zeros.
    if (m_text.size() < kFilledLength)
        m_text.append(QString(kFilledLength - m_text.size(), QLatin1Char('0')));
    // Only lengths above 14 can be odd here: 15 digits lose the last one and become 14, while 16
    // digits stay as they are.
    if (m_text.size() % 2 != 0)
        m_text.chop(1);
}

void CITF14Code::BuildBarString()
{
    // Start pattern of four narrow elements (bar, space, bar, space).
    m_elements = QStringLiteral("0000");
    for (qsizetype i = 0; i + 1 < m_text.size(); i += 2)
    {
        // The first digit of a pair gives the five bars and the second the five spaces, taken
        // alternately. For "12", the bars "10001" and spaces "01001" give "1001000011".
        const char* bars = kDigitPatterns[m_text[i].unicode() - '0'];
        const char* spaces = kDigitPatterns[m_text[i + 1].unicode() - '0'];
        for (int k = 0; k < 5; ++k)
        {
            m_elements.append(QLatin1Char(bars[k]));
            m_elements.append(QLatin1Char(spaces[k]));
        }
    }
    // Stop pattern: wide bar, narrow space, narrow bar.
    m_elements.append(QStringLiteral("100"));
}

std::vector<PlacedCharacter> CITF14Code::MakePicture(
    BarcodePicture& picture, const QString& tooWideMessage, bool drawText)
{
    BuildBarString();
    // Elements are expanded to dots at m_narrow and m_wide (6 and 15 by default). The 14 digits
    // form a text block of 14 × 57 = 798 dots, centred under the bars.
    return MakeCentredLinePicture(picture, ExpandElements(m_elements, m_narrow, m_wide),
        CentredLine{m_text, kTextPitch},
        m_textHeight, m_showText, drawText, tooWideMessage);
}

void CITF14Code::GenerateBarCodeBuffer(BarCodeData& data)
{
    GenerateBarCodePicture().WriteTo(data);
}

BarcodePicture CITF14Code::GenerateBarCodePicture()
{
    BarcodePicture picture;
    MakePicture(picture, TextTooWideMessage(), true);
    return picture;
}

void CITF14Code::GenerateBarCodeBuffer2(std::vector<std::uint8_t>& header, std::vector<std::uint8_t>& columns)
{
    BarcodePicture made;
    MakePicture(made,
        QStringLiteral("ITF14 Char buffer length > Barcode buffer length\n Generate Barcode buffer without char"), true);
    BarCodeData picture;
    made.WriteTo(picture);
    PackPrinterColumns(picture.pixels, picture.width, m_textHeight, 7, header, columns);
}

bool CITF14Code::SaveToTextFile(const QString& fileName, const QString& fontPath)
{
    const PictureFileResult result = SavePictureTextFile(fileName, fontPath, PictureSizeLine::TabSeparated,
        m_textHeight, [this](BarcodePicture& picture) { return MakePicture(picture, TextTooWideMessage(), false); });
    return ReportPictureFile(result, fileName, QStringLiteral("open ASC16 file failed!"));
}

void CITF14Code::Draw(CDC* dc)
{
    if (dc == nullptr)
        return;
    BuildBarString();
    const CRect& rect = m_tracker.m_rect;
    // Chooses narrow and wide pixel widths at m_ratio so that the elements plus kQuietElements
    // narrow ones fit the rectangle width.
    const ElementWidths widths = FitElements(m_elements, m_ratio, rect.Width(), kQuietElements);
    const int barHeight = rect.Height() - m_textHeight;
    const int start = rect.left + kQuietElements * widths.narrow;
    // PaintElements answers the x just past the last element; the digits are spread over that
    // span.
    const int end = BarPainter(*dc).PaintElements(m_elements, start, rect.top, barHeight, widths);
    // The empty check also keeps the pitch division below from dividing by zero, since m_text is
    // empty until SetData runs.
    if (!m_showText || m_textHeight <= 0 || m_text.isEmpty())
        return;

    const SelectedArialFont font(*dc, m_textHeight, true);
    // Integer division, e.g. a 290-pixel span over 14 digits gives a 20-pixel pitch, so the line
    // can stop short of the bars' end.
    const int pitch = (end - start) / static_cast<int>(m_text.size());
    for (qsizetype i = 0; i < m_text.size(); ++i)
        dc->TextOutW(start + static_cast<int>(i) * pitch, rect.top + barHeight, QString(m_text[i]));
}
