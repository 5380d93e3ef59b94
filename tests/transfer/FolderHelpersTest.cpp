/*
 * Tests three static helpers of CFileManageDlg against the work and drive folders of
 * FileTransferTest. FolderExists holds only for a real folder. EmptyFolder deletes files and links
 * but keeps sub-folders and what links point to. CopyOneFile overwrites an existing copy, but
 * refuses a missing source or a file copied onto itself through a link.
 */
#include "FileTransferFixture.h"

#include <QFile>

namespace {

TEST_F(FileTransferTest, FolderExistsOnlyForAFolder)
{
    // A link to a folder must not count as a folder.
    ASSERT_TRUE(QFile::link(work + "/alpha", work + "/link to alpha"));
    const struct
    {
        QString path;
        bool folder;
    } cases[] = {
        { work + "/alpha", true },
        { work + "/alpha/", true },
        { work + "/notes.txt", false },
        { work + "/missing", false },
        { work + "/link to alpha", false },
        { QString(), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileManageDlg::FolderExists(c.path), c.folder) << c.path.toStdString();
}

TEST_F(FileTransferTest, EmptyFolderDeletesTheFilesInTheFolderAndKeepsItsSubFolders)
{
    const QString folder = drive + "/MSG1/101";
    ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
    WriteTextFile(folder + "/.hidden", "hidden");
    WriteTextFile(folder + "/sub/inner.txt", "inner");
    // The link is deleted as a file, but its target in alpha must stay, as the check of alpha's
    // entries shows.
    ASSERT_TRUE(QFile::link(work + "/alpha/1.VRX", folder + "/link.VRX"));
    EXPECT_TRUE(CFileManageDlg::EmptyFolder(folder));
    EXPECT_EQ(Entries(folder), QStringList({ "sub" }));
    EXPECT_EQ(Entries(folder + "/sub"), QStringList({ "inner.txt" }));
    EXPECT_EQ(Entries(work + "/alpha"), QStringList({ "1.VRX" }));
    // A folder that does not exist cannot be emptied.
    EXPECT_FALSE(CFileManageDlg::EmptyFolder(drive + "/MSG1/missing"));
}

TEST_F(FileTransferTest, CopyOneFileCopiesOverAFileAndLeavesItWhenTheCopyCannotBeMade)
{
    const QString copy = drive + "/copy.VRX";
    EXPECT_TRUE(CFileManageDlg::CopyOneFile(work + "/alpha/1.VRX", copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/alpha/1.VRX"));
    EXPECT_TRUE(CFileManageDlg::CopyOneFile(work + "/beta/Beta.VRX", copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/beta/Beta.VRX"));
    // A missing source, and a file onto itself under another name.
    ASSERT_TRUE(QFile::link(copy, drive + "/same.VRX"));
    // A failed copy must leave the earlier copy's bytes in place, as the last check shows.
    EXPECT_FALSE(CFileManageDlg::CopyOneFile(work + "/missing.VRX", copy));
    // same.VRX links to copy, so this would copy a file onto itself.
    EXPECT_FALSE(CFileManageDlg::CopyOneFile(drive + "/same.VRX", copy));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(work + "/beta/Beta.VRX"));
}

} // namespace
