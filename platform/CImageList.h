#pragma once

#include "CBitmap.h"
#include "COLORREF.h"
#include "CPoint.h"
#include "CRect.h"
#include "WinTypes.h"

#include <vector>

class CDC;
class CWnd;
class QImage;
// An icon of the program's resources (Icons.h).
struct IconResource;
using HICON = const IconResource*;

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
    // Adds an icon, scaled to the list's size when it has another; answers its index, or -1.
    int Add(HICON hIcon);
    // Puts an icon in place of an image; false for an image the list does not hold.
    bool Replace(int nImage, HICON hIcon);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // False for an image the list does not hold.
    bool GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    // Draws the image with its top-left corner at pt; false for an unknown image.
    bool Draw(CDC* pDC, int nImage, CPoint pt, UINT nStyle) const;

    // The drag image: one at a time, drawn above every window while something is dragged.
    // BeginDrag takes a copy of an image and the hot spot, the point of the image that follows
    // the cursor; DragEnter shows it with that point at a place given relative to the lock
    // window's top-left corner (the screen when the lock window is null, as for the desktop
    // window), DragMove moves it, DragShowNolock hides or shows it, DragLeave hides it and
    // EndDrag ends the drag. Each answers false when no drag has begun.
    bool BeginDrag(int nImage, CPoint ptHotSpot);
    static bool DragEnter(CWnd* pWndLock, CPoint point);
    static bool DragMove(CPoint pt);
    static bool DragShowNolock(bool bShow);
    static bool DragLeave(CWnd* pWndLock);
    static void EndDrag();
    // Where the drag image's hot spot is, relative to the lock window, and whether it shows;
    // false when no drag has begun.
    static bool GetDragImage(CPoint* lpPoint, CPoint* lpPointHotSpot, bool* shown = nullptr);

    // The image's pixels with the mask colour transparent, for the platform's own widgets.
    QImage ToImage(int nImage) const;

private:
    int AddFrom(CDC& source, CSize size, int firstColumn, COLORREF crMask);
    struct Image
    {
        std::vector<COLORREF> pixels;
        COLORREF mask;
    };
    CSize m_size;
    bool m_masked = false;
    std::vector<Image> m_images;
};
