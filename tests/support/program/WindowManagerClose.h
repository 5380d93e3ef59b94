#pragma once

#include <cstdint>

// The window manager's close request (WM_PROTOCOLS with WM_DELETE_WINDOW), sent to a top-level
// window of this program over a connection of its own to the X server of DISPLAY, as the window
// manager sends it when the operator clicks the close box. False when it could not be sent.
bool SendWindowManagerClose(std::uintptr_t window);
