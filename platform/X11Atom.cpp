/*
 * Looks up an X atom by name in a blocking round trip, creating it when absent, since
 * only_if_exists is 0.
 */
#include "X11Atom.h"

#include <cstdlib>
#include <cstring>

xcb_atom_t InternX11Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    // xcb allocates the reply; free on null does nothing.
    std::free(reply);
    return atom;
}
