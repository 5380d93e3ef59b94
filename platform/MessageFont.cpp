#include "MessageFont.h"

#include <QFont>
#include <QGuiApplication>

#include <cmath>

LOGFONTW GetMessageFont()
{
    const QFont font = QGuiApplication::font();
    LOGFONTW lf;
    // A negative height is the em height in pixels; points are taken at 96 pixels per inch.
    const int pixels
        = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    lf.lfHeight = -std::max(pixels, 1);
    lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.SetFaceName(font.family());
    return lf;
}
