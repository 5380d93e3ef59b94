/*
 * Connects Qt widgets to the CWnd window objects: client widgets pass their events to the owning
 * window, and the frame widget lays out the menu bar, the client and the scroll bars, turning bar
 * actions into scroll notifications. WndClientHost sends each event to the owner's
 * HandleClientEvent, or to the widget's own handling when there is no owner. Viewport mouse and
 * wheel events are first copied into client coordinates, and ViewportDefault lets a handler run
 * the viewport's own handling for that copy. WndFrameWidget lays itself out again whenever the
 * client, the menu bar, the bars shown or its size change. It routes frame mouse events, restores
 * from maximized and close requests to the owner.
 */
#include "WndBridge.h"

#include "CWnd.h"
#include "PostedMessageQueue.h"
#include "WindowStyles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <memory>
#include <QScrollBar>

bool WndClientHost::Forward(QEvent* event)
{
    // With no owner, the event gets the widget's own toolkit handling.
    if (!m_owner) return NativeEvent(event);
    return m_owner->HandleClientEvent(event);
}

bool WndClientHost::ForwardViewport(QEvent* event, QWidget* viewport, const std::function<bool()>& native)
{
    if (!m_owner) return native();
    QWidget* widget = Widget();
    // The copy is in client coordinates because the window's handlers expect points relative to
    // the client widget. With the viewport at (2, 20) inside the widget, a press at (10, 5) on the
    // viewport reaches the window as (12, 25).
    std::unique_ptr<QEvent> copy;
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        copy = std::make_unique<QWheelEvent>(viewport->mapTo(widget, wheel->position().toPoint()), wheel->globalPosition(),
            wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
    } else {
        auto* mouse = static_cast<QMouseEvent*>(event);
        copy = std::make_unique<QMouseEvent>(mouse->type(), QPointF(viewport->mapTo(widget, mouse->position().toPoint())),
            mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
    }
    // The outer copy and callable are saved and put back afterwards, so that a nested forward made
    // from inside a handler leaves the outer ViewportDefault still recognising its own copy.
    QEvent* previousCopy = m_viewportCopy;
    const std::function<bool()>* previousNative = m_viewportNative;
    m_viewportCopy = copy.get();
    m_viewportNative = &native;
    const bool result = m_owner->HandleClientEvent(copy.get());
    m_viewportCopy = previousCopy;
    m_viewportNative = previousNative;
    // The original event takes the acceptance the handlers gave the copy, so the toolkit
    // propagates it or not as they decided.
    event->setAccepted(copy->isAccepted());
    return result;
}

bool WndClientHost::ViewportDefault(QEvent* event)
{
    // The stored callable runs the viewport's handling on the original event, in viewport
    // coordinates, and only for the exact copy being forwarded. Any other event, or null, gets the
    // widget's own handling.
    if (event && event == m_viewportCopy && m_viewportNative) return (*m_viewportNative)();
    return NativeEvent(event);
}

WndFrameWidget::WndFrameWidget(CWnd* owner, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_hBar(new QScrollBar(Qt::Horizontal, this))
    , m_vBar(new QScrollBar(Qt::Vertical, this))
{
    // The bars stay hidden until SetBars shows them, and take no focus, so keys stay with the
    // client.
    for (QScrollBar* bar : { m_hBar, m_vBar }) {
        // The window, not the bar, decides the position: the bar only reports what was asked.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    setFocusPolicy(Qt::NoFocus);
    // The frame reports the mouse moving over it, as the non-client messages do.
    setMouseTracking(true);
    for (int index : { SB_HORZ, SB_VERT }) {
        QScrollBar* bar = Bar(index);
        // Actions with no scroll code, such as NoAction, return before the owner hears of them.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, index, bar](int action) {
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            default: return;
            }
            // The code is reported with sliderPosition because, with tracking off, the value may
            // not have moved yet.
            if (m_owner) m_owner->OnWidgetScroll(index, code, bar->sliderPosition());
            // Each click action is followed by its own SB_ENDSCROLL; a thumb drag gets its end
            // only on release.
            if (m_owner && code != SB_THUMBTRACK) m_owner->OnWidgetScroll(index, SB_ENDSCROLL, bar->sliderPosition());
        });
        // While the thumb is dragged the window hears each place it reaches, as Win32 sends
        // SB_THUMBTRACK; the bar itself does not move its value until it is released.
        connect(bar, &QAbstractSlider::sliderMoved, this, [this, index](int position) {
            if (m_owner) m_owner->OnWidgetScroll(index, SB_THUMBTRACK, position);
        });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, index, bar] {
            if (m_owner) m_owner->OnWidgetScroll(index, SB_THUMBPOSITION, bar->sliderPosition());
            if (m_owner) m_owner->OnWidgetScroll(index, SB_ENDSCROLL, bar->sliderPosition());
        });
        // The bar moved itself after an action; put it back where the window says it is.
        connect(bar, &QAbstractSlider::valueChanged, this, [this] {
            if (m_owner) m_owner->SyncScrollBars();
        });
    }
}

