#include "IncomingFolder.h"

#include "AtomicFile.h"
#include "FileSystem.h"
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
