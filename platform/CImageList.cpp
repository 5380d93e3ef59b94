/*
 * Keeps images of one fixed size as row-major COLORREF pixels, each with the mask colour it was
 * added with, and reproduces them on a device context or as a QImage. Create must come first: both
 * Add overloads refuse while the list's width is not positive. Bitmaps are cut into strips one
 * list-width wide, and icons are first painted and resampled onto an offscreen bitmap; both then
 * go through AddFrom, which copies the pixels. Draw and ToImage treat pixels equal to an image's
 * mask as transparent only when the list was created with ILC_MASK.
 */
#include "CImageList.h"

#include "CDC.h"
#include "Icons.h"

#include <QImage>

#include <algorithm>

bool CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (cx <= 0 || cy <= 0) return false;
    m_size = CSize(cx, cy);
    m_masked = (nFlags & ILC_MASK) != 0;
    m_images.clear();
    // Negative counts are taken as zero; Create(16, 16, ILC_MASK, 4, 2) reserves room for 6
    // images.
    m_images.reserve(static_cast<size_t>(std::max(nInitial, 0) + std::max(nGrow, 0)));
    return true;
}

int CImageList::Add(const CBitmap* pbmImage, COLORREF crMask)
{
    if (m_size.cx <= 0 || !pbmImage || pbmImage->IsNull()) return -1;
    CDC source;
    if (!source.CreateCompatibleDC(nullptr)) return -1;
    source.SelectObject(*pbmImage);
    const CSize bitmapSize = pbmImage->GetSize();
    const int first = GetImageCount();
    // Integer division drops any leftover columns: a 40-wide bitmap in a 16-wide list makes 2
    // images and ignores its last 8 columns, and a 10-wide bitmap gives 0, raised to 1.
    const int count = std::max(1, bitmapSize.cx / m_size.cx);
    for (int i = 0; i < count; i++)
        AddFrom(source, bitmapSize, i * m_size.cx, crMask);
    // Images from one bitmap get consecutive indexes from this one on.
    return first;
}

// One image from the source's columns starting at firstColumn; what the source lacks is mask.
int CImageList::AddFrom(CDC& source, CSize size, int firstColumn, COLORREF crMask)
{
    // Every pixel starts as crMask, so whatever the source does not reach reads as mask; the
    // stored mask keeps only the low 24 bits of crMask.
    Image image { std::vector<COLORREF>(static_cast<size_t>(m_size.cx) * static_cast<size_t>(m_size.cy), crMask),
        crMask & 0x00FFFFFF };
    for (int y = 0; y < std::min(m_size.cy, size.cy); y++) {
        // Stops at the source's right edge: a 10-wide source at firstColumn 0 in a 16-wide list
        // copies 10 columns and leaves 6 as mask.
        for (int x = 0; x < std::min(m_size.cx, size.cx - firstColumn); x++)
            image.pixels[static_cast<size_t>(y * m_size.cx + x)] = source.GetPixel(firstColumn + x, y);
    }
    m_images.push_back(std::move(image));
    return GetImageCount() - 1;
}

int CImageList::Add(HICON hIcon)
{
    IMAGEINFO info;
    // The picture's image 0 supplies the icon's own size through rcImage; without it nothing is
    // added.
    if (m_size.cx <= 0 || !hIcon || !hIcon->picture.GetImageInfo(0, &info)) return -1;
    // The icon is drawn at the list's size over the mask colour, so a 32 x 32 picture also
    // serves a 16 x 16 list and its clear pixels stay clear.
    constexpr COLORREF kClear = RGB(255, 0, 255);
    const CSize size = info.rcImage.Size();
    CDC picture;
    CDC scaled;
    CBitmap pictureBitmap;
    CBitmap bitmap;
    if (!picture.CreateCompatibleDC(nullptr) || !scaled.CreateCompatibleDC(nullptr)
        || !pictureBitmap.CreateCompatibleBitmap(&picture, size.cx, size.cy)
        || !bitmap.CreateCompatibleBitmap(&scaled, m_size.cx, m_size.cy))
        return -1;
    picture.SelectObject(pictureBitmap);
    picture.FillSolidRect(0, 0, size.cx, size.cy, kClear);
    hIcon->picture.Draw(&picture, 0, CPoint(0, 0), ILD_NORMAL);
    scaled.SelectObject(bitmap);
    // Nearest-pixel resampling: a 32 x 32 icon in a 16 x 16 list reads source column x * 32 / 16,
    // so list column 5 takes column 10.
    for (int y = 0; y < m_size.cy; y++)
        for (int x = 0; x < m_size.cx; x++)
            scaled.SetPixel(x, y, picture.GetPixel(x * size.cx / m_size.cx, y * size.cy / m_size.cy));
    return AddFrom(scaled, m_size, 0, kClear);
}

bool CImageList::Replace(int nImage, HICON hIcon)
{
    if (nImage < 0 || nImage >= GetImageCount()) return false;
    // The icon goes to the end first, so a failing icon leaves the list as it was; it is then
    // moved into the slot and the extra entry dropped.
    const int added = Add(hIcon);
    if (added < 0) return false;
    m_images[static_cast<size_t>(nImage)] = std::move(m_images.back());
    m_images.pop_back();
    return true;
}

bool CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    if (nImage < 0 || nImage >= GetImageCount() || !pImageInfo) return false;
    // Image 3 of a 16 x 16 list gives left 48, top 0, 16 x 16.
    pImageInfo->rcImage = CRect(CPoint(nImage * m_size.cx, 0), m_size);
    return true;
}

bool CImageList::Draw(CDC* pDC, int nImage, CPoint pt, UINT /*nStyle*/) const
{
    if (nImage < 0 || nImage >= GetImageCount() || !pDC) return false;
    const Image& image = m_images[static_cast<size_t>(nImage)];
    for (int y = 0; y < m_size.cy; y++) {
        for (int x = 0; x < m_size.cx; x++) {
            const COLORREF colour = image.pixels[static_cast<size_t>(y * m_size.cx + x)];
            // An unmasked list paints every pixel; a masked one leaves the destination untouched
            // where the pixel equals the mask.
            if (!m_masked || colour != image.mask) pDC->SetPixel(pt.x + x, pt.y + y, colour);
        }
    }
    return true;
}

QImage CImageList::ToImage(int nImage) const
{
    if (nImage < 0 || nImage >= GetImageCount()) return QImage();
    const Image& image = m_images[static_cast<size_t>(nImage)];
    QImage result(m_size.cx, m_size.cy, QImage::Format_ARGB32);
    for (int y = 0; y < m_size.cy; y++) {
        for (int x = 0; x < m_size.cx; x++) {
            const COLORREF colour = image.pixels[static_cast<size_t>(y * m_size.cx + x)];
            const bool clear = m_masked && colour == image.mask;
            // Mask pixels become 0, fully transparent in ARGB32; qRgb gives every other pixel full
            // alpha.
            result.setPixel(x, y, clear ? 0u : qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        }
    }
    return result;
}
