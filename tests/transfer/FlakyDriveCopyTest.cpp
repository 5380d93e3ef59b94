/*
 * Checks that copying a message into a slot on a drive whose renames fail now and then still
 * leaves one whole message, first in a temporary folder and then, when one can be mounted, on an
 * exFAT volume. The first check counts the renames of a clean copy through
 * FileSystem::FailureHook, then repeats the copy with each pair of those renames failing, and
 * opens the slot with a HeldFolder as the next holder would. The second check records
 * CommitStepHook steps and copies the slot after each one. It then replays every killed state
 * between the written record and the last move into place, with a completion that meets failing
 * renames.
 */
#include "CommitStaging.h"
#include "ExfatVolume.h"
#include "FailingDrive.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "HeldFolder.h"
#include "HookGuard.h"
#include "MessageFolder.h"
#include "MessageFolderCopy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

const Files kOldSlot { { "1.VRX", "old message" }, { "1.bin", "old picture" }, { "v1.bin", "old strip 1" },
    { "v2.bin", "old strip 2" } };
const Files kNewMessage { { "1.VRX", "new message" }, { "1.bin", "new picture" }, { "v1.bin", "new strip 1" },
    { "v3.bin", "new strip 3" } };

// Two renames of a copy into a slot fail on a drive that then works again (a loose cable): the
// next holder of the slot finds the old message or the new one, whole, and it is the one the
// copy's result promised.
void ExpectTwoFailedRenamesLeaveOneWholeMessage(const fs::path& slotsFolder)
{
    // The source sits in a folder of its own, so only the slot's folder lies on the drive under
    // test.
    QTemporaryDir work;
    const fs::path source = fs::path(work.path().toStdString()) / "message";
    Lay(source, kNewMessage);
    // The number of renames a clean copy makes bounds the loop below, so every rename gets its
    // turn as the first to fail.
    int renames = 0;
    {
        // The hook fails nothing, since it returns 0; it only counts renames.
        const HookGuard counting(FileSystem::FailureHook(), [&](FileSystem::Step step, const QString&) {
            renames += step == FileSystem::Step::Rename;
            return 0;
        });
        // The counted slot is filled with the old message, so the counted copy takes the same path
        // as the failing copies, which also replace a filled slot.
        Lay(slotsFolder / "clean", kOldSlot);
        ASSERT_EQ(CopyMessageFolder(Q(source), Q(slotsFolder / "clean"), CopyDestination::Slot), CopyResult::Copied);
    }
    // With 5 renames, first runs 1 to 5 and later 1 to 3: pair 2+1 fails calls 2 and 3, and pair
    // 5+3 fails call 5 and a call 8 that never comes, so it fails once.
    for (int first = 1; first <= renames; ++first) {
        for (int later = 1; later <= 3; ++later) {
            const std::string pair = std::to_string(first) + "+" + std::to_string(later);
            SCOPED_TRACE("renames " + pair);
            // Each pair gets a fresh slot named after it, so a case never sees what an earlier
            // case left.
            const fs::path slot = slotsFolder / pair;
            Lay(slot, kOldSlot);
            CopyResult result {};
            {
                // The guard ends before the HeldFolder opens, so the next holder meets a drive
                // that works again.
                const FailureHookGuard failing = Flaky(CallsOf(
                    FileSystem::Step::Rename, [=](int call) { return call == first || call == first + later; }));
                result = CopyMessageFolder(Q(source), Q(slot), CopyDestination::Slot);
            }
            // Opening the slot for reading completes or undoes what the failed copy left; it must
            // reach Ready.
            const HeldFolder next(Q(slot) + u'/', MessageFileName(), HeldFolder::Use::Read);
            EXPECT_EQ(next.GetState(), HeldFolder::State::Ready);
            // A Failed result promises the old slot; any other result promises the new message.
            EXPECT_EQ(Snapshot(slot), result == CopyResult::Failed ? kOldSlot : kNewMessage);
        }
    }
}

