#include "CWnd.h"

#include "InputState.h"
#include "WndBridge.h"

#include <QWidget>

CWnd* CWnd::SetFocus()
{
    CWnd* old = InputState::Focus();
    if (!m_hWnd) return old;
    InputState::ChangeFocus(this);
    if (m_hWnd && InputState::Focus() == this) m_client->Widget()->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetFocus()
{
    return InputState::Focus();
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = InputState::Capture();
    if (!m_hWnd || old == this) return old;
    InputState::Capture() = this;
    if (m_client->Widget()->isVisible()) m_client->Widget()->grabMouse();
    // The window losing the capture learns which one took it.
    if (IsWindow(old)) old->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(this));
    return old;
}

CWnd* CWnd::GetCapture()
{
    return InputState::Capture();
}
