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

// Handles what waits to be painted, so windows stay whole while the program waits for something
// else, and nothing that could run a command inside the wait: keys, clicks, posted messages and
// the close box wait their turn and come after the command that waited, each kind in the order
// it came; the windows' timer ticks are let go meanwhile.
void PaintWhileWaiting();
