/*
 * Parses and decodes BMP data into a Format_RGB32 QImage. ReadLayout checks the file and info
 * headers, bit depth, compression, colour masks, palette and the extent of the pixel data against
 * the byte count, and returns a Layout. DecodeBmpInto then hands that Layout to DecodeUncompressed
 * or DecodeRunLength, which both write rows through ImageRow so bottom-up files come out top row
 * first. Reader assembles little-endian values without bounds checks of its own, so every read is
 * preceded by a Has check on its range. BmpImageSize and DecodeBmpInto each run ReadLayout, so the
 * size and the pixels come from the same validation.
 */
#include "BmpFile.h"

#include "FileSystem.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The byte limit handed to FileSystem::ReadFile, which is 512 MiB.
constexpr std::size_t kMaxFileSize = 512ULL * 1024 * 1024;
// Either side above 32768 is refused, even when the area alone would pass kMaxPixels.
constexpr std::int64_t kMaxSide = 32768;
// An image prints at most 152 dots high, so no real one comes near this; a run-length file of a
// few bytes could otherwise make the reader allocate a picture of any size its headers claim.
constexpr std::int64_t kMaxPixels = 16LL * 1024 * 1024;

// The file header is 14 bytes. Two kinds of info header are accepted: the 12-byte core header, and
// the 40-byte info header or any larger one.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Compression codes as stored in the info header. A core header has no such field and is always
// read as BI_RGB.
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;

// Opaque black, returned for palette indices past the end of the table.
constexpr QRgb kBlack = 0xFF000000u;

class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    std::int64_t Size() const { return m_bytes.size(); }
    bool Has(std::int64_t offset, std::int64_t count) const
    {
        // Both values are signed 64-bit, so a negative offset or count fails. Sums of values read
        // from 32-bit fields cannot overflow here.
        return offset >= 0 && count >= 0 && offset + count <= m_bytes.size();
    }
    std::uint32_t U8(std::int64_t offset) const
    {
        return static_cast<std::uint8_t>(m_bytes.at(static_cast<qsizetype>(offset)));
    }
    // Values are little-endian: the bytes 0x34 0x12 give 0x1234.
    std::uint32_t U16(std::int64_t offset) const { return U8(offset) | (U8(offset + 1) << 8); }
    std::uint32_t U32(std::int64_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }

private:
    const QByteArray& m_bytes;
};

// One colour channel of a 16- or 32-bit pixel: where its bits lie and how to widen them to
// eight bits. Narrow channels repeat their top bits, so the largest value is 255.
class Channel
{
public:
    Channel() = default;
    // False for a mask whose bits are not side by side.
    bool SetMask(std::uint32_t mask)
    {
        // countr_zero(0) would be 32, and mask >> 32 is undefined, so an empty mask keeps a shift
        // of 0.
        m_shift = mask == 0 ? 0 : std::countr_zero(mask);
        m_bits = std::popcount(mask);
        m_mask = mask;
        // The mask is contiguous when shifting it down leaves exactly m_bits ones; for 0x03E0 that
        // is a shift of 5, 5 bits, and 0x1F == (1 << 5) - 1. A full 32-bit mask is accepted
        // separately because 1 << 32 is undefined.
        return mask == 0 || m_bits == 32 || (mask >> m_shift) == (std::uint32_t { 1 } << m_bits) - 1;
    }
    std::uint32_t Value(std::uint32_t pixel) const
    {
        if (m_bits == 0) return 0;
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        // A channel of 8 bits or more keeps only its top eight bits, so a 10-bit value of 0x3FF
        // gives 0xFF.
        if (m_bits >= 8) return value >> (m_bits - 8);
        std::uint32_t wide = 0;
        // The value is left-aligned in the byte, then copies shifted right by the width fill the
        // low bits. For a 5-bit channel, 0x1F gives 0xF8 | 0x07 = 0xFF, and 0x10 gives 0x80 | 0x04
        // = 0x84.
        for (int filled = 0; filled < 8; filled += m_bits)
            wide |= (value << (8 - m_bits)) >> filled;
        return wide & 0xFF;
    }

private:
    std::uint32_t m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
};

