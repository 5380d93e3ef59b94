#include "CImageList.h"

#include "CDC.h"

#include <algorithm>

bool CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (cx <= 0 || cy <= 0) return false;
    m_size = CSize(cx, cy);
    m_masked = (nFlags & ILC_MASK) != 0;
    m_images.clear();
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
    const int count = std::max(1, bitmapSize.cx / m_size.cx);
    for (int i = 0; i < count; i++) {
        Image image { std::vector<COLORREF>(static_cast<size_t>(m_size.cx) * static_cast<size_t>(m_size.cy), crMask),
            crMask & 0x00FFFFFF };
        for (int y = 0; y < std::min(m_size.cy, bitmapSize.cy); y++) {
            for (int x = 0; x < std::min(m_size.cx, bitmapSize.cx - i * m_size.cx); x++)
                image.pixels[static_cast<size_t>(y * m_size.cx + x)] = source.GetPixel(i * m_size.cx + x, y);
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

bool CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    if (nImage < 0 || nImage >= GetImageCount() || !pImageInfo) return false;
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
            if (!m_masked || colour != image.mask) pDC->SetPixel(pt.x + x, pt.y + y, colour);
        }
    }
    return true;
}
