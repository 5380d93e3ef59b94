/*
 * Gives CWnd its Win32 geometry, visibility and enable calls on top of Qt widgets. Client
 * rectangles and coordinate conversions go through the client widget, and window rectangles
 * through the outer widget in global coordinates. Moves funnel through MoveWindow into
 * ChangeWindowPos, and SetWindowPos first expresses a child's rectangle in its parent's client
 * coordinates. ShowWindow keeps WS_VISIBLE and the focus in step with the widget and records a
 * pre-maximise size that PlaceRestoredWindow uses once. NotifySize sends WM_SIZE only when the
 * client size has really changed.
 */
#include "CWnd.h"
#include "InputState.h"
#include "WindowPlacement.h"

#include "WndBridge.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect) return;
    // Without a client widget the rectangle is empty; otherwise its origin is always 0,0 and only
    // the size varies.
    const QWidget* client = ClientWidget();
    *rect = client ? CRect(0, 0, client->width(), client->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!rect) return;
    const QWidget* outer = Outer();
    if (!outer) {
        *rect = CRect();
        return;
    }
    // The outer widget's top-left in screen coordinates plus its size: a 300x200 window at 100,50
    // gives 100,50,400,250.
    const QPoint origin = outer->mapToGlobal(QPoint(0, 0));
    *rect = CRect(CPoint(origin.x(), origin.y()), CSize(outer->width(), outer->height()));
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_hWnd) return;
    CRect window;
    GetWindowRect(&window);
    const bool child = m_style & WS_CHILD;
    if (child) {
        CRect area;
        if (IsWindow(m_parent)) m_parent->GetClientRect(&area);
        // A child is centred in its parent's client area: window 100x50 in a 400x300 area lands at
        // 150,125. Without a valid parent the area is empty and the window goes to minus half its
        // size.
        MoveWindow((area.Width() - window.Width()) / 2, (area.Height() - window.Height()) / 2, window.Width(), window.Height());
        return;
    }
    // Top-level windows centre over the owner when it is visible, otherwise over the screen's
    // available area.
    const QScreen* screen = Outer()->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const CRect work(available.left(), available.top(), available.left() + available.width(), available.top() + available.height());
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    CRect area = work;
    if (IsWindow(owner) && owner->IsWindowVisible()) owner->GetWindowRect(&area);
    int x = area.left + (area.Width() - window.Width()) / 2;
    int y = area.top + (area.Height() - window.Height()) / 2;
    // Never past the work area, the top-left corner (with the title bar) least of all.
    if (!work.IsRectEmpty()) {
        // max is applied after min so the left and top edges win when the window is wider than the
        // work area: work 0..1920, window 2000 wide gives min(x,-80) and then 0.
        x = std::max(work.left, std::min(x, work.right - window.Width()));
        y = std::max(work.top, std::min(y, work.bottom - window.Height()));
    }
    MoveWindow(x, y, window.Width(), window.Height());
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point || !m_client) return;
    const QPoint p = m_client->Widget()->mapToGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!rect) return;
    // Only the top-left corner is mapped and the rectangle is shifted by the difference, so its
    // size is kept.
    CPoint topLeft = rect->TopLeft();
    ClientToScreen(&topLeft);
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point || !m_client) return;
    const QPoint p = m_client->Widget()->mapFromGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!rect) return;
    CPoint topLeft = rect->TopLeft();
    ScreenToClient(&topLeft);
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    WINDOWPOS pos;
    pos.x = x;
    pos.y = y;
    pos.cx = width;
    pos.cy = height;
    // Z-order and activation are never changed here; repaint false only adds SWP_NOREDRAW.
    pos.flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    ChangeWindowPos(pos);
}

