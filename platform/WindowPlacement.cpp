#include "WindowPlacement.h"

#include "CWnd.h"
#include "WndBridge.h"

#include <QApplication>
#include <QWidget>

#include <chrono>

namespace {

// A window the mouse goes through, as a drag image is.
bool LetsMouseThrough(const QWidget* window)
{
    return window->testAttribute(Qt::WA_TransparentForMouseEvents) || (window->windowFlags() & Qt::WindowTransparentForInput);
}

// The top-level window at the point that takes the mouse: the system's answer unless the mouse
// goes through that one, else the modal window there, else any window there.
QWidget* TopLevelAt(const QPoint& point)
{
    QWidget* top = QApplication::topLevelAt(point);
    if (top && !LetsMouseThrough(top)) return top;
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || LetsMouseThrough(window) || !window->frameGeometry().contains(point)) continue;
        if (!found || window == QApplication::activeModalWidget()) found = window;
    }
    return found;
}

} // namespace

CWnd* WindowFromPoint(CPoint screenPoint)
{
    const QPoint at(screenPoint.x, screenPoint.y);
    QWidget* top = TopLevelAt(at);
    if (!top) return nullptr;
    // The innermost widget, then up to the first that is a window's client area or frame.
    QWidget* child = top->childAt(top->mapFromGlobal(at));
    for (QWidget* widget = child ? child : top; widget; widget = widget->parentWidget()) {
        CWnd* owner = nullptr;
        if (auto* client = dynamic_cast<WndClientHost*>(widget)) owner = client->Owner();
        else if (auto* frame = dynamic_cast<WndFrameWidget*>(widget)) owner = frame->Owner();
        if (IsWindow(owner)) return owner;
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
