#include "MenuBarKeyboard.h"

#include "InputState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The toolkit's bar gives the keyboard back only to the widget it took it from, and when Alt
// with a letter opened a menu while the bar was selected, that widget is the bar itself.
void ReturnFocusWhenLeft(QMenuBar* bar)
{
    QMetaObject::invokeMethod(
        bar,
        [bar] {
            if (bar->hasFocus() && !bar->activeAction() && !QApplication::activePopupWidget())
                InputState::FollowWindowFocus();
        },
        Qt::QueuedConnection);
}

// Watches the bar's keys and its menus closing.
class MenuBarWatch final : public QObject
{
public:
    explicit MenuBarWatch(QMenuBar* bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) menu->installEventFilter(this);
            break;
        case QEvent::KeyRelease:
            if (watched == m_bar && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 && m_bar->activeAction()) {
                SelectMenuBar(*m_bar);
                return true;
            }
            ReturnFocusWhenLeft(m_bar);
            break;
        case QEvent::KeyPress:
        case QEvent::Hide: ReturnFocusWhenLeft(m_bar); break;
        default: break;
        }
        return false;
    }

private:
    QMenuBar* m_bar;
};

} // namespace

void SelectMenuBar(QMenuBar& bar)
{
    if (!bar.isVisible() || bar.actions().isEmpty()) return;
    // The bar takes the keyboard only from a lone Alt, which it watches for on its window (and
    // leaves again on the next one); that gesture is played to it.
    QWidget* window = bar.window();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(window, &altUp);
    ReturnFocusWhenLeft(&bar);
}

void CompleteMenuBarKeys(QMenuBar& bar)
{
    new MenuBarWatch(&bar);
}
