/*
 * Checks the recent-file list two ways: Add with Files giving the result, and a round trip through
 * a profile file by WriteList and ReadList, with ProfileFile reading and changing the stored keys
 * in between.
 */
#include "CRecentFileList.h"
#include "ProfileFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// With room for 4, adding five names keeps the newest four and drops "/a". Adding "/a" again moves
// it to the front rather than storing it twice, and an empty name is not added.
TEST(RecentFileList, NewestFirstWithoutRepeatsAndNoMoreThanItsSize)
{
    const struct {
        QStringList added;
        QStringList expected;
    } cases[] = {
        { { "/a", "/b" }, { "/b", "/a" } },
        { { "/a", "/b", "/a" }, { "/a", "/b" } },
        { { "/a", "/b", "/c", "/d", "/e" }, { "/e", "/d", "/c", "/b" } },
        { { "/a", "" }, { "/a" } },
    };
    for (const auto& c : cases) {
        CRecentFileList list(QStringLiteral("Recent File List"), 4);
        for (const QString& file : c.added)
            list.Add(file);
        EXPECT_EQ(list.Files(), c.expected) << c.added.join(u' ').toStdString();
    }
}

TEST(RecentFileList, ReadsBackWhatItWroteAndSkipsEmptyOrRepeatedEntries)
{
    QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("app.ini"));
    CRecentFileList written(QStringLiteral("Recent File List"), 4);
    // The leading space in " b.VRX" must survive the write and the read, as the comparison after
    // ReadList shows.
    written.Add(QStringLiteral("/work/ b.VRX"));
    written.Add(QStringLiteral("/work/a.VRX"));
    ASSERT_TRUE(written.WriteList(profile));
    EXPECT_EQ(ProfileFile::ReadValue(profile, QStringLiteral("Recent File List"), QStringLiteral("File1")),
        QStringLiteral("/work/a.VRX"));

    CRecentFileList read(QStringLiteral("Recent File List"), 4);
    read.ReadList(profile);
    EXPECT_EQ(read.Files(), written.Files());

    // File1 and File2 hold the two names. A blank File3 and a File4 that repeats File1 must both
    // be skipped when the list is read back.
    ASSERT_TRUE(ProfileFile::WriteValue(profile, QStringLiteral("Recent File List"), QStringLiteral("File3"), QString()));
    ASSERT_TRUE(ProfileFile::WriteValue(profile, QStringLiteral("Recent File List"), QStringLiteral("File4"), QStringLiteral("/work/a.VRX")));
    read.ReadList(profile);
    EXPECT_EQ(read.Files(), written.Files());
    // A folder where the profile should be: the write fails and says so.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.ini")));
    EXPECT_FALSE(written.WriteList(folder.filePath(QStringLiteral("taken.ini"))));
}
