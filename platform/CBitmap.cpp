/*
 * Implements CBitmap over a shared QImage in Format_RGB32. Creating or loading a bitmap swaps the
 * shared pointer, so copies taken earlier keep the old image, while SetBitmapBits writes through
 * to every copy that shares the pointer. GetBitmapBits and SetBitmapBits exchange rows as unpadded
 * 32-bit words: GetBitmapBits clears the alpha byte on the way out, and SetBitmapBits forces it
 * opaque on the way in.
 */
#include "CBitmap.h"

#include "BmpFile.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Beside the longest side (CBitmap::kMaxSide), a bound on the area, so that a hostile size cannot allocate gigabytes.
constexpr std::int64_t kMaxPixels = 1LL << 26;

} // namespace

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;
CBitmap::CBitmap(const CBitmap&) = default;
CBitmap& CBitmap::operator=(const CBitmap&) = default;

CBitmap::CBitmap(std::shared_ptr<QImage> image) : m_image(std::move(image)) { }

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    // Bounds are checked before anything is allocated. A 100000 x 1000 request passes the side
    // limit, but its 10^8 pixels exceed 2^26 and fail.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || std::int64_t { width } * height > kMaxPixels)
        return false;
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) return false;
    // The bitmap starts opaque black, matching the alpha that SetBitmapBits always sets.
    image->fill(0xFF000000u);
    m_image = std::move(image);
    return true;
}

bool CBitmap::LoadFromFile(const QString& path)
{
    // m_image is replaced only after a successful load.
    auto image = LoadBmpFile(path);
    if (!image) return false;
    m_image = std::make_shared<QImage>(std::move(*image));
    return true;
}

CSize CBitmap::GetSize() const
{
    return m_image ? CSize(m_image->width(), m_image->height()) : CSize();
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const
{
    if (!m_image || !bits) return 0;
    const auto rowBytes = static_cast<std::size_t>(m_image->width()) * sizeof(DWORD);
    auto* out = static_cast<unsigned char*>(bits);
    std::size_t left = count;
    // Copies scan line by scan line and stops partway through a row when count runs out.
    for (int y = 0; y < m_image->height() && left > 0; ++y) {
        const std::size_t bytes = std::min(rowBytes, left);
        std::memcpy(out, m_image->constScanLine(y), bytes);
        // The image keeps an opaque alpha in the top byte, which the platform's bits leave 0.
        for (std::size_t at = 3; at < bytes; at += sizeof(DWORD))
            out[at] = 0;
        out += bytes;
        left -= bytes;
    }
    return static_cast<DWORD>(count - left);
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    if (!m_image || !bits) return 0;
    const auto width = static_cast<std::size_t>(m_image->width());
    const auto* in = static_cast<const DWORD*>(bits);
    // Only whole pixels are taken: a count of 10 bytes writes two pixels and returns 8.
    std::size_t pixels = count / sizeof(DWORD);
    const std::size_t total = pixels;
    for (int y = 0; y < m_image->height() && pixels > 0; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image->scanLine(y));
        const std::size_t n = std::min(width, pixels);
        for (std::size_t x = 0; x < n; ++x)
            line[x] = 0xFF000000u | in[x];
        in += n;
        pixels -= n;
    }
    return static_cast<DWORD>((total - pixels) * sizeof(DWORD));
}
