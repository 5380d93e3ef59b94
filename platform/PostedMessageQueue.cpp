#include "PostedMessageQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <deque>
#include <optional>

namespace {

// How often a held queue looks whether the command that waited has returned.
constexpr std::chrono::milliseconds kReleaseCheck { 10 };

struct PostedCall
{
    QPointer<QObject> context;
    std::function<void()> call;
};

// Each queued call has one turn in the toolkit's queue; a turn that came while the queue was held
// is given again when the hold ends. The calls keep their own order whatever the turns meet.
struct QueueState
{
    std::deque<PostedCall> calls;
    int waits = 0;
    // The loop level of the command that waited, while the queue is held.
    std::optional<int> heldLevel;
    int turnsMissed = 0;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

void RunOldest()
{
    QueueState& state = State();
    if (state.heldLevel) {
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

// The hold ends once no wait runs and the loop that ran the command is the one turning again; a
// loop deeper than that (a message box after the wait) is still inside the command.
void ReleaseWhenCommandReturned()
{
    QTimer::singleShot(kReleaseCheck, QCoreApplication::instance(), [] {
        QueueState& state = State();
        if (state.waits > 0 || LoopLevel() > *state.heldLevel) {
            ReleaseWhenCommandReturned();
            return;
        }
        state.heldLevel.reset();
        for (; state.turnsMissed > 0; --state.turnsMissed)
            QueueTurn();
    });
}

} // namespace

void PostedMessageQueue::Post(QObject* context, std::function<void()> call)
{
    State().calls.push_back({ context, std::move(call) });
    QueueTurn();
}

bool PostedMessageQueue::IsHeld()
{
    return State().heldLevel.has_value();
}

PostedMessageQueue::Wait::Wait()
{
    QueueState& state = State();
    ++state.waits;
    if (state.heldLevel) return;
    state.heldLevel = LoopLevel();
    ReleaseWhenCommandReturned();
}

PostedMessageQueue::Wait::~Wait()
{
    --State().waits;
}
