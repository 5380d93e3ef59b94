#pragma once

#include "COLORREF.h"
#include "CSize.h"

#include <memory>

class CWnd;
class QImage;

// What a window's client area shows, painted afresh through its own handlers (children
// included), for checks of the pixels.
class WindowImage
{
public:
    explicit WindowImage(CWnd& wnd);
    ~WindowImage();

    CSize GetSize() const;
    // CLR_INVALID outside the image.
    COLORREF GetPixel(int x, int y) const;

private:
    std::unique_ptr<QImage> m_image;
};
