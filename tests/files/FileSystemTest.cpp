#include "AtomicFile.h"
#include "ExfatVolume.h"
#include "FileSystem.h"
#include "FolderFiles.h"
#include "Pipes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

TEST(FileSystem, ReadsAFileWithinItsLimitAndNeverAFolder)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("six"));
    ASSERT_TRUE(FileSystem::WriteFile(file, "abcdef"));
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing"));

    EXPECT_EQ(FileSystem::ReadFile(file, 6), std::optional<std::string>("abcdef"));
    EXPECT_EQ(FileSystem::ReadFile(file, 5), std::nullopt);
    EXPECT_EQ(FileSystem::ReadFileStart(file, 4), std::optional<std::string>("abcd"));
    EXPECT_EQ(FileSystem::ReadFileStart(file, 100), std::optional<std::string>("abcdef"));
    EXPECT_EQ(FileSystem::ReadError(file), std::nullopt);

    for (const QString& unreadable : { folder.path(), missing }) {
        SCOPED_TRACE(unreadable.toStdString());
        EXPECT_EQ(FileSystem::ReadFile(unreadable, 100), std::nullopt);
        EXPECT_EQ(FileSystem::ReadFileStart(unreadable, 100), std::nullopt);
        ASSERT_TRUE(FileSystem::ReadError(unreadable));
        EXPECT_FALSE(FileSystem::ReadError(unreadable)->isEmpty());
    }
}

// Every read takes regular files only: a pipe, reached directly or through a link, is refused at
// once as a file that cannot be opened, and so is a device.
TEST(FileSystem, EveryReadRefusesAPipeAtOnce)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy"));
    ExpectEachRefusesAPipeAtOnce(folder.path(),
        {
            { "ReadFile", [](const QString& path) { return !FileSystem::ReadFile(path, 100); } },
            { "ReadFileStart", [](const QString& path) { return !FileSystem::ReadFileStart(path, 100); } },
            { "ReadStampedFile", [](const QString& path) { return !FileSystem::ReadStampedFile(path, 100); } },
            { "ReadError",
                [](const QString& path) {
                    const auto error = FileSystem::ReadError(path);
                    return error && !error->isEmpty();
                } },
            { "CopyFileAtomically", [&copy](const QString& path) { return !CopyFileAtomically(path, copy); } },
        });
    EXPECT_FALSE(QFile::exists(copy));
}

// A name goes from the disk and back byte for byte, whatever it holds: UTF-8 reads as its
// characters, and every byte that is no part of UTF-8 is carried alone.
TEST(FileSystem, NamesKeepTheirBytes)
{
    const struct
    {
        std::string bytes;
        QString readsAs; // empty: not checked, only the way back
    } names[] = {
        { "plain.bmp", QStringLiteral("plain.bmp") },
        { "\xe6\xa0\x87\xe5\xbf\x97.bmp", QStringLiteral("标志.bmp") },
        { "\xf0\x9f\x98\x80", QStringLiteral("😀") },
        { "\xb1\xea\xd6\xbe.bmp", {} }, // GBK, as archives made on Windows unpack
        { "old\xff.bin", {} },
        { "\xc0\xaf", {} }, // an overlong '/'
        { "\xed\xa0\x80", {} }, // a surrogate in UTF-8 form
        { "\xe6\xa0", {} }, // cut short
        { "\xf4\x90\x80\x80", {} }, // past the last character
    };
    QTemporaryDir folder;
    for (const auto& name : names) {
        SCOPED_TRACE(name.bytes);
        const QString read = FileSystem::NameFromNative(name.bytes);
        if (!name.readsAs.isEmpty()) {
            EXPECT_EQ(read, name.readsAs);
        }
        EXPECT_EQ(FileSystem::NativeName(read), name.bytes);

        // Listed, read, renamed and removed by the name the listing gives.
        const std::string path = folder.path().toStdString() + '/' + name.bytes;
        ASSERT_TRUE(FileSystem::WriteFile(FileSystem::NameFromNative(path), "content"));
        const auto listed = FileSystem::ListFolder(folder.path());
        ASSERT_TRUE(listed);
        ASSERT_EQ(*listed, QStringList { read });
        const QString found = folder.path() + u'/' + listed->front();
        EXPECT_EQ(FileSystem::ReadFile(found, 100), std::optional<std::string>("content"));
        const QString renamed = found + QStringLiteral(".old");
        EXPECT_TRUE(FileSystem::Rename(found, renamed));
        EXPECT_TRUE(FileSystem::RemoveFile(renamed));
        EXPECT_TRUE(FileSystem::ListFolder(folder.path())->isEmpty());
    }
}

