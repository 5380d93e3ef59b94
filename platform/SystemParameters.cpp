/*
 * Answers the two system settings the program reads: full-window dragging, always on, and the
 * primary screen's work area.
 */
#include "SystemParameters.h"

#include "CRect.h"

#include <QGuiApplication>
#include <QScreen>

bool SystemParametersInfo(UINT action, UINT, void* value, UINT)
{
    if (!value) return false;
    switch (action) {
    case SPI_GETDRAGFULLWINDOWS: *static_cast<bool*>(value) = true; return true;
    case SPI_GETWORKAREA: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return false;
        // The CRect's right and bottom lie one past the area, so a 1920-wide area at left 0 gives
        // right 1920.
        const QRect area = screen->availableGeometry();
        *static_cast<CRect*>(value)
            = CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
        return true;
    }
    default: return false;
    }
}
