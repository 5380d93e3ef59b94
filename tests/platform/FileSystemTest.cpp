/*
 * Checks the file reading helpers against their size limits, against folders and missing paths,
 * and against paths that are not regular files. The second test runs each reader of a table over a
 * named pipe, a link to it and a device, wrapping every call in a time limit so that a reader that
 * blocks fails the test rather than hanging it.
 */
#include "AtomicFile.h"
#include "BmpFile.h"
#include "FileSystem.h"
#include "Pipes.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FileSystem, ReadsAFileWithinItsLimitAndNeverAFolder)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("six"));
    ASSERT_TRUE(FileSystem::WriteFile(file, "abcdef"));
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing"));

    // ReadFile returns all or nothing, six bytes passing a limit of 6 but not 5, while
    // ReadFileStart cuts to its limit and returns the whole file when it is shorter.
    EXPECT_EQ(FileSystem::ReadFile(file, 6), std::optional<std::string>("abcdef"));
    EXPECT_EQ(FileSystem::ReadFile(file, 5), std::nullopt);
    EXPECT_EQ(FileSystem::ReadFileStart(file, 4), std::optional<std::string>("abcd"));
    EXPECT_EQ(FileSystem::ReadFileStart(file, 100), std::optional<std::string>("abcdef"));
    EXPECT_EQ(FileSystem::ReadError(file), std::nullopt);

    // A folder and a missing path both fail every read, and ReadError then gives a nonempty
    // message.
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
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(MakePipe(pipe));
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString copy = folder.filePath(QStringLiteral("copy"));

    // Each entry is true when its reader refused the path; for ReadError that means it returned a
    // message.
    const struct
    {
        const char* read;
        std::function<bool(const QString&)> refuses;
    } reads[] = {
        { "ReadFile", [](const QString& path) { return !FileSystem::ReadFile(path, 100); } },
        { "ReadFileStart", [](const QString& path) { return !FileSystem::ReadFileStart(path, 100); } },
        { "ReadStampedFile", [](const QString& path) { return !FileSystem::ReadStampedFile(path, 100); } },
        { "ReadError",
            [](const QString& path) {
                const auto error = FileSystem::ReadError(path);
                return error && !error->isEmpty();
            } },
        { "CopyFileAtomically", [&copy](const QString& path) { return !CopyFileAtomically(path, copy); } },
        { "LoadBmpFile", [](const QString& path) { return !LoadBmpFile(path); } },
        { "ProfileFile::ReadValue",
            [](const QString& path) { return !ProfileFile::ReadValue(path, QStringLiteral("s"), QStringLiteral("k")); } },
    };
    for (const QString& path : { pipe, link, QStringLiteral("/dev/zero") }) {
        for (const auto& read : reads) {
            SCOPED_TRACE(path.toStdString() + ": " + read.read);
            bool refused = false;
            // Opening a pipe with no writer can block and /dev/zero has no end, so a reader that
            // tried either would not return in time.
            ASSERT_TRUE(ReturnsInTime([&] { refused = read.refuses(path); }));
            EXPECT_TRUE(refused);
        }
    }
    // The refused copies must leave no target file behind.
    EXPECT_FALSE(QFile::exists(copy));
}

} // namespace
