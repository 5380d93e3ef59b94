#include "FolderLock.h"
#include "ExfatVolume.h"
#include "FolderFiles.h"
#include "HookGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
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
    EXPECT_EQ(FolderLock(QString(), 0ms).GetState(), FolderLock::State::Failed);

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
    std::this_thread::sleep_for(100ms);
    // The first holder replaces the folder by a new one, which a third holder has held from the
    // start, in one exchange: the waiter never finds the name missing nor the new folder free.
    const QString replacement = dir.path() + "/msg-new";
    ASSERT_TRUE(QDir().mkdir(replacement));
    std::optional<FolderLock> third(std::in_place, replacement, 0ms);
    ASSERT_EQ(third->GetState(), FolderLock::State::Held);
    ASSERT_EQ(::renameat2(AT_FDCWD, replacement.toLocal8Bit().constData(), AT_FDCWD, folder.toLocal8Bit().constData(),
                  RENAME_EXCHANGE),
        0);
    first.reset();
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(secondHeld);
    third.reset();
    EXPECT_EQ(second.get(), FolderLock::State::Held);
}

// The folder's path, or a folder on the way to it, is changed between the open and the lock, or
// while another holder keeps the folder: a link put there is found and named, never followed.
TEST(FolderLock, HoldsOnlyTheFolderItsPathLeadsToAsWhenTheWaitBegan)
{
    namespace fs = std::filesystem;
    enum class When { Start, BetweenOpenAndLock, WhileAnotherHolds };
    const struct
    {
        const char* what;
        When when;
        // Relative to the temporary folder: what is swapped, and for what.
        const char* swapped;
        const char* link;
        FolderLock::State expected;
    } cases[] = {
        { "the folder a link from the start", When::Start, "drive/msg", "outside/msg", FolderLock::State::Link },
        { "the folder swapped for a link before the lock", When::BetweenOpenAndLock, "drive/msg", "outside/msg",
            FolderLock::State::Link },
        { "its parent swapped for a link before the lock", When::BetweenOpenAndLock, "drive", "outside",
            FolderLock::State::Link },
        { "the folder replaced by a new one before the lock", When::BetweenOpenAndLock, "drive/msg", "",
            FolderLock::State::Held },
        { "the folder swapped for a link during the wait", When::WhileAnotherHolds, "drive/msg", "outside/msg",
            FolderLock::State::Link },
        { "its parent swapped for a link during the wait", When::WhileAnotherHolds, "drive", "outside",
            FolderLock::State::Link },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const fs::path top(dir.path().toStdString());
        Put(top / "drive" / "msg" / "1.VRX", "slot");
        Put(top / "outside" / "msg" / "1.VRX", "outside");
        const fs::path swapped = top / c.swapped;
        bool done = false;
        // Once: the old entry is renamed away, and a link (or a new folder) takes its name.
        const auto swap = [&] {
            if (std::exchange(done, true)) return;
            fs::rename(swapped, top / "away");
            if (*c.link) fs::create_directory_symlink(top / c.link, swapped);
            else fs::create_directory(swapped);
        };
        const QString folder = Q(top / "drive" / "msg");
        if (c.when == When::Start) swap();
        std::optional<FolderLock> holder;
        if (c.when == When::WhileAnotherHolds) holder.emplace(folder, 0ms);
        const HookGuard opened(FolderOpenedHook(), [&](const QString&) {
            if (c.when == When::BetweenOpenAndLock) swap();
        });
        const auto replaced = FolderLock::SetWaiting([&](const QString&, bool waiting) {
            if (waiting) swap();
        });
        const FolderLock lock(folder + u'/', 5s);
        FolderLock::SetWaiting(replaced);
        EXPECT_EQ(lock.GetState(), c.expected);
        EXPECT_EQ(lock.LinkFound(), c.expected == FolderLock::State::Link ? Q(swapped) : QString());
        EXPECT_EQ(Get(top / "outside" / "msg" / "1.VRX"), "outside");
        // Held is the folder the path names now, not the one renamed away.
        if (c.expected == FolderLock::State::Held) {
            EXPECT_EQ(FolderLock(folder, 0ms).GetState(), FolderLock::State::Busy);
        }
    }
}

// The folder itself is never followed: a link there leading to a folder that another holder keeps
// is named at once, not awaited as that folder would be.
TEST(FolderLock, ALinkAtTheFolderIsNamedAtOnceThoughWhereItLeadsIsHeld)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("outside");
    const QString link = dir.filePath("msg");
    ASSERT_TRUE(QDir().mkdir(target));
    ASSERT_TRUE(QFile::link(target, link));
    const FolderLock holder(target, 0ms);
    ASSERT_EQ(holder.GetState(), FolderLock::State::Held);
    bool waited = false;
    const auto replaced = FolderLock::SetWaiting([&](const QString&, bool) { waited = true; });
    const FolderLock lock(link, 1s);
    FolderLock::SetWaiting(replaced);
    EXPECT_EQ(lock.GetState(), FolderLock::State::Link);
    EXPECT_EQ(lock.LinkFound(), link);
    EXPECT_FALSE(waited);
}

