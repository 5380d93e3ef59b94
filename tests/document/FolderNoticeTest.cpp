/*
 * Tests the text of folder notices. Every kind of notice, given a folder path ending in '/', must
 * show that path quoted and without the slash. Two notices are then checked word for word, with
 * the system's reason for the last error filled in.
 */
#include "FolderNotice.h"
#include "FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

// A save passes its held folder with a trailing '/'; every notice names the folder without it, as
// a copy's notices and every other message do.
TEST(FolderNotice, NamesTheFolderWithoutATrailingSlash)
{
    const QString folder = QStringLiteral("/media/card/MSG1/100/");
    const QString shown = QStringLiteral("\"/media/card/MSG1/100\"");
    // Each case builds its notice only when called, so all of them are made after the last error
    // is set below.
    const struct
    {
        const char* what;
        std::function<FolderNotice()> notice;
    } cases[] = {
        { "held by another program",
            [&] { return NotReadyNotice(HeldFolder::State::Busy, folder, FolderWork::Save); } },
        { "could not be prepared",
            [&] { return NotReadyNotice(HeldFolder::State::Failed, folder, FolderWork::Open); } },
        { "left by an earlier save",
            [&] { return NotReadyNotice(HeldFolder::State::Blocked, folder, FolderWork::Save); } },
        { "not finished", [&] { return NotReadyNotice(HeldFolder::State::Unfinished, folder, FolderWork::Copy); } },
        { "unchanged", [&] { return CommitNotice(FolderCommit::Result::Unchanged, folder, FolderWork::Save); } },
        { "interrupted", [&] { return CommitNotice(FolderCommit::Result::Interrupted, folder, FolderWork::Save); } },
        { "not made sure of",
            [&] { return CommitNotice(FolderCommit::Result::NotDurable, folder, FolderWork::Copy); } },
        { "a new folder not made sure of", [&] { return NewFolderNotice(folder); } },
        { "a copy that failed", [&] { return CopyFailedNotice(folder, true, QString()); } },
    };
    // Set so that notices quoting the system's reason have one to quote.
    FileSystem::SetLastError(EACCES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the notice's text is compared.
        const QString text = c.notice().text;
        EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        // The slashed path must not appear anywhere, not even unquoted.
        EXPECT_FALSE(text.contains(folder)) << text.toStdString();
    }
    // Cleared so that later tests do not see a leftover error.
    FileSystem::SetLastError(0);
    // The root folder keeps its only slash instead of becoming empty.
    EXPECT_EQ(ShownFolder(QStringLiteral("/")), QStringLiteral("/"));
}

// A folder that could not be held for the work, or whose work changed nothing, says what to do
// before the work is tried again.
TEST(FolderNotice, AFolderThatCouldNotBeWrittenSaysWhatToDo)
{
    const QString folder = QStringLiteral("/media/card/MSG1/100/");
    FileSystem::SetLastError(EACCES);
    // EACCES reads as "Permission denied", the C library's text for it.
    EXPECT_EQ(NotReadyNotice(HeldFolder::State::Failed, folder, FolderWork::Copy).text.toStdString(),
        "\"/media/card/MSG1/100\" could not be prepared: Permission denied. The message was not copied. Make sure "
        "this user may write in the folder, then copy again.");
    // ENOSPC gives "No space left on device".
    FileSystem::SetLastError(ENOSPC);
    EXPECT_EQ(CommitNotice(FolderCommit::Result::Unchanged, folder, FolderWork::Save).text.toStdString(),
        "The message could not be saved in \"/media/card/MSG1/100\": No space left on device. The files already "
        "there were left as they were. Make room on the drive, then save again.");
    FileSystem::SetLastError(0);
}

} // namespace
