#pragma once

#include <functional>

// A death-test child reports no failure of its own. This runs checks there, writes each failure
// to the standard error, which the parent shows when the child's end is not the expected one, and
// returns how many failed: the child's exit status.
int FailedChecks(const std::function<void()>& checks);
