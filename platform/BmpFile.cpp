#include "BmpFile.h"

#include "FileSystem.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxFileSize = 512ULL * 1024 * 1024;
constexpr std::int64_t kMaxSide = 32768;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;

class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) { }

    bool Has(std::int64_t offset, std::int64_t count) const
    {
        return offset >= 0 && count >= 0 && offset + count <= m_bytes.size();
    }
    std::uint32_t U8(std::int64_t offset) const { return static_cast<std::uint8_t>(m_bytes.at(static_cast<qsizetype>(offset))); }
    std::uint32_t U16(std::int64_t offset) const { return U8(offset) | (U8(offset + 1) << 8); }
    std::uint32_t U32(std::int64_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }

private:
    const QByteArray& m_bytes;
};

// Walks a run-length stream and accepts it only when it ends with its end-of-bitmap mark
// inside the file.
bool RunLengthStreamIsComplete(const Reader& in, std::int64_t offset, bool fourBit)
{
    std::int64_t at = offset;
    while (in.Has(at, 2)) {
        const std::uint32_t count = in.U8(at);
        const std::uint32_t code = in.U8(at + 1);
        at += 2;
        if (count > 0) continue;
        if (code == 0) continue;
        if (code == 1) return true;
        if (code == 2) {
            at += 2;
            continue;
        }
        std::int64_t literal = fourBit ? (code + 1) / 2 : code;
        literal += literal & 1;
        at += literal;
    }
    return false;
}

bool HeadersAreSound(const QByteArray& bytes)
{
    const Reader in(bytes);
    if (!in.Has(0, kFileHeaderSize + 4) || in.U8(0) != 'B' || in.U8(1) != 'M') return false;
    const std::int64_t pixelOffset = in.U32(10);
    const std::uint32_t infoSize = in.U32(kFileHeaderSize);
    if (infoSize != kCoreHeaderSize && infoSize < 40) return false;
    if (!in.Has(kFileHeaderSize, infoSize)) return false;

    const bool core = infoSize == kCoreHeaderSize;
    const std::int64_t h = kFileHeaderSize;
    const std::int64_t width = core ? in.U16(h + 4) : static_cast<std::int32_t>(in.U32(h + 4));
    const std::int64_t rawHeight = core ? in.U16(h + 6) : static_cast<std::int32_t>(in.U32(h + 8));
    const std::uint32_t planes = core ? in.U16(h + 8) : in.U16(h + 12);
    const std::uint32_t bitCount = core ? in.U16(h + 10) : in.U16(h + 14);
    const std::uint32_t compression = core ? BI_RGB : in.U32(h + 16);
    const std::uint32_t colorsUsed = core ? 0 : in.U32(h + 32);
    const std::int64_t height = std::llabs(rawHeight);

    if (planes != 1 || width <= 0 || height <= 0) return false;
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return false;
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }

    std::int64_t tableEnd = kFileHeaderSize + infoSize;
    if (compression == BI_BITFIELDS) {
        if (bitCount != 16 && bitCount != 32) return false;
        if (infoSize == 40) tableEnd += 12;
    } else if (compression == BI_RLE8 || compression == BI_RLE4) {
        if (bitCount != (compression == BI_RLE8 ? 8u : 4u) || rawHeight < 0) return false;
    } else if (compression != BI_RGB) {
        return false;
    }
    if (bitCount <= 8) {
        const std::int64_t maxColors = std::int64_t { 1 } << bitCount;
        if (colorsUsed > maxColors) return false;
        const std::int64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
        tableEnd += colors * (core ? 3 : 4);
    }
    if (!in.Has(0, tableEnd) || pixelOffset < kFileHeaderSize + infoSize) return false;

    if (compression == BI_RLE8 || compression == BI_RLE4)
        return RunLengthStreamIsComplete(in, pixelOffset, compression == BI_RLE4);
    const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
    return in.Has(pixelOffset, stride * height);
}

} // namespace

std::optional<QImage> DecodeBmp(const QByteArray& bytes)
{
    if (!HeadersAreSound(bytes)) return std::nullopt;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> LoadBmpFile(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    const auto bytes = FileSystem::ReadFile(path, kMaxFileSize);
    if (!bytes) return std::nullopt;
    return DecodeBmp(QByteArray::fromStdString(*bytes));
}
