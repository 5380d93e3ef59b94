/*
 * Checks WriteFileAtomically and CopyFileAtomically on real files in a temporary folder. The first
 * test writes through a symbolic link. It expects the link to remain a link, the target to hold
 * the new text with its owner-only permissions, the copy to match, and no extra file beside them.
 * A write into a missing folder must fail. The second test uses names of the greatest length.
 */
#include "AtomicFile.h"
#include "FolderFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, ReplacesThroughALinkAndKeepsThePermissions)
{
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    std::ofstream(folder / "target.ini") << "old";
    fs::permissions(folder / "target.ini", fs::perms::owner_read | fs::perms::owner_write);
    // A relative link, resolved against the folder that holds it.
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
    // 251 + 4 = 255 characters, the per-name limit of common file systems.
    const std::string longest = std::string(251, 'p') + ".bmp";
    ASSERT_TRUE(WriteFileAtomically(Q(folder / longest), "picture"));
    ASSERT_TRUE(CopyFileAtomically(Q(folder / longest), Q(folder / (std::string(251, 'q') + ".bmp"))));
    EXPECT_EQ(Snapshot(folder), (std::map<std::string, std::string> { { longest, "picture" },
                                    { std::string(251, 'q') + ".bmp", "picture" } }));
}

} // namespace
