#include "RenderBarcodeDots.h"

#include "BarCodeData.h"
#include "BarcodeSymbology.h"
#include "C39Code.h"
#include "CCodaBarCode.h"
#include "CCode128Code.h"
#include "CEAN128Code.h"
#include "CEAN13Code.h"
#include "CEAN8Code.h"
#include "CITF14Code.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// ITF-14 bearer frame, in dots.
constexpr int kBearerRows = 4;
constexpr int kBearerGapRows = 4;
constexpr int kBearerLeftColumns = 4;
constexpr int kBearerRightColumns = 8;

template <class Code>
void Generate(BarCodeData& data)
{
    Code code;
    code.SetBarCodeData(data);
    code.GenerateBarCodeBuffer(data);
}

void GenerateSymbol(std::int32_t symbology, BarCodeData& data)
{
    switch (symbology)
    {
    case SYMBOLOGY_EAN8:
        Generate<CEAN8Code>(data);
        break;
    case SYMBOLOGY_EAN13:
        Generate<CEAN13Code>(data);
        break;
    case SYMBOLOGY_EAN128:
        Generate<CEAN128Code>(data);
        break;
    case SYMBOLOGY_CODE128:
        Generate<CCode128Code>(data);
        break;
    case SYMBOLOGY_CODABAR:
        Generate<CCodaBarCode>(data);
        break;
    case SYMBOLOGY_CODE39:
        Generate<C39Code>(data);
        break;
    case SYMBOLOGY_ITF14:
        Generate<CITF14Code>(data);
        break;
    default:
        break;
    }
}

// Reads a pixel string defensively: a position it does not hold is no dot.
class PixelReader
{
public:
    PixelReader(const QString& pixels, int width)
        : m_pixels(pixels)
        , m_width(width)
    {
    }

    // Row 0 is the bar row, rows 1.. the text rows.
    bool HasRow(int row) const
    {
        return m_width > 0 && row >= 0 && static_cast<qsizetype>(row + 1) * m_width <= m_pixels.size();
    }
    const QChar* Row(int row) const { return m_pixels.constData() + static_cast<qsizetype>(row) * m_width; }

private:
    const QString& m_pixels;
    int m_width = 0;
};

// Row `row` of the pixel string as dots; a row the string does not hold is blank.
std::vector<std::uint8_t> DotsOfRow(const PixelReader& reader, int row, int width)
{
    std::vector<std::uint8_t> dots(static_cast<std::size_t>(width), 0);
    if (reader.HasRow(row))
    {
        const QChar* pixels = reader.Row(row);
        for (int x = 0; x < width; ++x)
            dots[static_cast<std::size_t>(x)] = pixels[x] != QLatin1Char('0') ? 1 : 0;
    }
    return dots;
}

void FillRows(DotRows& rows, const PixelReader& reader, bool bearerFrame)
{
    const int width = rows.Width();
    const int height = rows.Height();
    const int textTop = height - kBarcodeTextRows;
    const int bottomBearerTop = textTop - kBearerRows;
    const int barsBottom = bottomBearerTop - kBearerGapRows;

    std::vector<std::uint8_t> bars = DotsOfRow(reader, 0, width);
    if (bearerFrame)
    {
        const auto clearFrom = static_cast<std::size_t>(std::max(width - kBearerRightColumns, 0));
        std::fill(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(std::min(kBearerLeftColumns, width)), 0);
        std::fill(bars.begin() + static_cast<std::ptrdiff_t>(clearFrom), bars.end(), 0);
    }
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* dots = rows.Row(y);
        if (y >= textTop)
        {
            const std::vector<std::uint8_t> text = DotsOfRow(reader, y - textTop + 1, width);
            std::copy(text.begin(), text.end(), dots);
        }
        else if (!bearerFrame || (y >= kBearerRows && y < barsBottom))
            std::copy(bars.begin(), bars.end(), dots);
        else if (y < kBearerRows || y >= bottomBearerTop)
            std::fill(dots, dots + width, std::uint8_t{1});
    }
}

} // namespace

void RenderBarcodeDots(_VRX_BARCODE_INFO* record)
{
    if (record == nullptr)
        return;
    BarCodeData data;
    data.showText = record->showText;
    data.textHeight = record->textHeight;
    data.data = record->data;
    GenerateSymbol(record->symbology, data);

    const int width = std::max(data.width, 0);
    record->width = width;
    auto rows = std::make_shared<DotRows>(width, record->height);
    FillRows(*rows, PixelReader(data.pixels, width), record->symbology == SYMBOLOGY_ITF14);
    record->rows = std::move(rows);
}
