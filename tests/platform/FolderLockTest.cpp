#include "FolderLock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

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
        EXPECT_EQ(FolderLock(dir.path(), 30ms).GetState(), FolderLock::State::Busy);
    }
    EXPECT_EQ(FolderLock(dir.path(), 0ms).GetState(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(dir.path() + "/missing", 0ms).GetState(), FolderLock::State::Failed);

    // Another program holds the folder and is killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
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
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(FolderLock(dir.path(), 0ms).GetState(), FolderLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

} // namespace
