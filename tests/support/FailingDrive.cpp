/*
 * Builds predicates that pick calls of the file layer's steps, and installs failure hooks made
 * from them. Each hook counts its calls per step, asks the predicates about that step and count,
 * and returns an errno, or 0 to let the call go on.
 */
#include "FailingDrive.h"

#include <cerrno>
#include <map>
#include <memory>

PickedCalls CallsOf(FileSystem::Step step, std::function<bool(int)> numbers)
{
    return [step, numbers = std::move(numbers)](FileSystem::Step at, int call) { return at == step && numbers(call); };
}

PickedCalls NthCall(FileSystem::Step step, int number)
{
    return CallsOf(step, [number](int call) { return call == number; });
}

FailureHookGuard ReadOnly(PickedCalls fails, PickedCalls breaks)
{
    return FailureHookGuard(FileSystem::FailureHook(),
        [fails = std::move(fails), breaks = std::move(breaks),
            calls = std::make_shared<std::map<FileSystem::Step, int>>(), broken = std::make_shared<bool>(false)](
            FileSystem::Step step, const QString&) {
            // The map is held through shared_ptr so that every copy of the hook shares one count
            // per step.
            const int call = ++(*calls)[step];
            *broken = *broken || (breaks && breaks(step, call));
            return *broken || (fails && fails(step, call)) ? EROFS : 0;
        });
}

FailureHookGuard Flaky(PickedCalls fails)
{
    return FailureHookGuard(FileSystem::FailureHook(),
        [fails = std::move(fails), calls = std::make_shared<std::map<FileSystem::Step, int>>()](
            FileSystem::Step step, const QString&) { return fails(step, ++(*calls)[step]) ? EIO : 0; });
}
