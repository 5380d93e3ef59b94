/*
 * Checks the folder lock between holders in one process, in threads and in a forked child: a
 * holder waits up to its timeout and otherwise reports Busy, a folder renamed away under a waiter
 * must not count as held, and a wait reports its course to a hook.
 */
#include "FolderLock.h"

#include "HookGuard.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

TEST(FolderLock, OneHolderAtATimeAndADeadOneLetsGo)
{
    QTemporaryDir dir;
    {
        const FolderLock first(dir.path(), 0ms);
        EXPECT_EQ(first.GetState(), FolderLock::State::Held);
        // While first lives a 30 ms wait ends Busy; after its scope the folder is free again.
        EXPECT_EQ(FolderLock(dir.path(), 30ms).GetState(), FolderLock::State::Busy);
    }
    EXPECT_EQ(FolderLock(dir.path(), 0ms).GetState(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(dir.path() + "/missing", 0ms).GetState(), FolderLock::State::Failed);

    // Another program holds the folder and is killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child writes whether it got the lock, then pauses until killed; _exit keeps the copied
    // process from running the test program's exit handlers.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock held(dir.path(), 0ms);
        const char state = held.GetState() == FolderLock::State::Held ? 'h' : '-';
        if (write(ready[1], &state, 1) == 1) pause();
        _exit(1);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    EXPECT_EQ(FolderLock(dir.path(), 30ms).GetState(), FolderLock::State::Busy);
    // SIGKILL runs no destructor, so the folder must come free with the process itself; waitpid
    // reaps the child before the last try.
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(FolderLock(dir.path(), 0ms).GetState(), FolderLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(FolderLock, AWaiterNeverHoldsAFolderRenamedAwayBesideTheHolderOfTheNewOne)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/msg";
    ASSERT_TRUE(QDir().mkdir(folder));
    std::optional<FolderLock> first(std::in_place, folder, 0ms);
    ASSERT_EQ(first->GetState(), FolderLock::State::Held);
    // The second holder waits on the folder as it is now.
    std::atomic<bool> secondHeld { false };
    auto second = std::async(std::launch::async, [&] {
        const FolderLock lock(folder, 5s);
        secondHeld = lock.GetState() == FolderLock::State::Held;
        return lock.GetState();
    });
    // Gives second time to start waiting on the original folder.
    std::this_thread::sleep_for(100ms);
    // The first holder replaces the folder by a new one, which a third holder takes at once.
    ASSERT_TRUE(QDir().rename(folder, dir.path() + "/msg-old"));
    ASSERT_TRUE(QDir().mkdir(folder));
    std::optional<FolderLock> third(std::in_place, folder, 0ms);
    ASSERT_EQ(third->GetState(), FolderLock::State::Held);
    first.reset();
    // With first gone, second must still not report Held on the renamed folder while third holds
    // the one under the name; a wrong Held would show within these 200 ms.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(secondHeld);
    third.reset();
    // Once third lets go, second takes the new folder within its 5 s.
    EXPECT_EQ(second.get(), FolderLock::State::Held);
}

TEST(FolderLock, AWaitIsToldFromItsStartToItsEnd)
{
    QTemporaryDir dir;
    std::vector<LockWait> told;
    {
        const HookGuard hook(LockWaitHook(), [&](const QString& folder, LockWait wait) {
            EXPECT_EQ(folder, dir.path());
            told.push_back(wait);
        });
        const FolderLock first(dir.path(), 0ms);
        EXPECT_EQ(FolderLock(dir.path(), 50ms).GetState(), FolderLock::State::Busy);
    }
    // A folder free at once is no wait.
    EXPECT_EQ(FolderLock(dir.path(), 50ms).GetState(), FolderLock::State::Held);
    // first, free at once, told nothing: any Started or Ended from it would break the count of
    // Pausing entries between the single Started and Ended.
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(told.front(), LockWait::Started);
    EXPECT_EQ(told.back(), LockWait::Ended);
    EXPECT_EQ(std::count(told.begin(), told.end(), LockWait::Pausing), static_cast<long>(told.size()) - 2);
}

} // namespace
