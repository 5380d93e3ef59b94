/*
 * Tests the atomic write and copy, and the recognition of the temporary files they use. A write
 * through a symbolic link replaces the target, keeps the link and keeps the target's permissions.
 * A copy leaves no temporary file behind, and a write into a missing folder returns false. Names
 * of the longest length the system accepts can still be written and copied. A child process killed
 * in mid-write leaves a temporary file that IsTemporaryFileName must recognise, while a table of
 * look-alike names pins the exact pattern it accepts.
 */
#include "AtomicFile.h"
#include "FolderFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, ReplacesThroughALinkAndKeepsThePermissions)
{
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    std::ofstream(folder / "target.ini") << "old";
    // Narrowing the mode to owner read and write shows that the replacement inherits the old
    // file's mode rather than a default one.
    fs::permissions(folder / "target.ini", fs::perms::owner_read | fs::perms::owner_write);
    // The link's target is relative, so it resolves from the link's own folder.
    fs::create_symlink("target.ini", folder / "link.ini");

    ASSERT_TRUE(WriteFileAtomically(QString::fromStdString((folder / "link.ini").string()), "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.ini"));
    EXPECT_EQ(Get(folder / "target.ini"), "new");
    EXPECT_EQ(fs::status(folder / "target.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(CopyFileAtomically(QString::fromStdString((folder / "target.ini").string()),
        QString::fromStdString((folder / "copy.ini").string())));
    EXPECT_EQ(Get(folder / "copy.ini"), "new");
    // Only the three files: no temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
    EXPECT_FALSE(WriteFileAtomically(QString::fromStdString((folder / "missing" / "x").string()), "x"));
}

TEST(AtomicFile, ANameAsLongAsTheSystemTakesIsWrittenAndCopied)
{
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    // 251 characters plus ".bmp" give 255 bytes, the usual Linux limit for a single name.
    const std::string longest = std::string(251, 'p') + ".bmp";
    ASSERT_TRUE(WriteFileAtomically(Q(folder / longest), "picture"));
    ASSERT_TRUE(CopyFileAtomically(Q(folder / longest), Q(folder / (std::string(251, 'q') + ".bmp"))));
    EXPECT_EQ(Snapshot(folder), (std::map<std::string, std::string> { { longest, "picture" },
                                    { std::string(251, 'q') + ".bmp", "picture" } }));
}

// Only what a write of ours leaves counts as its leftover: an operator's file that merely begins
// the same way is no temporary file.
TEST(AtomicFile, OnlyTheWritersOwnNamesAreLeftovers)
{
    // A write killed midway (the size limit ends it as a signal) leaves its temporary file.
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With a file size limit of 10 bytes, writing 100 bytes makes the kernel raise SIGXFSZ,
        // whose default action ends the child before _exit(0), hence the signal check below.
        const rlimit small { 10, 10 };
        setrlimit(RLIMIT_FSIZE, &small);
        WriteFileAtomically(Q(folder / "target.ini"), QByteArray(100, 'x'));
        // _exit keeps the forked copy from running exit handlers and the test framework's
        // teardown.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    // Only one entry remains because the target was never put in place; that entry must be the
    // writer's temporary file.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const QString left = Q(fs::directory_iterator(folder)->path().filename());
    EXPECT_TRUE(IsTemporaryFileName(left)) << left.toStdString();

    // In the accepted form, the prefix starts the name in exactly this case and is followed by two
    // decimal numbers joined by one '-'. The numbers have no sign, space or leading zero, and the
    // second accepts 4294967295 but not 4294967296.
    const struct
    {
        const char* name;
        bool leftover;
    } cases[] = {
        { ".dravix-tmp-99999-0", true },
        { ".dravix-tmp-4194304-4294967295", true },
        { ".dravix-tmp-notes.txt", false },
        { ".dravix-tmp-logo.bmp", false },
        { ".dravix-tmp-12-3.bmp", false },
        { ".dravix-tmp-", false },
        { ".dravix-tmp-12", false },
        { ".dravix-tmp-12-", false },
        { ".dravix-tmp--3", false },
        { ".dravix-tmp-12-3-4", false },
        { ".dravix-tmp-012-3", false },
        { ".dravix-tmp-+12-3", false },
        { ".dravix-tmp-12- 3", false },
        { ".dravix-tmp-12-4294967296", false },
        { ".DRAVIX-TMP-12-3", false },
        { "x.dravix-tmp-12-3", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTemporaryFileName(QString::fromUtf8(c.name)), c.leftover) << c.name;
}

} // namespace
