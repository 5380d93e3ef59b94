#include "X11CloseRequests.h"

#include "CWnd.h"
#include "PostedMessageQueue.h"
#include "WndBridge.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A child of the application, so it goes with it.
class CloseRequestFilter final : public QObject, public QAbstractNativeEventFilter
{
public:
    CloseRequestFilter(QObject* parent, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : QObject(parent)
        , m_protocols(protocols)
        , m_deleteWindow(deleteWindow)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !PostedMessageQueue::IsHeld()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != m_protocols || request->data.data32[0] != m_deleteWindow)
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* frame = dynamic_cast<WndFrameWidget*>(window);
            if (frame && frame->Owner() && frame->internalWinId() == request->window) {
                frame->Owner()->PostMessage(WM_CLOSE);
                return true;
            }
        }
        return false;
    }

private:
    xcb_atom_t m_protocols;
    xcb_atom_t m_deleteWindow;
};

} // namespace

void KeepX11CloseRequestsWhileHeld()
{
    static bool installed = false;
    if (installed || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    installed = true;
    auto* filter = new CloseRequestFilter(
        qGuiApp, InternAtom(connection, "WM_PROTOCOLS"), InternAtom(connection, "WM_DELETE_WINDOW"));
    qGuiApp->installNativeEventFilter(filter);
}