// A copy into a slot killed after each step, then a completion that meets two failed renames on a
// drive that works again afterwards: the slot holds what its state says, nothing of the new message
// is lost, and the next holder completes the copy.
void ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(const fs::path& slotsFolder)
{
    QTemporaryDir work;
    const fs::path source = fs::path(work.path().toStdString()) / "message";
    Lay(source, kNewMessage);
    const fs::path slot = slotsFolder / "100";
    Lay(slot, kOldSlot);
    std::vector<CommitStep> steps;
    {
        const HookGuard keep(CommitStepHook(), [&](CommitStep step) {
            steps.push_back(step);
            fs::copy(slot, slotsFolder / ("killed " + std::to_string(steps.size())), fs::copy_options::recursive);
        });
        ASSERT_EQ(CopyMessageFolder(Q(source), Q(slot), CopyDestination::Slot), CopyResult::Copied);
    }
    // Index of the first RecordWritten step; lastMovedIn is one past the index of the last
    // MovedIn, through the reverse iterator's base.
    const auto recordWritten = std::find(steps.begin(), steps.end(), CommitStep::RecordWritten) - steps.begin();
    const auto lastMovedIn = std::find(steps.rbegin(), steps.rend(), CommitStep::MovedIn).base() - steps.begin();
    // "killed k" holds the slot after k steps. With steps [A, RecordWritten, MovedAside, MovedIn,
    // MovedIn], kill runs from 2 to 4: from just after the record to just before the last move in.
    ASSERT_LT(recordWritten + 1, lastMovedIn);
    for (auto kill = recordWritten + 1; kill < lastMovedIn; ++kill) {
        // Every pair of failing renames among the first eight that the completion makes.
        for (int first = 1; first <= 6; ++first) {
            for (int later = 1; later <= 2; ++later) {
                const std::string what
                    = std::to_string(kill) + " " + std::to_string(first) + "+" + std::to_string(later);
                SCOPED_TRACE("killed after step " + what);
                const fs::path left = slotsFolder / what;
                // Each case starts from its own copy of the killed state, because the completion
                // changes it.
                fs::copy(slotsFolder / ("killed " + std::to_string(kill)), left, fs::copy_options::recursive);
                HeldFolder::State state {};
                {
                    const FailureHookGuard failing = Flaky(CallsOf(
                        FileSystem::Step::Rename, [=](int call) { return call == first || call == first + later; }));
                    // Constructing the HeldFolder completes the killed copy while renames fail;
                    // the state says what it found and left.
                    state = HeldFolder(Q(left) + u'/', MessageFileName()).GetState();
                }
                const Files holds = Snapshot(left, left / ".dravix-save");
                // Each state promises a content: the new message, the old one, or the old one once
                // the set-aside files are put back. For Mixed only the state itself is checked.
                if (state == HeldFolder::State::Ready || state == HeldFolder::State::UncompletedNewWhole)
                    EXPECT_EQ(holds, kNewMessage);
                else if (state == HeldFolder::State::UncompletedOldWhole)
                    EXPECT_EQ(holds, kOldSlot);
                else if (state == HeldFolder::State::UncompletedOldSetAside)
                    EXPECT_EQ(WithSetAsideBack(left, ".dravix-save"), kOldSlot);
                else
                    EXPECT_EQ(state, HeldFolder::State::UncompletedMixed);
                // Whatever state the completion stopped in, no file of the new message may be
                // lost.
                EXPECT_EQ(FilesLost(left, ".dravix-save", kNewMessage), std::vector<std::string>());
                // A second open on a working drive must finish the job.
                EXPECT_EQ(HeldFolder(Q(left) + u'/', MessageFileName()).GetState(), HeldFolder::State::Ready);
                EXPECT_EQ(Snapshot(left), kNewMessage);
            }
        }
    }
}

// The temporary-folder run happens first, so its results stand even when the exFAT run is skipped.
TEST(FlakyDrive, ACopyKilledThenCompletedOnAFailingDriveEndsWhole)
{
    QTemporaryDir drive;
    ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(fs::path(drive.path().toStdString()) / "MSG1");
    const ExfatVolume volume;
    // No exFAT volume available: the test is skipped with the reason the volume gives.
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    SCOPED_TRACE("exFAT");
    ExpectAKillThenAFailingCompletionLeaveOneWholeMessage(volume.Root() / "MSG1");
}

// Same two runs as above, for failed renames without a kill.
TEST(FlakyDrive, TwoFailedRenamesOfACopyLeaveOneWholeMessage)
{
    QTemporaryDir drive;
    ExpectTwoFailedRenamesLeaveOneWholeMessage(fs::path(drive.path().toStdString()) / "MSG1");
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    SCOPED_TRACE("exFAT");
    ExpectTwoFailedRenamesLeaveOneWholeMessage(volume.Root() / "MSG1");
}

} // namespace
