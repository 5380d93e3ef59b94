/*
 * Holds the Win32-style input state in file-level globals: focus and capture windows, modifier and
 * button state, cursor position and cursor shape. RecordModifiers and RecordMouse store the state
 * that GetKeyState, GetCursorPos and GetMessagePos read back. ChangeFocus, SetCursor and
 * ReleaseCapture update it and move the toolkit's focus, cursor or mouse grab to match.
 */
#include "InputState.h"

#include "CWnd.h"
#include "Cursors.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <array>

namespace {

CWnd* g_focus = nullptr;
CWnd* g_capture = nullptr;
// Guarded: the widget under the mouse may be deleted with its window.
QPointer<QWidget> g_cursorWidget;
Qt::KeyboardModifiers g_modifiers;
Qt::MouseButtons g_buttons;
QPoint g_cursorPos;
// False until the first RecordMouse; until then CursorPos asks the toolkit for the live position.
bool g_hasCursorPos = false;

struct ShapeEntry
{
    CursorShape shape;
    Qt::CursorShape qt;
};

// Each standard cursor id with the toolkit shape it shows; an HCURSOR points at an entry's shape,
// so handles compare by address.
const std::array<ShapeEntry, 11> kShapes { {
    { { IDC_ARROW }, Qt::ArrowCursor },
    { { IDC_IBEAM }, Qt::IBeamCursor },
    { { IDC_WAIT }, Qt::WaitCursor },
    { { IDC_CROSS }, Qt::CrossCursor },
    { { IDC_SIZENWSE }, Qt::SizeFDiagCursor },
    { { IDC_SIZENESW }, Qt::SizeBDiagCursor },
    { { IDC_SIZEWE }, Qt::SizeHorCursor },
    { { IDC_SIZENS }, Qt::SizeVerCursor },
    { { IDC_SIZEALL }, Qt::SizeAllCursor },
    { { IDC_NO }, Qt::ForbiddenCursor },
    { { IDC_HAND }, Qt::PointingHandCursor },
} };

// The arrow until SetCursor picks another.
HCURSOR g_cursor = &kShapes[0].shape;

} // namespace

namespace InputState {

CWnd*& Focus() { return g_focus; }
CWnd*& Capture() { return g_capture; }
QPointer<QWidget>& CursorWidget() { return g_cursorWidget; }

void RecordModifiers(Qt::KeyboardModifiers modifiers)
{
    g_modifiers = modifiers;
}

void RecordMouse(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint globalPos)
{
    g_buttons = buttons;
    g_modifiers = modifiers;
    g_cursorPos = globalPos;
    g_hasCursorPos = true;
}

Qt::KeyboardModifiers Modifiers() { return g_modifiers; }
Qt::MouseButtons Buttons() { return g_buttons; }
bool HasCursorPos() { return g_hasCursorPos; }
QPoint CursorPos() { return g_hasCursorPos ? g_cursorPos : QCursor::pos(); }

void ChangeFocus(CWnd* to)
{
    CWnd* from = g_focus;
    if (from == to) return;
    g_focus = to;
    // The toolkit's focus moves before the handlers run: a kill-focus handler may close the
    // window it would still sit on (an in-place editor ending its edit).
    if (to && IsWindow(to)) {
        if (QWidget* widget = to->ClientWidget()) widget->setFocus(Qt::OtherFocusReason);
    } else if (from && IsWindow(from)) {
        // With no live window to take it, the toolkit's focus is cleared rather than left to move
        // on to a neighbouring pane.
        ReleaseToolkitFocus(from->ClientWidget());
    }
    // The kill-focus message names the new window in wParam, which may be null.
    if (from && IsWindow(from)) from->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(to));
    // A kill-focus handler may have moved the focus on; then the new window never got it. It
    // may also have closed its own window, which is then no window to name.
    if (to && g_focus == to && IsWindow(to))
        to->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(IsWindow(from) ? from : nullptr));
}

void ReleaseToolkitFocus(QWidget* leaving)
{
    QWidget* focus = QApplication::focusWidget();
    if (leaving && focus && (focus == leaving || leaving->isAncestorOf(focus))) focus->clearFocus();
}

void FollowWindowFocus()
{
    QWidget* focus = g_focus && IsWindow(g_focus) ? g_focus->ClientWidget() : nullptr;
    if (!focus) return;
    // A list that rolled up as soon as it dropped can leave no window active at all.
    if (!QApplication::activeWindow()) focus->window()->activateWindow();
    // Left alone when the focus already sits on the window's widget or a child of it, such as an
    // editor inside it.
    if (QApplication::focusWidget() != focus && !focus->isAncestorOf(QApplication::focusWidget()))
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace InputState

HCURSOR LoadStandardCursor(int id)
{
    for (const auto& entry : kShapes)
        if (entry.shape.id == id) return &entry.shape;
    // An unknown id gets the arrow.
    return &kShapes[0].shape;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = g_cursor;
    // A null cursor changes nothing and only answers the current one.
    if (!cursor) return previous;
    g_cursor = cursor;
    // The capturing window shows the cursor ahead of the widget under the mouse; with neither,
    // only the stored handle changes.
    QWidget* target = g_capture && IsWindow(g_capture) ? g_capture->ClientWidget() : g_cursorWidget.data();
    if (target) {
        for (const auto& entry : kShapes)
            if (&entry.shape == cursor) target->setCursor(entry.qt);
    }
    return previous;
}

HCURSOR GetCursor()
{
    return g_cursor;
}

bool GetCursorPos(CPoint* point)
{
    if (!point) return false;
    const QPoint p = InputState::CursorPos();
    *point = CPoint(p.x(), p.y());
    return true;
}

DWORD GetMessagePos()
{
    const QPoint p = InputState::CursorPos();
    // Packs x in the low word and y in the high word: (10, 20) gives 0x0014000A.
    return static_cast<DWORD>(MAKELPARAM(p.x(), p.y()));
}

short GetKeyState(int virtualKey)
{
    bool down = false;
    switch (static_cast<UINT>(virtualKey)) {
    case VK_SHIFT: down = g_modifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: down = g_modifiers & Qt::ControlModifier; break;
    case VK_MENU: down = g_modifiers & Qt::AltModifier; break;
    case VK_LBUTTON: down = g_buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = g_buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = g_buttons & Qt::MiddleButton; break;
    default: break;
    }
    // Only the high bit, meaning down, is ever set; keys other than these six always read as up.
    return down ? static_cast<short>(0x8000) : 0;
}

bool ClipCursor(const CRect*)
{
    return true;
}

bool ReleaseCapture()
{
    CWnd* old = g_capture;
    // Releasing with no capture still succeeds.
    if (!old) return true;
    g_capture = nullptr;
    if (IsWindow(old)) {
        // The toolkit grab is dropped only when that window's widget holds it, and
        // WM_CAPTURECHANGED goes out after the capture is already cleared.
        if (QWidget* w = old->ClientWidget(); w && QWidget::mouseGrabber() == w) w->releaseMouse();
        old->SendMessage(WM_CAPTURECHANGED, 0, 0);
    }
    return true;
}
