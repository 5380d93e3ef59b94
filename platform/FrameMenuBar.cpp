#include "FrameMenuBar.h"

#include "InputState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include <functional>

namespace {

// Hands the events of the objects it watches to a handler.
class EventWatch final : public QObject
{
public:
    EventWatch(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return m_handler(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_handler;
};

} // namespace

FrameMenuBar::FrameMenuBar(QWidget* parent)
    : QMenuBar(parent)
    , m_menuWatch(new EventWatch(this, [this](QObject* menu, QEvent* event) { return MenuEvent(static_cast<QMenu*>(menu), event); }))
{
}

QMenu* FrameMenuBar::AddMenu(const QString& title)
{
    QMenu* menu = addMenu(title);
    menu->installEventFilter(m_menuWatch);
    return menu;
}

void FrameMenuBar::SelectFromKeyboard()
{
    if (!isVisible() || actions().isEmpty()) return;
    // The toolkit's bar takes the keyboard only from a lone Alt, which it watches for on its
    // window, and leaves it on the next; that gesture is played to it.
    QWidget* frame = window();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(frame, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(frame, &altUp);
    ReturnFocusWhenLeft();
}

bool FrameMenuBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 && activeAction()) {
            SelectFromKeyboard();
            return true;
        }
        [[fallthrough]];
    case QEvent::KeyPress: {
        const bool result = QMenuBar::event(event);
        ReturnFocusWhenLeft();
        return result;
    }
    default: break;
    }
    return QMenuBar::event(event);
}

bool FrameMenuBar::MenuEvent(QMenu* menu, QEvent* event)
{
    if (event->type() == QEvent::Hide) ReturnFocusWhenLeft();
    // F10 leaves a dropped menu and the bar at once, as Alt does there.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(menu, &alt);
        return true;
    }
    return false;
}

void FrameMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    // The toolkit's style marks a title only while its menu is dropped; one selected from the
    // keyboard shows the same.
    if ((option->state & QStyle::State_Selected) && hasFocus()) option->state |= QStyle::State_Sunken;
}

void FrameMenuBar::ReturnFocusWhenLeft()
{
    // The toolkit's bar gives the keyboard back only to the widget it took it from, and when Alt
    // with a letter dropped a menu while the bar was selected, that widget is the bar itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !activeAction() && !QApplication::activePopupWidget()) InputState::FollowWindowFocus();
        },
        Qt::QueuedConnection);
}