void CWnd::MoveWindow(const CRect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool CWnd::ShowWindow(int cmdShow)
{
    if (!m_hWnd) return false;
    // The result is the outer widget's visibility before the call, not the WS_VISIBLE bit.
    const bool wasVisible = Outer()->isVisible();
    // The position change runs only when WS_VISIBLE disagrees with the request. It may destroy the
    // window, hence the m_hWnd check after it.
    if (((m_style & WS_VISIBLE) != 0) != (cmdShow != SW_HIDE)) {
        WINDOWPOS pos;
        pos.flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (cmdShow == SW_HIDE ? SWP_HIDEWINDOW : SWP_SHOWWINDOW);
        ChangeWindowPos(pos);
        if (!m_hWnd) return false;
    }
    QWidget* outer = Outer();
    switch (cmdShow) {
    case SW_HIDE:
        // Win32 hands the focus of a hidden child window to its parent; a focus further inside
        // stays where it is. The toolkit would pass it on to the next pane instead.
        if ((m_style & WS_CHILD) && InputState::Focus() == this && IsWindow(m_parent)) m_parent->SetFocus();
        // The parent's SetFocus sends messages that may destroy this window.
        if (!m_hWnd) return false;
        InputState::ReleaseToolkitFocus(outer);
        outer->hide();
        m_style &= ~WS_VISIBLE;
        break;
    case SW_SHOWMAXIMIZED:
        // Without a window manager nothing maximises the window, so it is given the screen first.
        // A manager would restore it to that geometry, its frame off the screen: the size it had
        // before is kept for its first restore.
        if (!(m_style & WS_CHILD) && !outer->isMaximized()) {
            m_restoredSize = CSize(outer->width(), outer->height());
            if (QScreen* screen = outer->screen()) outer->setGeometry(screen->availableGeometry());
        }
        outer->showMaximized();
        m_style |= WS_VISIBLE;
        break;
    default:
        outer->show();
        m_style |= WS_VISIBLE;
        break;
    }
    NotifySize();
    return wasVisible;
}

void CWnd::PlaceRestoredWindow()
{
    // Runs once per maximise: the stored size is cleared before use.
    if (!m_restoredSize) return;
    const CSize before = *m_restoredSize;
    m_restoredSize.reset();
    QWidget* outer = Outer();
    const QScreen* screen = outer->screen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    const QRect frame = outer->frameGeometry();
    const QRect inside = outer->geometry();
    // Margins are the frame's thickness on each side, between frameGeometry and geometry.
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
        frame.bottom() - inside.bottom());
    const QSize room = work.size().shrunkBy(margins);
    QSize size(before.cx, before.cy);
    // A window that filled the screen before goes back smaller than it, or it could not be moved.
    if (size.width() >= room.width() || size.height() >= room.height() || size.isEmpty()) size = room * 3 / 4;
    const QSize whole = size.grownBy(margins);
    const QPoint corner(
        work.left() + (work.width() - whole.width()) / 2, work.top() + (work.height() - whole.height()) / 2);
    outer->setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), size));
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_hWnd) return false;
    // Returns whether the window was disabled before, not whether it is enabled now.
    const bool wasDisabled = !Outer()->isEnabled();
    Outer()->setEnabled(enable);
    if (enable) m_style &= ~WS_DISABLED;
    else m_style |= WS_DISABLED;
    return wasDisabled;
}

void CWnd::NotifySize()
{
    // No WM_SIZE during creation, and none when the size matches the last one sent, so repeated
    // resize events of equal size are dropped.
    if (!m_hWnd || m_creating) return;
    const QWidget* client = m_client->Widget();
    const CSize size(client->width(), client->height());
    if (size == m_lastClientSize) return;
    m_lastClientSize = size;
    // Child windows always report SIZE_RESTORED.
    const bool maximized = !(m_style & WS_CHILD) && Outer()->isMaximized();
    SendMessage(WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
}

const CWnd* const CWnd::wndTop = nullptr;

bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd) return false;
    CRect rect;
    GetWindowRect(&rect);
    // Converted so a child's rectangle is in its parent's client coordinates, the same frame
    // CenterWindow's child case uses.
    if (m_style & WS_CHILD) m_parent->ScreenToClient(&rect);
    if (!(flags & SWP_NOMOVE)) rect.OffsetRect(x - rect.left, y - rect.top);
    if (!(flags & SWP_NOSIZE)) rect.SetRect(rect.left, rect.top, rect.left + cx, rect.top + cy);
    MoveWindow(rect, true);
    QWidget* outer = Outer();
    if (flags & SWP_SHOWWINDOW) {
        // The attribute is set or cleared on every show from SWP_NOACTIVATE, so an earlier setting
        // never lingers.
        outer->setAttribute(Qt::WA_ShowWithoutActivating, (flags & SWP_NOACTIVATE) != 0);
        ShowWindow(SW_SHOW);
    }
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    // The z-order is touched only for wndTop; any other insertAfter is ignored.
    if (insertAfter == wndTop && !(flags & SWP_NOZORDER)) outer->raise();
    return true;
}
