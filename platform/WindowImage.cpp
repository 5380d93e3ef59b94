/*
 * Captures a window's client widget into an RGB32 image and answers its size and pixels as
 * COLORREF values.
 */
#include "WindowImage.h"

#include "CWnd.h"
#include "GdiConstants.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

WindowImage::WindowImage(CWnd& wnd)
    : m_image(std::make_unique<QImage>())
{
    // Without a client widget the image stays empty: size 0 by 0, every pixel CLR_INVALID.
    if (QWidget* client = wnd.ClientWidget()) *m_image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

WindowImage::~WindowImage() = default;

CSize WindowImage::GetSize() const
{
    return { m_image->width(), m_image->height() };
}

COLORREF WindowImage::GetPixel(int x, int y) const
{
    if (!m_image->valid(x, y)) return CLR_INVALID;
    const QRgb p = m_image->pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
