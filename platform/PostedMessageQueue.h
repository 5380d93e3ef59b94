#pragma once

#include <functional>

class QObject;

// The messages posted to windows, run from the toolkit's loop one at a time in the order they
// were posted. While a hold lives none runs: they keep their places and run once it has gone, so
// a command posted while a save waits for its folder runs after that save, never inside it.
class PostedMessageQueue
{
public:
    // Queues a call behind those queued before it; it is dropped when the context goes first.
    static void Post(QObject* context, std::function<void()> call);
    static bool IsHeld();

    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};
