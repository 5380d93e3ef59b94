/*
 * Opens an X connection of its own, interns the two atoms, and sends a WM_DELETE_WINDOW client
 * message to the window. It checks the send for an X error; the connection closes on return.
 */
#include "WindowManagerClose.h"

#include "X11Atom.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

} // namespace

bool SendWindowManagerClose(std::uintptr_t window)
{
    const Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) return false;
    const xcb_atom_t protocols = InternX11Atom(connection.get(), "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = InternX11Atom(connection.get(), "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) return false;
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window);
    request.type = protocols;
    request.data.data32[0] = deleteWindow;
    // data32[0] names the protocol and data32[1] carries the timestamp, the layout WM_PROTOCOLS
    // messages use.
    request.data.data32[1] = XCB_CURRENT_TIME;
    // Without an event mask the request goes to the program that made the window.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection.get(), 0, request.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    // request_check waits for the server, so a bad window id shows up as an error. The error is
    // freed at once, and only whether it was null is used after that.
    xcb_generic_error_t* error = xcb_request_check(connection.get(), sent);
    std::free(error);
    return error == nullptr;
}
