#include "ExfatVolume.h"
#include "FolderFiles.h"
#include "FolderLock.h"
#include "HookGuard.h"
#include "MessageFolderCopy.h"
#include "StagedSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

// File Transfer writes the slots' folder as "MSG1"; File Open shows it as the drive lists it,
// "msg1" when another program made it. Through FUSE the two spellings are two inodes.
enum class Work { Copy, Save };

const Files kOldSlot { { "1.VRX", "old message" }, { "1.bin", "old picture" } };
const Files kWorkFolder { { "Label7.VRX", "copied message" }, { "Label7.bin", "copied picture" } };
const Files kCopied { { "1.VRX", "copied message" }, { "1.bin", "copied picture" } };
const Files kSaved { { "1.VRX", "saved message" }, { "1.bin", "saved picture" } };

// Whether the work went through: a copy from the work folder into the slot spelt "MSG1/<slot>", or
// a save of the slot spelt "msg1/<slot>".
bool Done(Work work, const fs::path& workFolder, const fs::path& drive, const std::string& slot)
{
    if (work == Work::Copy)
        return CopyMessageFolder(Q(workFolder), Q(drive / "MSG1" / slot), CopyDestination::Slot) == CopyResult::Copied;
    return StagedSave(drive / "msg1" / slot, kSaved) == FolderCommit::Result::Done;
}

// Set on the thread whose commit pauses.
thread_local bool t_pausing = false;

// One editor is paused after each step of its commit in turn while the other comes to the same
// slot under the other spelling: the other waits until the first is done, and then does its work,
// so the slot ends with the other's message, whole, and both are told they went through.
TEST(CaselessSlotTurns, ACopyAndASaveOfOneSlotUnderTwoSpellingsWaitForEachOther)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    QTemporaryDir work;
    const fs::path workFolder = fs::path(work.path().toStdString()) / "Label7";
    Lay(workFolder, kWorkFolder);
    const fs::path drive = volume.Root();
    int slot = 100;

    std::map<Work, int> steps;
    for (const Work counted : { Work::Copy, Work::Save }) {
        const HookGuard count(CommitStepHook(), [&](CommitStep) { ++steps[counted]; });
        Lay(drive / "MSG1" / std::to_string(slot), kOldSlot);
        ASSERT_TRUE(Done(counted, workFolder, drive, std::to_string(slot++)));
    }

    for (const Work first : { Work::Copy, Work::Save }) {
        const Work second = first == Work::Copy ? Work::Save : Work::Copy;
        for (int pauseAt = 1; pauseAt <= steps[first]; ++pauseAt) {
            SCOPED_TRACE(std::string(first == Work::Copy ? "copy" : "save") + " paused after step "
                + std::to_string(pauseAt));
            const std::string name = std::to_string(slot++);
            Lay(drive / "MSG1" / name, kOldSlot);

            std::promise<void> paused;
            std::promise<void> release;
            const std::shared_future<void> released = release.get_future().share();
            int reached = 0;
            const HookGuard pause(CommitStepHook(), [&](CommitStep) {
                if (!t_pausing || ++reached != pauseAt) return;
                paused.set_value();
                released.wait();
            });
            std::atomic<bool> firstDone { false };
            std::thread firstEditor([&] {
                t_pausing = true;
                firstDone = Done(first, workFolder, drive, name);
            });
            const bool pausedThere = paused.get_future().wait_for(10s) == std::future_status::ready;

            // Told once: whether the second editor waited before it was done.
            std::promise<bool> waited;
            std::atomic<bool> told { false };
            const auto tell = [&](bool waiting) {
                if (!told.exchange(true)) waited.set_value(waiting);
            };
            std::atomic<bool> secondDone { false };
            std::thread secondEditor([&] {
                const auto replaced = FolderLock::SetWaiting([&](const QString&, bool waiting) {
                    if (waiting) tell(true);
                });
                secondDone = Done(second, workFolder, drive, name);
                FolderLock::SetWaiting(replaced);
                tell(false);
            });
            auto waitedFuture = waited.get_future();
            const bool secondWaited = waitedFuture.wait_for(10s) == std::future_status::ready && waitedFuture.get();
            release.set_value();
            firstEditor.join();
            secondEditor.join();

            EXPECT_TRUE(pausedThere);
            EXPECT_TRUE(secondWaited);
            EXPECT_TRUE(firstDone);
            EXPECT_TRUE(secondDone);
            EXPECT_EQ(Snapshot(drive / "MSG1" / name), second == Work::Copy ? kCopied : kSaved);
        }
    }
    EXPECT_EQ(Snapshot(workFolder), kWorkFolder);
}

} // namespace
