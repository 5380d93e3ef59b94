#include "ExfatVolume.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "ListedFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Kind = FileSystem::EntryKind;

// The listing answers from what it found, kept current by what its holder says changed; a folder
// it could not list is looked at entry by entry, and says why it could not.
TEST(ListedFolder, AnswersFromTheListingKeptCurrentByItsHolder)
{
    QTemporaryDir temporary;
    const QString folder = temporary.path();
    Lay(folder.toStdString(), { { "file", "x" }, { "sub", "<folder>" } });
    ASSERT_TRUE(QFile::link(folder + "/file", folder + "/link"));

    ListedFolder listed(folder);
    ASSERT_TRUE(listed.IsListed());
    EXPECT_EQ(listed.Error(), 0);
    QStringList names = listed.Names();
    names.sort();
    EXPECT_EQ(names, QStringList({ "file", "link", "sub" }));
    EXPECT_EQ(listed.Kind("file"), Kind::File);
    EXPECT_EQ(listed.Kind("sub"), Kind::Folder);
    EXPECT_EQ(listed.Kind("link"), Kind::Link);
    // What came after the listing is not in it until its holder says so.
    Put((folder + "/later").toStdString(), "y");
    EXPECT_FALSE(listed.Holds("later"));
    listed.Added("later");
    listed.Removed("file");
    EXPECT_EQ(listed.Kind("later"), Kind::File);
    EXPECT_FALSE(listed.Holds("file"));

    const ListedFolder unlisted(folder + "/file");
    EXPECT_FALSE(unlisted.IsListed());
    EXPECT_EQ(unlisted.Error(), ENOTDIR);
    EXPECT_TRUE(unlisted.Names().isEmpty());
    EXPECT_EQ(ListedFolder(folder + "/missing").Error(), ENOENT);
}

TEST(ListedFolder, SpellsANameAsTheListingShowsTheEntryItReaches)
{
    const struct
    {
        const char* name;
        const char* spelled;
    } cases[] = {
        { "1.vrx", "1.vrx" },
        { "1.VRX", "" }, // on a drive that keeps case apart, another spelling reaches nothing
        { "missing", "" },
    };
    QTemporaryDir temporary;
    Lay(temporary.path().toStdString(), { { "1.vrx", "m" } });
    const ListedFolder listed(temporary.path());
    for (const auto& c : cases)
        EXPECT_EQ(listed.ListedSpelling(c.name), QString::fromLatin1(c.spelled)) << c.name;
}

// On a drive that ignores case every spelling reaches the file, listed under the one it was made with.
TEST(ListedFolder, SpellsANameOnADriveThatIgnoresCaseAsTheDriveListsIt)
{
    const ExfatVolume volume;
    if (!volume.Unavailable().empty()) GTEST_SKIP() << volume.Unavailable();
    const auto folder = volume.Root() / "MSG1" / "100";
    Lay(folder, { { "1.vrx", "m" }, { "Logo.BMP", "p" } });
    const ListedFolder listed(Q(folder));
    EXPECT_EQ(listed.ListedSpelling("1.VRX"), "1.vrx");
    EXPECT_EQ(listed.ListedSpelling("logo.bmp"), "Logo.BMP");
    EXPECT_EQ(listed.ListedSpelling("1.vrx"), "1.vrx");
    EXPECT_EQ(listed.ListedSpelling("1.bin"), QString());
}

} // namespace
