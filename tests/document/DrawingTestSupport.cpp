#include "DrawingTestSupport.h"


#include <algorithm>
#include <cstring>

namespace {

// Linear search for the first record with a matching id. An unknown id yields a
// default-constructed Record instead of failing, and with duplicate ids the earliest one wins.
template <typename Record> Record ById(const std::vector<Record>& list, int id)
{
    const auto found = std::find_if(list.begin(), list.end(), [id](const Record& r) { return r.id == id; });
    return found == list.end() ? Record() : *found;
}

// Stores the value little-endian, as BMP header fields require: 54 at offset 10 puts 0x36 there
// and zeros in the next three bytes.
void Put32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

ImgContent TestRecords::GetImgContent(int id) const
{
    return ById(images, id);
}

_VRX_BARCODE_INFO TestRecords::GetBarcodeInfo(int id) const
{
    return ById(barcodes, id);
}

_VRX_DRAW_INFO TestRecords::GetDrawInfo(int id) const
{
    return ById(shapes, id);
}

WhiteSurface::WhiteSurface(int width, int height) : WhiteCanvas(width, height)
{
    dc.SetBkMode(TRANSPARENT);
}

MsgObject MakeObject(int type, int id, CRect rect)
{
    MsgObject object;
    object.type = type;
    object.id = id;
    object.tracker.m_rect = rect;
    return object;
}

std::shared_ptr<const DotRows> DotsFrom(const std::vector<const char*>& picture)
{
    const int height = static_cast<int>(picture.size());
    // Width comes from the first row only, so every row must be at least that long; an empty
    // picture gives a 0 by 0 grid.
    const int width = height == 0 ? 0 : static_cast<int>(std::strlen(picture[0]));
    auto rows = std::make_shared<DotRows>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows->Set(x, y, picture[y][x] == '#' ? 1 : 0);
    return rows;
}

QByteArray BitmapRow(const std::vector<COLORREF>& pixels)
{
    const int width = static_cast<int>(pixels.size());
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, which rounds up to
    // 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + stride, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<quint32>(bytes.size()));
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<quint32>(width));
    // A positive height of 1 makes the file bottom-up with its single row.
    Put32(bytes, 22, 1);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int x = 0; x < width; ++x) {
        // Each pixel is stored in blue, green, red order.
        bytes[54 + 3 * x] = static_cast<char>(GetBValue(pixels[x]));
        bytes[54 + 3 * x + 1] = static_cast<char>(GetGValue(pixels[x]));
        bytes[54 + 3 * x + 2] = static_cast<char>(GetRValue(pixels[x]));
    }
    return bytes;
}

