#include "CBitmap.h"

#include "BmpFile.h"

#include <QImage>

#include <cstdint>

namespace {

// Larger than any strip, canvas or picture the system makes; a hostile size must not
// allocate gigabytes.
constexpr std::int64_t kMaxSide = 1 << 17;
constexpr std::int64_t kMaxPixels = 1LL << 26;

} // namespace

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;
CBitmap::CBitmap(const CBitmap&) = default;
CBitmap& CBitmap::operator=(const CBitmap&) = default;

CBitmap::CBitmap(std::shared_ptr<QImage> image) : m_image(std::move(image)) { }

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || std::int64_t { width } * height > kMaxPixels)
        return false;
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) return false;
    image->fill(0xFF000000u);
    m_image = std::move(image);
    return true;
}

bool CBitmap::LoadFromFile(const QString& path)
{
    auto image = LoadBmpFile(path);
    if (!image) return false;
    m_image = std::make_shared<QImage>(std::move(*image));
    return true;
}

CSize CBitmap::GetSize() const
{
    return m_image ? CSize(m_image->width(), m_image->height()) : CSize();
}