// A listing says what each entry is without following a link, as KindOf does for one entry.
TEST(FileSystem, AListingGivesEachEntryItsOwnKind)
{
    QTemporaryDir temporary;
    const QString folder = temporary.path() + u'/';
    ASSERT_TRUE(FileSystem::WriteFile(folder + "file", "x"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(folder + "folder", folder + "link to a folder"));
    ASSERT_TRUE(QFile::link(folder + "missing", folder + "link to nothing"));
    ASSERT_EQ(::mkfifo(FileSystem::NativeName(folder + "pipe").c_str(), 0600), 0);

    const auto entries = FileSystem::ListFolderEntries(folder);
    ASSERT_TRUE(entries);
    std::map<QString, FileSystem::EntryKind> kinds;
    for (const FileSystem::FolderEntry& entry : *entries) {
        kinds[entry.name] = entry.kind;
        EXPECT_EQ(entry.kind, FileSystem::KindOf(folder + entry.name)) << entry.name.toStdString();
    }
    using Kind = FileSystem::EntryKind;
    EXPECT_EQ(kinds,
        (std::map<QString, Kind> { { "file", Kind::File }, { "folder", Kind::Folder }, { "link to a folder", Kind::Link },
            { "link to nothing", Kind::Link }, { "pipe", Kind::Other } }));
    EXPECT_FALSE(FileSystem::ListFolderEntries(folder + "missing"));
    EXPECT_EQ(FileSystem::LastError(), ENOENT);
}

// Each failed write, creation, rename, listing or removal leaves its own reason, in the system's
// words, for the message that reports it; a call that fails first keeps it through the clean-up
// after it.
// Each part as its folder lists it: on a drive that ignores case whichever spelling is given; on
// one that keeps case two spellings are two entries, each its own. A link at the end is spelt, not
// followed, and a part that reaches nothing spells no path; the last error stays as it was.
TEST(FileSystem, AListedPathSpellsEachPartAsItsFolderListsIt)
{
    namespace fs = std::filesystem;
    QTemporaryDir caseKeeping;
    const fs::path keeping(caseKeeping.path().toStdString());
    Put(keeping / "msg" / "1.VRX", "lower");
    Put(keeping / "MSG" / "1.VRX", "upper");
    fs::create_directory_symlink(keeping / "msg", keeping / "Link");
    const ExfatVolume volume;
    const fs::path drive = volume.Root();
    const bool driveThere = volume.Unavailable().empty();
    if (driveThere) Put(drive / "MSG1" / "Label7" / "1.VRX", "slot");
    const struct
    {
        bool onDrive;
        fs::path given;
        fs::path listed;
    } cases[] = {
        { false, keeping / "msg" / "1.VRX", keeping / "msg" / "1.VRX" },
        { false, keeping / "MSG" / "1.VRX", keeping / "MSG" / "1.VRX" },
        { false, keeping / "Link", keeping / "Link" },
        { false, keeping / "Msg", {} },
        { true, drive / "msg1" / "LABEL7" / "1.vrx", drive / "MSG1" / "Label7" / "1.VRX" },
        { true, drive / "MSG1" / "label7", drive / "MSG1" / "Label7" },
        { true, drive / "MSG1" / "Label7", drive / "MSG1" / "Label7" },
        { true, drive / "msg2", {} },
    };
    FileSystem::SetLastError(EIO);
    for (const auto& c : cases) {
        if (c.onDrive && !driveThere) continue;
        SCOPED_TRACE(c.given.string());
        EXPECT_EQ(FileSystem::ListedPath(Q(c.given)), c.listed.empty() ? QString() : Q(c.listed));
    }
    EXPECT_EQ(FileSystem::LastError(), EIO);
    FileSystem::SetLastError(0);
    if (!driveThere) GTEST_SKIP() << volume.Unavailable();
}

TEST(FileSystem, AFailedWriteLeavesItsReason)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("file"));
    ASSERT_TRUE(FileSystem::WriteFile(file, "x"));
    const QString missing = folder.filePath(QStringLiteral("missing/file"));

    const struct
    {
        const char* what;
        std::function<bool()> call;
        int reason;
    } cases[] = {
        { "write into a missing folder", [&] { return FileSystem::WriteFile(missing, "x"); }, ENOENT },
        { "write onto a full device", [&] { return FileSystem::WriteFile(QStringLiteral("/dev/full"), "x"); }, ENOSPC },
        { "atomic write into a missing folder", [&] { return WriteFileAtomically(missing, "x"); }, ENOENT },
        { "folder where a file stands", [&] { return FileSystem::CreateFolder(file); }, EEXIST },
        { "folder inside a file", [&] { return FileSystem::CreateFolder(file + QStringLiteral("/sub")); }, ENOTDIR },
        { "rename over a folder", [&] { return FileSystem::Rename(file, folder.path()); }, EISDIR },
        { "rename of a missing file", [&] { return FileSystem::Rename(missing, file); }, ENOENT },
        { "flush of a missing folder", [&] { return FileSystem::FlushFolder(missing); }, ENOENT },
        { "listing of a missing folder", [&] { return FileSystem::ListFolder(missing).has_value(); }, ENOENT },
        { "removal of a folder that is not empty", [&] { return FileSystem::RemoveEmptyFolder(folder.path()); },
            ENOTEMPTY },
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        FileSystem::SetLastError(0);
        EXPECT_FALSE(failure.call());
        EXPECT_EQ(FileSystem::LastError(), failure.reason);
        EXPECT_EQ(FileSystem::LastErrorText(), QString::fromLocal8Bit(std::strerror(failure.reason)));
    }
    // A removal that fails while cleaning up after another failure keeps that one's reason.
    FileSystem::SetLastError(EROFS);
    EXPECT_FALSE(FileSystem::RemoveEmptyFolder(folder.path()));
    EXPECT_EQ(FileSystem::LastError(), EROFS);
    FileSystem::SetLastError(0);
    EXPECT_TRUE(FileSystem::LastErrorText().isEmpty());
}

} // namespace
