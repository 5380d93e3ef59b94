#pragma once

#include "CBitmap.h"
#include "COLORREF.h"
#include "CPoint.h"
#include "CRect.h"
#include "WinTypes.h"

#include <vector>

class CDC;

// Image list flags and drawing styles, as Win32 numbers them.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILD_NORMAL = 0x0000;

struct IMAGEINFO
{
    // The image's place in the list's strip: left = index * width, top 0.
    CRect rcImage;
};

// A list of images of one size. With ILC_MASK, pixels of the colour given when an image was added
// stay transparent when it is drawn.
class CImageList
{
public:
    // nInitial and nGrow only size the storage ahead; false for an empty image size.
    bool Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Cuts the bitmap into images of the list's width, left to right (a narrower bitmap makes
    // one image, padded with the mask colour); answers the index of the first image, or -1.
    int Add(const CBitmap* pbmImage, COLORREF crMask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // False for an image the list does not hold.
    bool GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    // Draws the image with its top-left corner at pt; false for an unknown image.
    bool Draw(CDC* pDC, int nImage, CPoint pt, UINT nStyle) const;

private:
    struct Image
    {
        std::vector<COLORREF> pixels;
        COLORREF mask;
    };
    CSize m_size;
    bool m_masked = false;
    std::vector<Image> m_images;
};
