#pragma once

#include "CDravixApp.h"
#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "CObjectView.h"
#include "CPropertyView.h"
#include "KeyMapping.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

// A file of tests/fixtures.
inline QString FixturePath(const char* name)
{
    return QStringLiteral(DRAVIX_FIXTURES "/") + QString::fromLatin1(name);
}

// Where the toolkit delivers a key on a real display: to an open popup's focus widget, else to
// the toolkit's focus widget, else to the active window itself; never to the window the test
// thinks has the focus. Null when nothing would receive it.
inline QWidget* KeyTarget()
{
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    return target;
}

// A key pressed and released on the running editor, each event going where the toolkit delivers
// it. False when nothing would have received it.
inline bool DeliverKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QWidget* target = KeyTarget();
        if (!target) return false;
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
    return true;
}

// A virtual key, delivered as above. Digits and letters type themselves, as the keyboard gives
// them (a letter with Alt too).
inline bool PressKeyAsDelivered(UINT virtualKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QString text;
    if (virtualKey >= '0' && virtualKey <= '9' && modifiers == Qt::NoModifier) text = QChar(char16_t(virtualKey));
    if (virtualKey >= 'A' && virtualKey <= 'Z' && !(modifiers & Qt::ControlModifier))
        text = QChar(char16_t(modifiers & Qt::ShiftModifier ? virtualKey : virtualKey + 32));
    return DeliverKey(QtKeyFromVirtualKey(virtualKey), modifiers, text);
}

// Printable ASCII typed a key a character, delivered as above: the character's key (a capital
// letter with Shift) carrying the character as its text.
inline bool TypeAsDelivered(const QString& typed)
{
    for (const QChar c : typed) {
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        if (!DeliverKey(c.toUpper().unicode(), modifiers, QString(c))) return false;
    }
    return true;
}

// A press on the canvas that the tracker takes over: the move and the release arrive while it
// follows the mouse.
inline void TrackMouse(CDravixView* canvas, CPoint from, CPoint to)
{
    QTimer::singleShot(0, [canvas, to] {
        SimulateMouse(canvas, WM_MOUSEMOVE, to);
        SimulateMouse(canvas, WM_LBUTTONUP, to);
    });
    SimulateMouse(canvas, WM_LBUTTONDOWN, from);
    PumpMessages();
}

// The editor started as main() starts it, with its panes at hand.
class EditorApp
{
public:
    EditorApp() { started = app.InitInstance(); }

    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(app.m_pMainWnd); }
    CDravixView* Canvas() const { return Frame()->CanvasView(); }
    CPropertyView* Properties() const { return Frame()->PropertyView(); }
    CObjectView* Tree() const { return Frame()->ObjectView(); }
    CDravixDoc* Doc() const { return Canvas()->GetDocument(); }
    // One tick of the canvas's clock, as the timer would give it.
    void Tick() const { Canvas()->SendMessage(WM_TIMER, CDravixView::kClockTimer); }

    CDravixApp app;
    bool started = false;
};
