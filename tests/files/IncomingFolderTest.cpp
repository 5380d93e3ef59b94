#include "IncomingFolder.h"

#include "AtomicFile.h"
#include "ExfatVolume.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "FolderLock.h"
#include "HookGuard.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

// Another editor making a folder beside ours clears away every temporary folder that no one holds.
// Ours stands unheld for a moment after it is made: cleared away then, the next name is taken and
// the folder still comes in whole.
TEST(IncomingFolder, ATemporaryFolderClearedAwayBeforeItIsHeldGivesWayToAnother)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("100");
    bool cleared = false;
    const HookGuard opened(FolderOpenedHook(), [&](const QString& folder) {
        const QString name = folder.mid(folder.lastIndexOf(u'/') + 1);
        if (!IsTemporaryFileName(name) || std::exchange(cleared, true)) return;
        // What the other editor does to a temporary folder it took for a dead one.
        const FolderLock other(folder, std::chrono::milliseconds(0));
        ASSERT_EQ(other.GetState(), FolderLock::State::Held);
        ASSERT_TRUE(FileSystem::RemoveTree(folder));
    });
    IncomingFolder made(path);
    ASSERT_TRUE(cleared);
    ASSERT_TRUE(made.IsMade());
    ASSERT_TRUE(FileSystem::WriteFile(made.Filling() + "1.VRX", "message"));
    EXPECT_EQ(made.BringIn(), IncomingFolder::Result::Done);
    EXPECT_EQ(FileSystem::ReadFile(path + "/1.VRX", 100), std::optional<std::string>("message"));
    EXPECT_EQ(FileSystem::ListFolder(dir.path()), std::optional<QStringList>(QStringList { "100" }));
}

// On an exFAT drive the slots' folder may be spelt "MSG1" by one editor and "msg1" by another,
// which through FUSE are two inodes. A folder being filled beside a slot is held whatever the
// spelling, so another editor's clearing away of dead ones keeps it; and one brought in second
// under the other spelling finds the slot taken.
TEST(IncomingFolder, TwoSpellingsOfItsParentOnADriveThatIgnoresCaseTakeTurns)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    Put(volume.Root() / "MSG1" / "99" / "1.VRX", "another slot");
    IncomingFolder first(Q(volume.Root() / "MSG1" / "100"));
    ASSERT_TRUE(first.IsMade());
    ASSERT_TRUE(FileSystem::WriteFile(first.Filling() + "1.VRX", "first"));
    ASSERT_TRUE(FileSystem::WriteFile(first.Filling() + "1.bin", "first picture"));
    IncomingFolder second(Q(volume.Root() / "msg1" / "100"));
    ASSERT_TRUE(second.IsMade());
    ASSERT_TRUE(FileSystem::WriteFile(second.Filling() + "1.VRX", "second"));
    IncomingFolder::ClearDeadOnesBeside(Q(volume.Root() / "msg1" / "100"));
    EXPECT_EQ(first.BringIn(), IncomingFolder::Result::Done);
    EXPECT_EQ(second.BringIn(), IncomingFolder::Result::Taken);
    EXPECT_EQ(Snapshot(volume.Root() / "MSG1" / "100"),
        (std::map<std::string, std::string> { { "1.VRX", "first" }, { "1.bin", "first picture" } }));
}
