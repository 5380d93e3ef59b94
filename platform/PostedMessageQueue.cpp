#include "PostedMessageQueue.h"

#include <QCoreApplication>
#include <QPointer>

#include <deque>

namespace {

struct PostedCall
{
    QPointer<QObject> context;
    std::function<void()> call;
};

// Each queued call has one turn in the toolkit's queue; a turn that came while the queue was held
// is given again when the hold goes. The calls keep their own order whatever the turns meet.
struct QueueState
{
    std::deque<PostedCall> calls;
    int holds = 0;
    int turnsMissed = 0;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

void RunOldest()
{
    QueueState& state = State();
    if (state.holds > 0) {
        ++state.turnsMissed;
        return;
    }
    if (state.calls.empty()) return;
    PostedCall oldest = std::move(state.calls.front());
    state.calls.pop_front();
    if (oldest.context) oldest.call();
}

void QueueTurn()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), RunOldest, Qt::QueuedConnection);
}

} // namespace

void PostedMessageQueue::Post(QObject* context, std::function<void()> call)
{
    State().calls.push_back({ context, std::move(call) });
    QueueTurn();
}

bool PostedMessageQueue::IsHeld()
{
    return State().holds > 0;
}

PostedMessageQueue::Hold::Hold()
{
    ++State().holds;
}

PostedMessageQueue::Hold::~Hold()
{
    QueueState& state = State();
    if (--state.holds > 0) return;
    for (; state.turnsMissed > 0; --state.turnsMissed)
        QueueTurn();
}