// On an exFAT drive, through FUSE, two spellings of one folder are two inodes: each is held by the
// spelling the drive lists, whichever way the holder spells it and whichever part differs.
TEST(FolderLock, TwoSpellingsOfOneFolderOnADriveThatIgnoresCaseExcludeEachOther)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    Put(volume.Root() / "MSG1" / "100" / "1.VRX", "slot");
    Put(volume.Root() / "MSG1" / "Label7" / "1.VRX", "work");
    const struct
    {
        const char* held;
        const char* asked;
    } cases[] = {
        { "MSG1/100", "msg1/100" },
        { "msg1/100", "MSG1/100" },
        { "Msg1/100", "mSG1/100" },
        { "MSG1/Label7", "msg1/LABEL7" },
        { "MSG1/label7", "MSG1/Label7" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " held, " + c.asked + " asked");
        const QString held = Q(volume.Root() / c.held);
        const QString asked = Q(volume.Root() / c.asked);
        {
            const FolderLock first(held, 0ms);
            ASSERT_EQ(first.GetState(), FolderLock::State::Held);
            EXPECT_EQ(FolderLock(asked, 30ms).GetState(), FolderLock::State::Busy);
        }
        EXPECT_EQ(FolderLock(asked, 0ms).GetState(), FolderLock::State::Held);
    }

    // Another program holds the slot under one spelling; ours waits under the other until it lets go.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock slot(Q(volume.Root() / "MSG1" / "100"), 0ms);
        const char state = slot.GetState() == FolderLock::State::Held ? 'h' : '-';
        if (write(ready[1], &state, 1) == 1) pause();
        _exit(1);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    std::thread release([&] {
        std::this_thread::sleep_for(100ms);
        kill(child, SIGKILL);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FolderLock(Q(volume.Root() / "msg1" / "100"), 5s).GetState(), FolderLock::State::Held);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    release.join();
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    close(ready[0]);
    close(ready[1]);
}

// While a waiter awaits "Label7" on an exFAT drive, its holder renames it away and makes "LABEL7",
// which a third holder takes: the waiter holds the new folder only by the spelling it is listed
// under now, so it waits for the third one.
TEST(FolderLock, AWaiterHoldsAFolderMadeAnewInAnotherCaseByItsSpellingNow)
{
    namespace fs = std::filesystem;
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    const fs::path slotsFolder = volume.Root() / "MSG1";
    Put(slotsFolder / "Label7" / "1.VRX", "message");
    std::optional<FolderLock> first(std::in_place, Q(slotsFolder / "Label7"), 0ms);
    ASSERT_EQ(first->GetState(), FolderLock::State::Held);
    std::atomic<bool> secondHeld { false };
    auto second = std::async(std::launch::async, [&] {
        const FolderLock lock(Q(volume.Root() / "msg1" / "label7"), 5s);
        secondHeld = lock.GetState() == FolderLock::State::Held;
        return lock.GetState();
    });
    std::this_thread::sleep_for(100ms);
    fs::rename(slotsFolder / "Label7", slotsFolder / "away");
    fs::create_directory(slotsFolder / "LABEL7");
    std::optional<FolderLock> third(std::in_place, Q(slotsFolder / "LABEL7"), 0ms);
    ASSERT_EQ(third->GetState(), FolderLock::State::Held);
    first.reset();
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(secondHeld);
    third.reset();
    EXPECT_EQ(second.get(), FolderLock::State::Held);
}

// Only a wait of the thread that asked is told: each retry with true, its end once with false,
// whether the folder comes free or the patience runs out; a lock taken at once tells nothing.
TEST(FolderLock, TellsTheWaitsOfItsThread)
{
    QTemporaryDir dir;
    std::string told;
    QString folderTold;
    const auto replaced = FolderLock::SetWaiting([&](const QString& folder, bool waiting) {
        folderTold = folder;
        if (told.empty() || told.back() != (waiting ? 'w' : '.')) told += waiting ? 'w' : '.';
    });
    const struct Restore
    {
        FolderLock::Waiting previous;
        ~Restore() { FolderLock::SetWaiting(std::move(previous)); }
    } restore { replaced };

    std::optional<FolderLock> first(std::in_place, dir.path(), 0ms);
    EXPECT_EQ(told, "");
    EXPECT_EQ(FolderLock(dir.path(), 30ms).GetState(), FolderLock::State::Busy);
    EXPECT_EQ(told, "w.");
    EXPECT_EQ(folderTold, dir.path());

    std::thread other([&] { EXPECT_EQ(FolderLock(dir.path(), 30ms).GetState(), FolderLock::State::Busy); });
    other.join();
    EXPECT_EQ(told, "w.");

    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        first.reset();
    });
    EXPECT_EQ(FolderLock(dir.path(), 5s).GetState(), FolderLock::State::Held);
    release.join();
    EXPECT_EQ(told, "w.w.");
}

} // namespace
