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

#include <filesystem>
#include <map>
#include <string>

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
    QTemporaryDir work;
    const fs::path source = fs::path(work.path().toStdString()) / "message";
    Lay(source, kNewMessage);
    int renames = 0;
    {
        const HookGuard counting(FileSystem::FailureHook(), [&](FileSystem::Step step, const QString&) {
            renames += step == FileSystem::Step::Rename;
            return 0;
        });
        Lay(slotsFolder / "clean", kOldSlot);
        ASSERT_EQ(CopyMessageFolder(Q(source), Q(slotsFolder / "clean"), CopyDestination::Slot), CopyResult::Copied);
    }
    for (int first = 1; first <= renames; ++first) {
        for (int later = 1; later <= 3; ++later) {
            const std::string pair = std::to_string(first) + "+" + std::to_string(later);
            SCOPED_TRACE("renames " + pair);
            const fs::path slot = slotsFolder / pair;
            Lay(slot, kOldSlot);
            CopyResult result {};
            {
                const FailureHookGuard failing = Flaky(CallsOf(
                    FileSystem::Step::Rename, [=](int call) { return call == first || call == first + later; }));
                result = CopyMessageFolder(Q(source), Q(slot), CopyDestination::Slot);
            }
            const HeldFolder next(Q(slot) + u'/', MessageFileName(), HeldFolder::Use::Read);
            EXPECT_EQ(next.GetState(), HeldFolder::State::Ready);
            EXPECT_EQ(Snapshot(slot), result == CopyResult::Failed ? kOldSlot : kNewMessage);
        }
    }
}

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
