#include "FileSystem.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
