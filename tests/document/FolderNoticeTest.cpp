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
    FileSystem::SetLastError(EACCES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = c.notice().text;
        EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(folder)) << text.toStdString();
    }
    FileSystem::SetLastError(0);
    EXPECT_EQ(ShownFolder(QStringLiteral("/")), QStringLiteral("/"));
}

} // namespace
