#pragma once

// On X11 the toolkit keeps the window manager's close request back with the keys and clicks while
// the program waits for a folder, and hands it over afterwards; a message box that the command
// shows after its wait would then have it thrown away, as a window under a message box does not
// close. Once this has been called, such a request that comes while posted messages are held
// becomes a posted WM_CLOSE and waits with them for the command to end. Elsewhere it does nothing.
void KeepX11CloseRequestsWhileHeld();
