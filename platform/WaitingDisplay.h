#pragma once

// While it lives, the wait cursor over every window of the program, whatever the mouse is over.
class WaitCursorEverywhere
{
public:
    WaitCursorEverywhere();
    ~WaitCursorEverywhere();
    WaitCursorEverywhere(const WaitCursorEverywhere&) = delete;
    WaitCursorEverywhere& operator=(const WaitCursorEverywhere&) = delete;
};

// Handles what waits to be painted, timers and posted calls, but no key or mouse input (that
// waits its turn), so windows stay whole while the program waits for something else.
void PaintWhileWaiting();