void WndFrameWidget::SetClient(QWidget* client)
{
    m_client = client;
    Relayout();
}

void WndFrameWidget::SetMenuBar(QWidget* menuBar)
{
    m_menuBar = menuBar;
    Relayout();
}

void WndFrameWidget::SetBars(bool horizontal, bool vertical)
{
    // An unchanged pair skips the relayout and repaint.
    if (horizontal == m_hShown && vertical == m_vShown) return;
    m_hShown = horizontal;
    m_vShown = vertical;
    Relayout();
}

QScrollBar* WndFrameWidget::Bar(int bar) const
{
    // Any index other than SB_HORZ gives the vertical bar.
    return bar == SB_HORZ ? m_hBar : m_vBar;
}

int WndFrameWidget::BorderWidth() const
{
    if (!m_owner) return 0;
    int width = 0;
    // Both flags add up: WS_BORDER gives 1 and WS_EX_CLIENTEDGE gives 2, so 3 with both.
    if (m_owner->GetStyle() & WS_BORDER) width += GetSystemMetrics(SM_CXBORDER);
    if (m_owner->GetExStyle() & WS_EX_CLIENTEDGE) width += GetSystemMetrics(SM_CXEDGE);
    return width;
}

void WndFrameWidget::Relayout()
{
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // Without an owner the whole widget is the inside area. The menu bar spans the full width at y
    // 0 and pushes the client down by its height.
    const CRect inside = m_owner ? m_owner->NonClientClientRect() : CRect(0, 0, width(), height());
    int top = inside.top;
    if (m_menuBar) {
        const int menuHeight = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, width(), menuHeight);
        top += menuHeight;
    }
    // Example: inside (0,0,300,200), a 20-high menu and both bars give a client 283 wide and
    // 200-20-17 = 163 high. The horizontal bar goes at (0,183) at 283x17, and the vertical one at
    // (283,20) at 17x163. Sizes clamp at 0 when the bars do not fit.
    const int clientWidth = std::max(0, inside.Width() - (m_vShown ? barWidth : 0));
    const int clientHeight = std::max(0, inside.bottom - top - (m_hShown ? barHeight : 0));
    if (m_client) m_client->setGeometry(inside.left, top, clientWidth, clientHeight);
    m_hBar->setVisible(m_hShown);
    m_vBar->setVisible(m_vShown);
    if (m_hShown) m_hBar->setGeometry(inside.left, top + clientHeight, clientWidth, barHeight);
    if (m_vShown) m_vBar->setGeometry(inside.left + clientWidth, top, barWidth, clientHeight);
    update();
}

bool WndFrameWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize: {
        // The base class handles the event first; the layout then uses the new width() and
        // height().
        const bool result = QWidget::event(event);
        Relayout();
        return result;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // The owner may take a frame mouse event through TranslateFrameMouse; otherwise it gets
        // the default handling.
        if (m_owner && m_owner->TranslateFrameMouse(static_cast<QMouseEvent*>(event))) return true;
        return QWidget::event(event);
    case QEvent::WindowStateChange: {
        const bool result = QWidget::event(event);
        const bool wasMaximized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
        // Only a change from maximized back to a normal state places the restored window; going
        // from maximized to minimized does not.
        const bool restored = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        if (m_owner && wasMaximized && restored) m_owner->PlaceRestoredWindow();
        return result;
    }
    case QEvent::Close:
        // The close box asks the window; it closes when its handler lets it. While the posted
        // messages are held (a command waited for a folder) it asks in turn with them, afterwards.
        event->ignore();
        if (!m_owner) return true;
        if (PostedMessageQueue::IsHeld()) m_owner->PostMessage(WM_CLOSE);
        else m_owner->SendMessage(WM_CLOSE);
        return true;
    default: return QWidget::event(event);
    }
}

void WndFrameWidget::paintEvent(QPaintEvent*)
{
    if (!m_owner) return;
    QPainter painter(this);
    m_owner->PaintNonClient(painter);
    // With both bars shown, the square between their ends and the inner border is filled with the
    // button colour.
    if (m_owner && m_hShown && m_vShown) {
        const int border = BorderWidth();
        painter.fillRect(QRect(m_vBar->x(), m_hBar->y(), width() - border - m_vBar->x(), height() - border - m_hBar->y()),
            palette().button());
    }
}

int GetSystemMetrics(int index)
{
    // Every scroll-bar metric is 17, borders are 1, edges 2 and the double-click size 4; any other
    // index gives 0.
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}
