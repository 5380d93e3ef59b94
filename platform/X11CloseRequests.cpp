/*
 * Installs, once, a native event filter that catches WM_DELETE_WINDOW client messages while
 * PostedMessageQueue is held and posts WM_CLOSE to the matching frame's window. Both atoms are
 * looked up at install and compared with each message.
 */
#include "X11CloseRequests.h"

#include "CWnd.h"
#include "PostedMessageQueue.h"
#include "WndBridge.h"
#include "X11Atom.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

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
        // Returning false passes the event on to Qt unchanged, so the filter acts only while
        // messages are held.
        if (type != "xcb_generic_event_t" || !PostedMessageQueue::IsHeld()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event sent by another client, so it is masked off before the type
        // is compared.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != m_protocols || request->data.data32[0] != m_deleteWindow)
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* frame = dynamic_cast<WndFrameWidget*>(window);
            // The message's window is matched to an owned frame's native id. When no frame
            // matches, the request goes on to Qt as usual.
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
    // The flag is set only once a connection is found, so a call made before that can try again
    // later.
    installed = true;
    auto* filter = new CloseRequestFilter(
        qGuiApp, InternX11Atom(connection, "WM_PROTOCOLS"), InternX11Atom(connection, "WM_DELETE_WINDOW"));
    qGuiApp->installNativeEventFilter(filter);
}
