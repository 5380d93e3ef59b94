#include "CWnd.h"

#include "InputState.h"
#include "WndBridge.h"

#include <QWidget>

CWnd* CWnd::SetFocus()
{
    CWnd* old = InputState::Focus();
    if (!m_hWnd) return old;
    // The toolkit's focus may have wandered to a widget of its own while this window kept the
    // window focus; it comes back without telling anybody.
    if (old == this)
        m_client->Widget()->setFocus(Qt::OtherFocusReason);
    else
        InputState::ChangeFocus(this);
    return old;
}

bool CWnd::HoldsFocus() const
{
    CWnd* focus = InputState::Focus();
    return focus == this || IsChild(focus);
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
