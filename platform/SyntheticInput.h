#pragma once

#include "CPoint.h"
#include "WinTypes.h"

class CWnd;

// Drives windows with the toolkit's own input events, as a person would, so that tests run the
// whole way from the event to the handler. Nothing blocks and nothing needs a screen.

// Modifier keys for the calls below; MK_SHIFT and MK_CONTROL have the same values.
constexpr UINT kModShift = 0x0004;
constexpr UINT kModControl = 0x0008;
constexpr UINT kModAlt = 0x0020;

// A mouse message (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
// WM_MOUSEMOVE) at a point in wnd's client coordinates. While a window holds the capture, the
// event goes to it, at the same place on the screen; else a point on the window's frame, outside
// its client area, reaches the frame, and while a button is held the mouse stays with the widget
// it was pressed on. A release for a window that has gone reaches nothing but lets the button go.
void SimulateMouse(CWnd* wnd, UINT message, CPoint point, UINT modifiers = 0);
// The buttons that SimulateMouse has pressed and not yet released, as MK_LBUTTON and MK_RBUTTON.
UINT HeldMouseButtons();
// Forgets the held buttons without sending anything, so that what comes next starts from a
// mouse at rest.
void ForgetHeldMouseButtons();
// A wheel turn of delta (120 a notch) over a point of wnd's client area.
void SimulateWheel(CWnd* wnd, CPoint point, int delta, UINT modifiers = 0);
// A key going down and (unless keyDownOnly) up again, sent where the toolkit would deliver it:
// to an open popup (a dropped list) before the window with the focus.
void SimulateKey(UINT virtualKey, UINT modifiers = 0, bool keyDownOnly = false);
// Typing text, one character at a time, delivered as SimulateKey delivers keys.
void SimulateText(const char16_t* text);
// Runs what is queued: posted messages, due timers, deferred deletions.
void PumpMessages();
// Runs the queue for a while, so timers come due.
void PumpMessagesFor(int milliseconds);
