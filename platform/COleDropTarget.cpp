/*
 * Connects a COleDropTarget to a window through an event filter on the window's client widget. The
 * filter turns the toolkit's enter, move, leave and drop events into OnDragEnter, OnDragScroll or
 * OnDragOver, OnDragLeave and OnDrop, wrapping the event's MIME data in a COleDataObject and its
 * modifiers and buttons in MK_ flags. The effect last answered to an enter or move, without its
 * scroll bit, is kept in the filter and handed to OnDrop. The base class's handlers refuse every
 * drag and drop.
 */
#include "COleDropTarget.h"

#include "COleDataObject.h"
#include "CWnd.h"
#include "WinMessages.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace {

DWORD KeyState(const QDropEvent* event)
{
    DWORD state = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::MouseButtons buttons = event->buttons();
    // Only the Shift and Control modifiers are reported.
    if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
    if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
    if (buttons & Qt::RightButton) state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
    return state;
}

Qt::DropAction ToAction(DROPEFFECT effect)
{
    // With several effects the order decides: COPY|MOVE gives MoveAction, COPY|LINK gives
    // CopyAction.
    if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

} // namespace

// Turns the toolkit's drag events on a window's client widget into the drop target's calls.
class DropEventFilter : public QObject
{
public:
    DropEventFilter(COleDropTarget* target, CWnd* wnd) : m_target(target), m_wnd(wnd) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events other than these four go on to the widget untouched; a leave only tells the
        // target and is eaten.
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        case QEvent::DragLeave:
            m_target->OnDragLeave(m_wnd);
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
        // Enter and move events are kinds of drop event, so the cast holds for all three types
        // that reach this point.
        auto* drop = static_cast<QDropEvent*>(event);
        // The data object wraps the event's data for this call only.
        COleDataObject data;
        data.Attach(drop->mimeData());
        // The position is relative to the client widget, so it is already in client coordinates.
        const QPoint at = drop->position().toPoint();
        const CPoint point(at.x(), at.y());
        const DWORD keys = KeyState(drop);
        if (event->type() == QEvent::Drop) {
            // OnDrop gets the effect last answered to an enter or move, not one worked out for the
            // drop itself.
            if (m_target->OnDrop(m_wnd, &data, m_lastEffect, point)) {
                drop->setDropAction(ToAction(m_lastEffect));
                drop->accept();
            } else {
                // An ignored drop tells the source that nothing was dropped.
                drop->ignore();
            }
            return true;
        }
        DROPEFFECT effect = DROPEFFECT_NONE;
        if (event->type() == QEvent::DragEnter) {
            effect = m_target->OnDragEnter(m_wnd, &data, keys, point);
        } else {
            // The scroll question comes first; an answer with DROPEFFECT_SCROLL stands in for
            // OnDragOver on this move.
            effect = m_target->OnDragScroll(m_wnd, keys, point);
            if (!(effect & DROPEFFECT_SCROLL)) effect = m_target->OnDragOver(m_wnd, &data, keys, point);
        }
        // The scroll bit is dropped before the effect is kept, so OnDrop never receives it.
        m_lastEffect = effect & ~DROPEFFECT_SCROLL;
        // The enter is always taken, so that the moves that follow are seen even where nothing
        // may be dropped; whether a drop is allowed is the effect's business.
        drop->setDropAction(ToAction(m_lastEffect));
        // A move with no effect is ignored, so the source shows that nothing may be dropped there.
        if (m_lastEffect != DROPEFFECT_NONE || event->type() == QEvent::DragEnter)
            drop->accept();
        else
            drop->ignore();
        return true;
    }

private:
    COleDropTarget* m_target;
    CWnd* m_wnd;
    // DROPEFFECT_NONE until the first enter or move is answered.
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

bool COleDropTarget::Register(CWnd* wnd)
{
    // A window that is gone or has no client widget cannot be registered, and a target already
    // registered refuses a second window.
    QWidget* widget = IsWindow(wnd) ? wnd->ClientWidget() : nullptr;
    if (!widget || m_filter) return false;
    m_filter = std::make_unique<DropEventFilter>(this, wnd);
    widget->installEventFilter(m_filter.get());
    widget->setAcceptDrops(true);
    return true;
}

void COleDropTarget::Revoke()
{
    // The filter leaves the widget with it; a widget already gone has dropped it itself.
    m_filter.reset();
}

// The base handlers accept no drag and no drop; a derived target overrides them.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) { }

bool COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return false;
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
