#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <Qt>

class CWnd;
class QWidget;

// The keyboard and mouse state that Win32 keeps per thread: focus, capture, the state of the
// modifier keys and buttons and the cursor position at the last input message.
namespace InputState {

CWnd*& Focus();
CWnd*& Capture();
// The client widget the mouse was last over, which shows the cursor.
QPointer<QWidget>& CursorWidget();

void RecordModifiers(Qt::KeyboardModifiers modifiers);
void RecordMouse(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint globalPos);
Qt::KeyboardModifiers Modifiers();
Qt::MouseButtons Buttons();
bool HasCursorPos();
QPoint CursorPos();

// Moves the focus, sending WM_KILLFOCUS to the old window and WM_SETFOCUS to the new one.
void ChangeFocus(CWnd* to);
// Takes the toolkit's focus off a widget that is about to be hidden or deleted, where the
// toolkit would pass it on along its focus chain to the next pane, as Win32 never does.
void ReleaseToolkitFocus(QWidget* leaving);
// Gives the toolkit's focus back to the window that has the focus, and activates its top-level
// window when none is active: tearing down a window's widgets can leave either elsewhere.
void FollowWindowFocus();

} // namespace InputState
