#pragma once

#include <xcb/xcb.h>

// The atom of the name on the connection's X server; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternX11Atom(xcb_connection_t* connection, const char* name);
