#include "IdleProcessing.h"

#include "CWinApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

// Watches every event the application delivers; after one that may change what the bars show,
// it queues one idle pass behind everything else that is waiting.
class IdleWatcher final : public QObject
{
public:
    explicit IdleWatcher(QObject* parent) : QObject(parent) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_queued && MayChangeState(event->type())) {
            m_queued = true;
            QCoreApplication::postEvent(this, new QEvent(IdleEvent()), Qt::LowEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != IdleEvent()) return QObject::event(event);
        m_queued = false;
        if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
        return true;
    }

private:
    static QEvent::Type IdleEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    static bool MayChangeState(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::Timer:
        case QEvent::MetaCall: return true;
        default: return false;
        }
    }

    bool m_queued = false;
};

} // namespace

void StartIdleProcessing()
{
    static QPointer<IdleWatcher> watcher;
    QCoreApplication* application = QCoreApplication::instance();
    if (watcher || !application) return;
    // A child of the application, so it goes when the application does.
    watcher = new IdleWatcher(application);
    application->installEventFilter(watcher);
}
