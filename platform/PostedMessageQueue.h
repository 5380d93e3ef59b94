#pragma once

#include <functional>

class QObject;

// The messages posted to windows, run from the toolkit's loop one at a time in the order they
// were posted. From a wait for something else until control is back in the loop that ran the
// command that waited, none runs: they keep their places and run after that command, never
// inside it nor inside a message box it shows after the wait.
class PostedMessageQueue
{
public:
    // Queues a call behind those queued before it; it is dropped when the context goes first.
    static void Post(QObject* context, std::function<void()> call);
    static bool IsHeld();

    // While one lives the program waits for something else (and handles only painting).
    class Wait
    {
    public:
        Wait();
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
    };
};