// What the headers say about the pixels.
struct Layout
{
    int width = 0;
    int height = 0;
    // Set only from a negative info-header height. A core header reads its height unsigned, so it
    // is always bottom-up.
    bool topDown = false;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::vector<QRgb> palette;
    std::array<Channel, 3> channels; // red, green, blue of 16- and 32-bit pixels
    std::int64_t pixelOffset = 0;
};

// Walks a run-length stream and accepts it only when it ends with its end-of-bitmap mark
// inside the file.
bool RunLengthStreamIsComplete(const Reader& in, std::int64_t offset, bool fourBit)
{
    std::int64_t at = offset;
    // Each pair is a count and a code. A count above 0 is an encoded run. Count 0 with code 0 ends
    // a line, code 1 ends the bitmap, code 2 is a delta followed by two bytes, and any other code
    // is an absolute run of that many pixels.
    while (in.Has(at, 2)) {
        const std::uint32_t count = in.U8(at);
        const std::uint32_t code = in.U8(at + 1);
        at += 2;
        if (count > 0) continue;
        if (code == 0) continue;
        if (code == 1) return true;
        if (code == 2) {
            // The delta's two bytes are skipped without a check. If they run past the end, the
            // loop's Has test ends the walk as incomplete.
            at += 2;
            continue;
        }
        std::int64_t literal = fourBit ? (code + 1) / 2 : code;
        // An absolute run takes code bytes, or half that rounded up for 4-bit pixels, then is
        // padded to an even count. For 4-bit code 5 that is (5 + 1) / 2 = 3 bytes, padded to 4.
        literal += literal & 1;
        at += literal;
    }
    return false;
}

std::optional<Layout> ReadLayout(const Reader& in)
{
    // The 14-byte file header plus the 4-byte size field of the info header must be present before
    // any other field is read.
    if (!in.Has(0, kFileHeaderSize + 4) || in.U8(0) != 'B' || in.U8(1) != 'M') return std::nullopt;
    const std::int64_t pixelOffset = in.U32(10);
    const std::uint32_t infoSize = in.U32(kFileHeaderSize);
    if (infoSize != kCoreHeaderSize && infoSize < kInfoHeaderSize) return std::nullopt;
    // Once the whole declared info header lies inside the file, every header field read below is
    // in bounds.
    if (!in.Has(kFileHeaderSize, infoSize)) return std::nullopt;

    const bool core = infoSize == kCoreHeaderSize;
    const std::int64_t h = kFileHeaderSize;
    // Only the newer header's height is signed: a negative one stores the rows top-down.
    // (Each branch is widened on its own: a conditional of an unsigned and a signed 32-bit value
    // would make the signed one unsigned.)
    const std::int64_t width
        = core ? std::int64_t { in.U16(h + 4) } : std::int64_t { static_cast<std::int32_t>(in.U32(h + 4)) };
    const std::int64_t rawHeight
        = core ? std::int64_t { in.U16(h + 6) } : std::int64_t { static_cast<std::int32_t>(in.U32(h + 8)) };
    const std::uint32_t planes = core ? in.U16(h + 8) : in.U16(h + 12);
    const std::uint32_t bitCount = core ? in.U16(h + 10) : in.U16(h + 14);
    const std::uint32_t compression = core ? BI_RGB : in.U32(h + 16);
    const std::uint32_t colorsUsed = core ? 0 : in.U32(h + 32);
    // rawHeight comes from a signed 32-bit field, so taking its absolute value in 64 bits cannot
    // overflow, even for INT32_MIN.
    const std::int64_t height = std::llabs(rawHeight);

    if (planes != 1 || width <= 0 || height <= 0) return std::nullopt;
    // By the time the product is computed, both sides are already known to be at most 32768, so it
    // cannot overflow. A 32768 x 32768 image is 2^30 pixels and is refused.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return std::nullopt;
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }

    Layout layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.topDown = rawHeight < 0;
    layout.bitCount = bitCount;
    layout.compression = compression;
    layout.pixelOffset = pixelOffset;

    // The running end of everything that must come before the pixels: the headers, then any masks,
    // then any colour table.
    std::int64_t tableEnd = kFileHeaderSize + infoSize;
    if (compression == BI_BITFIELDS) {
        if (bitCount != 16 && bitCount != 32) return std::nullopt;
        // The masks follow the plain info header; the later headers hold them.
        const std::int64_t masks = kFileHeaderSize + kInfoHeaderSize;
        // Only with the 40-byte header do the 12 mask bytes lie outside infoSize and push the
        // table end further.
        if (infoSize == kInfoHeaderSize) tableEnd += 12;
        if (!in.Has(masks, 12)) return std::nullopt;
        for (int i = 0; i < 3; ++i)
            if (!layout.channels[i].SetMask(in.U32(masks + 4 * i))) return std::nullopt;
    } else if (compression == BI_RLE8 || compression == BI_RLE4) {
        // The format has no top-down run-length bitmaps.
        if (bitCount != (compression == BI_RLE8 ? 8u : 4u) || layout.topDown) return std::nullopt;
    } else if (compression != BI_RGB) {
        return std::nullopt;
    } else if (bitCount == 16) {
        // Without BI_BITFIELDS, 16-bit pixels are 5-5-5 with the top bit unused, and 32-bit pixels
        // are 8-8-8 with the top byte unused.
        layout.channels[0].SetMask(0x7C00);
        layout.channels[1].SetMask(0x03E0);
        layout.channels[2].SetMask(0x001F);
    } else if (bitCount == 32) {
        layout.channels[0].SetMask(0xFF0000);
        layout.channels[1].SetMask(0x00FF00);
        layout.channels[2].SetMask(0x0000FF);
    }
    // Only 1-, 4- and 8-bit images read a table. A colorsUsed of 0 means the full 2^bitCount
    // entries, and more than that is refused. Entries are stored blue, green, red: 3 bytes each in
    // a core header, 4 in an info header, so an 8-bit info file with colorsUsed 0 reads 256 * 4 =
    // 1024 bytes.
    if (bitCount <= 8) {
        const std::int64_t maxColors = std::int64_t { 1 } << bitCount;
        if (colorsUsed > maxColors) return std::nullopt;
        const std::int64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
        const int entry = core ? 3 : 4;
        if (!in.Has(tableEnd, colors * entry)) return std::nullopt;
        for (std::int64_t i = 0; i < colors; ++i) {
            const std::int64_t at = tableEnd + i * entry;
            layout.palette.push_back(
                qRgb(static_cast<int>(in.U8(at + 2)), static_cast<int>(in.U8(at + 1)), static_cast<int>(in.U8(at))));
        }
        tableEnd += colors * entry;
    }
    // Pixels that would overlap the headers, the masks or the colour table are a damaged file.
    if (!in.Has(0, tableEnd) || pixelOffset < tableEnd) return std::nullopt;

    if (compression == BI_RLE8 || compression == BI_RLE4) {
        if (!RunLengthStreamIsComplete(in, pixelOffset, compression == BI_RLE4)) return std::nullopt;
    } else if (!in.Has(pixelOffset, (width * bitCount + 31) / 32 * 4 * height)) {
        return std::nullopt;
    }
    return layout;
}

