#pragma once

// The framework's idle time: once the events that input, timers and posted messages bring have
// been handled and the queue holds nothing more urgent, the application's OnIdle runs (which
// brings the bars' check marks and enabled states up to date). Started once the toolkit's
// application exists; starting again does nothing.
void StartIdleProcessing();
