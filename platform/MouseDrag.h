#pragma once

#include "CPoint.h"

#include <functional>

class CWnd;

// Runs the message loop with the mouse captured by wnd until the left button is released:
// each mouse move reaches onMove, and the release onRelease, with the point in wnd's client
// coordinates. Esc, a right press or losing the capture cancel the drag. True when it ended by
// the release; false when it was cancelled or could not start (no window, a capture held).
bool RunMouseDrag(CWnd* wnd, const std::function<void(CPoint)>& onMove, const std::function<void(CPoint)>& onRelease);