QRgb PaletteColor(const Layout& layout, std::uint32_t index)
{
    // An index past a short table gives black instead of reading outside the table.
    return index < layout.palette.size() ? layout.palette[index] : kBlack;
}

QRgb* ImageRow(QImage& image, const Layout& layout, std::int64_t storedRow)
{
    // Unless the file is top-down, stored row 0 is the bottom row of the image. For a height of
    // 100, stored row 0 lands on y 99.
    const int y = layout.topDown ? static_cast<int>(storedRow) : layout.height - 1 - static_cast<int>(storedRow);
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

void DecodeUncompressed(const Reader& in, const Layout& layout, QImage& image)
{
    const std::int64_t stride = (std::int64_t { layout.width } * layout.bitCount + 31) / 32 * 4;
    for (std::int64_t row = 0; row < layout.height; ++row) {
        QRgb* out = ImageRow(image, layout, row);
        const std::int64_t start = layout.pixelOffset + row * stride;
        for (int x = 0; x < layout.width; ++x) {
            switch (layout.bitCount) {
            case 1:
            case 4:
            case 8: {
                const std::int64_t bit = std::int64_t { x } * layout.bitCount;
                const std::uint32_t byte = in.U8(start + bit / 8);
                // Pixels are packed most significant bits first. At 4 bits, x 3 starts at bit 12,
                // which is byte 1 with a shift of 8 - 4 - 4 = 0, so it is the low nibble.
                const std::uint32_t shift = 8 - layout.bitCount - static_cast<std::uint32_t>(bit % 8);
                out[x] = PaletteColor(layout, (byte >> shift) & ((1u << layout.bitCount) - 1));
                break;
            }
            case 24: {
                const std::int64_t at = start + std::int64_t { x } * 3;
                // 24-bit pixels are stored blue, green, red.
                out[x] = qRgb(
                    static_cast<int>(in.U8(at + 2)), static_cast<int>(in.U8(at + 1)), static_cast<int>(in.U8(at)));
                break;
            }
            default: {
                const std::uint32_t pixel = layout.bitCount == 16 ? in.U16(start + std::int64_t { x } * 2)
                                                                  : in.U32(start + std::int64_t { x } * 4);
                out[x] = qRgb(static_cast<int>(layout.channels[0].Value(pixel)),
                    static_cast<int>(layout.channels[1].Value(pixel)),
                    static_cast<int>(layout.channels[2].Value(pixel)));
                break;
            }
            }
        }
    }
}

// Runs may end a row early, skip ahead or end the bitmap early; what they never write keeps the
// first colour of the table. Pixels a run would put beyond the image are dropped.
void DecodeRunLength(const Reader& in, const Layout& layout, QImage& image)
{
    const bool fourBit = layout.compression == BI_RLE4;
    image.fill(PaletteColor(layout, 0));
    std::int64_t x = 0;
    std::int64_t row = 0;
    // x keeps advancing past the width, so the rest of an overlong run is dropped until an
    // end-of-line resets it.
    const auto put = [&](std::uint32_t index) {
        if (x < layout.width && row < layout.height) ImageRow(image, layout, row)[x] = PaletteColor(layout, index);
        ++x;
    };
    std::int64_t at = layout.pixelOffset;
    // Reaching the last row also ends decoding, even though ReadLayout has already found the
    // end-of-bitmap mark.
    while (in.Has(at, 2) && row < layout.height) {
        const std::uint32_t count = in.U8(at);
        const std::uint32_t code = in.U8(at + 1);
        at += 2;
        if (count > 0) {
            for (std::uint32_t i = 0; i < count; ++i)
                put(fourBit ? (i % 2 == 0 ? code >> 4 : code & 0x0F) : code);
        } else if (code == 0) {
            x = 0;
            ++row;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            if (!in.Has(at, 2)) return;
            x += in.U8(at);
            // Run-length bitmaps are always bottom-up, so increasing the stored row moves the
            // position up the image.
            row += in.U8(at + 1);
            at += 2;
        } else {
            const std::int64_t bytes = fourBit ? (code + 1) / 2 : code;
            if (!in.Has(at, bytes)) return;
            for (std::uint32_t i = 0; i < code; ++i) {
                const std::uint32_t byte = in.U8(at + (fourBit ? i / 2 : i));
                put(fourBit ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
            }
            // Absolute data is padded to an even byte count, so 3 bytes of data advance 4.
            at += bytes + (bytes & 1);
        }
    }
}

} // namespace

std::optional<QSize> BmpImageSize(const QByteArray& bytes)
{
    const auto layout = ReadLayout(Reader(bytes));
    if (!layout) return std::nullopt;
    return QSize(layout->width, layout->height);
}

bool DecodeBmpInto(const QByteArray& bytes, QImage& image)
{
    const Reader in(bytes);
    const auto layout = ReadLayout(in);
    // The caller's image must already match the headers in format and size, as BmpImageSize
    // reports them. Otherwise nothing is written and the answer is false.
    if (!layout || image.format() != QImage::Format_RGB32 || image.size() != QSize(layout->width, layout->height))
        return false;
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4)
        DecodeRunLength(in, *layout, image);
    else
        DecodeUncompressed(in, *layout, image);
    return true;
}

std::optional<QImage> DecodeBmp(const QByteArray& bytes)
{
    const auto size = BmpImageSize(bytes);
    if (!size) return std::nullopt;
    QImage image(*size, QImage::Format_RGB32);
    // isNull catches an image whose pixel memory could not be allocated.
    if (image.isNull() || !DecodeBmpInto(bytes, image)) return std::nullopt;
    return image;
}

std::optional<QImage> LoadBmpFile(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    const auto bytes = FileSystem::ReadFile(path, kMaxFileSize);
    if (!bytes) return std::nullopt;
    return DecodeBmp(QByteArray::fromStdString(*bytes));
}
