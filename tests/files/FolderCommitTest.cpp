#include "FolderCommit.h"

#include "ExfatVolume.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "HeldFolder.h"
#include "HookGuard.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

// On a drive that ignores case, a staged file reaches the old file of its name under another
// spelling: the commit sets that one aside under the spelling the drive lists, so that a failure
// puts it back as it was. Without that, the new file would come in over it, and the undo would take
// both away.
TEST(FolderCommit, AFileReachedUnderAnotherSpellingIsPutBackAsItWas)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    const fs::path folder = volume.Root() / "msg";
    const std::map<std::string, std::string> old { { "1.vrx", "old message" }, { "1.BIN", "old picture" },
        { "V4.BIN", "old strip 4" } };
    Lay(folder, old);
    {
        const HeldFolder held(Q(folder) + u'/', QStringLiteral("1.VRX"));
        ASSERT_EQ(held.GetState(), HeldFolder::State::Ready);
        FolderCommit commit(held, QStringLiteral("1.VRX"));
        ASSERT_TRUE(commit.Begin());
        const fs::path staging = commit.StagingFolder().toStdString();
        Put(staging / "1.VRX", "new message");
        Put(staging / "1.bin", "new picture");
        Put(staging / "v4.bin", "new strip 4");
        const HookGuard failing(FileSystem::FailureHook(), [](FileSystem::Step step, const QString& path) {
            return step == FileSystem::Step::Rename && path.endsWith(u"/new/1.VRX") ? EIO : 0;
        });
        EXPECT_EQ(commit.Commit(), FolderCommit::Result::Unchanged);
    }
    EXPECT_EQ(Snapshot(folder), old);
}
