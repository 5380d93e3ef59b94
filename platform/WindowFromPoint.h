#pragma once

#include "CPoint.h"

class CWnd;

// The innermost window of this program at a point of the screen, or null when another
// program's window or none is there. A drag image never counts: the mouse goes through it.
CWnd* WindowFromPoint(CPoint point);
