#pragma once

#include "FileSystem.h"
#include "HookGuard.h"

#include <functional>

// Picks calls of the file layer's steps by step and by number, each step's calls counted from 1.
using PickedCalls = std::function<bool(FileSystem::Step, int)>;
// The calls of one step that `numbers` picks.
PickedCalls CallsOf(FileSystem::Step step, std::function<bool(int)> numbers);
// The one call of the step with that number.
PickedCalls NthCall(FileSystem::Step step, int number);

using FailureHookGuard = HookGuard<std::function<int(FileSystem::Step, const QString&)>>;
// While this lives, the calls that `fails` picks fail as on a read-only drive; from the call that
// `breaks` picks on, every rename, flush and removal fails, as on a drive turning read-only then.
FailureHookGuard ReadOnly(PickedCalls fails, PickedCalls breaks = nullptr);
// While this lives, the calls that `fails` picks fail with EIO, as on a drive that fails for a
// moment (a loose cable, a flaky card reader) and works again afterwards.
FailureHookGuard Flaky(PickedCalls fails);
