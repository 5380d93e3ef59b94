#include "WindowPlacement.h"

#include "CWnd.h"
#include "WndBridge.h"

#include <QApplication>
#include <QWidget>

#include <chrono>

CWnd* WindowFromPoint(CPoint screenPoint)
{
    // The innermost widget, then up to the first that is a window's client area.
    for (QWidget* widget = QApplication::widgetAt(QPoint(screenPoint.x, screenPoint.y)); widget;
         widget = widget->parentWidget()) {
        if (auto* host = dynamic_cast<WndClientHost*>(widget); host && IsWindow(host->Owner())) return host->Owner();
    }
    return nullptr;
}

DWORD GetTickCount()
{
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

UINT GetDoubleClickTime()
{
    return static_cast<UINT>(QApplication::doubleClickInterval());
}
