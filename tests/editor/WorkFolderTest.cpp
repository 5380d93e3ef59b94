/*
 * Checks how the editor chooses and enters its working folder. StartFolder returns the given
 * folder, ending in a separator, only when a file can be written there; otherwise it returns the
 * home folder in the same form. FromPicked drops one trailing separator but leaves the root alone.
 * Enter makes a folder the process's current one and returns it, or returns nullopt and leaves the
 * current folder unchanged.
 */
#include "WorkFolder.h"

#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WorkFolder, StartsInTheProgramFolderOnlyWhenASaveCanSucceedThere)
{
    QTemporaryDir folder;
    // The separator is added because StartFolder hands back folders in that form, as the
    // comparisons with the home folder show.
    const QString writable = folder.path() + u'/';
    EXPECT_EQ(WorkFolder::StartFolder(writable), writable);
    // A file where the folder should be stands for a folder nothing can be written into.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString home = QDir::homePath() + u'/';
    EXPECT_EQ(WorkFolder::StartFolder(blocked + u'/'), home);
    // A folder that does not exist and an empty path fall back to home just as an unwritable one
    // does.
    EXPECT_EQ(WorkFolder::StartFolder(folder.filePath(QStringLiteral("missing/"))), home);
    EXPECT_EQ(WorkFolder::StartFolder(QString()), home);
}

TEST(WorkFolder, PickedFolderLosesItsTrailingSeparatorButTheRootStays)
{
    EXPECT_EQ(WorkFolder::FromPicked(QStringLiteral("/home/op/messages/")), QStringLiteral("/home/op/messages"));
    EXPECT_EQ(WorkFolder::FromPicked(QStringLiteral("/home/op/messages")), QStringLiteral("/home/op/messages"));
    EXPECT_EQ(WorkFolder::FromPicked(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(WorkFolder, EnteringMakesTheFolderCurrentAndRefusesAFolderThatCannotBeEntered)
{
    // The current folder belongs to the whole process, so it is restored at the end; otherwise
    // later tests would run inside a removed temporary folder.
    const QString before = FileSystem::CurrentFolder();
    QTemporaryDir folder;
    EXPECT_EQ(WorkFolder::Enter(folder.path()), folder.path());
    EXPECT_EQ(QDir(FileSystem::CurrentFolder()).canonicalPath(), QDir(folder.path()).canonicalPath());
    // A refused Enter must not move the current folder, which the next check confirms still points
    // at the temporary one.
    EXPECT_EQ(WorkFolder::Enter(folder.filePath(QStringLiteral("missing"))), std::nullopt);
    EXPECT_EQ(QDir(FileSystem::CurrentFolder()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(WorkFolder::Enter(QString()), std::nullopt);
    ASSERT_TRUE(FileSystem::SetCurrentFolder(before));
}
