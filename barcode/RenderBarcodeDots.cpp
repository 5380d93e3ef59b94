#include "RenderBarcodeDots.h"

#include "BarCodeData.h"
#include "BarcodePicture.h"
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
BarcodePicture Generate(const BarCodeData& data)
{
    Code code;
    code.SetBarCodeData(data);
    return code.GenerateBarCodePicture();
}

BarcodePicture GenerateSymbol(std::int32_t symbology, const BarCodeData& data)
{
    switch (symbology)
    {
    case SYMBOLOGY_EAN8:
        return Generate<CEAN8Code>(data);
    case SYMBOLOGY_EAN13:
        return Generate<CEAN13Code>(data);
    case SYMBOLOGY_EAN128:
        return Generate<CEAN128Code>(data);
    case SYMBOLOGY_CODE128:
        return Generate<CCode128Code>(data);
    case SYMBOLOGY_CODABAR:
        return Generate<CCodaBarCode>(data);
    case SYMBOLOGY_CODE39:
        return Generate<C39Code>(data);
    case SYMBOLOGY_ITF14:
        return Generate<CITF14Code>(data);
    default:
        return {};
    }
}

// What one row of a record holds.
enum class RowKind
{
    Bars,
    Text,
    Ink,
    Blank,
};

// The last 24 rows are text rows 1 to 24 (blank where the picture has fewer); the rows above
// repeat the bar row, or with the bearer frame of ITF-14 hold the bearers, the gap and the bar row.
RowKind KindOfRow(int y, int height, int textRows, bool bearerFrame)
{
    const int textTop = height - kBarcodeTextRows;
    const int bottomBearerTop = textTop - kBearerRows;
    const int barsBottom = bottomBearerTop - kBearerGapRows;
    if (y >= textTop)
        return y - textTop < textRows ? RowKind::Text : RowKind::Blank;
    if (!bearerFrame || (y >= kBearerRows && y < barsBottom))
        return RowKind::Bars;
    return y < kBearerRows || y >= bottomBearerTop ? RowKind::Ink : RowKind::Blank;
}

// `count` copies of `row` after the dots: a block of a few rows is made once and appended whole,
// so a tall record takes a few large copies.
void AppendRepeatedRow(std::vector<std::uint8_t>& dots, const std::vector<std::uint8_t>& row, int count)
{
    constexpr int kBlockRows = 16;
    std::vector<std::uint8_t> block;
    block.reserve(row.size() * static_cast<std::size_t>(std::min(count, kBlockRows)));
    for (int i = 0; i < std::min(count, kBlockRows); ++i)
        block.insert(block.end(), row.begin(), row.end());
    for (int left = count; left > 0; left -= kBlockRows)
    {
        const auto rows = static_cast<std::size_t>(std::min(left, kBlockRows));
        dots.insert(dots.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(row.size() * rows));
    }
}

// The rows of the record, H rows of the picture's width, made run of like rows by run, in the
// order they lie in memory.
std::vector<std::uint8_t> DotsOfRows(const BarcodePicture& picture, int height, bool bearerFrame)
{
    const auto width = static_cast<std::size_t>(picture.Width());
    const TextMatrix& text = picture.Text();
    const int textRows = static_cast<std::size_t>(text.Columns()) == width ? text.Rows() : 0;

    std::vector<std::uint8_t> bars = picture.Bars();
    if (bearerFrame)
    {
        const std::size_t left = std::min<std::size_t>(kBearerLeftColumns, width);
        const std::size_t right = width - std::min<std::size_t>(kBearerRightColumns, width);
        std::fill(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(left), 0);
        std::fill(bars.begin() + static_cast<std::ptrdiff_t>(right), bars.end(), 0);
    }

    std::vector<std::uint8_t> dots;
    dots.reserve(width * static_cast<std::size_t>(height));
    for (int y = 0; y < height;)
    {
        const RowKind kind = KindOfRow(y, height, textRows, bearerFrame);
        int end = y + 1;
        while (end < height && KindOfRow(end, height, textRows, bearerFrame) == kind)
            ++end;
        const auto rows = static_cast<std::size_t>(end - y);
        switch (kind)
        {
        case RowKind::Bars:
            AppendRepeatedRow(dots, bars, end - y);
            break;
        case RowKind::Text:
        {
            // Text rows lie one after another in the picture as in the record.
            const std::uint8_t* first = text.Row(y - (height - kBarcodeTextRows));
            dots.insert(dots.end(), first, first + rows * width);
            break;
        }
        case RowKind::Ink:
        case RowKind::Blank:
            dots.insert(dots.end(), rows * width, kind == RowKind::Ink ? 1 : 0);
            break;
        }
        y = end;
    }
    return dots;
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
    // The old rows go first, so that their memory can take the new ones.
    record->rows.reset();
    const BarcodePicture picture = GenerateSymbol(record->symbology, data);

    const int width = picture.Width();
    const int height = std::max(record->height, 0);
    record->width = width;
    record->rows = std::make_shared<DotRows>(
        width, height, DotsOfRows(picture, height, record->symbology == SYMBOLOGY_ITF14));
}
