#include "SaveCleanUp.h"

#include "FileSystem.h"
#include "FolderCommit.h"
#include "MessageFolder.h"

bool RemoveSavedFiles(const QString& folder, FolderCommit& commit)
{
    const auto names = FileSystem::ListFolder(folder);
    if (!names) return false;
    for (const QString& name : *names)
        if (IsSavedFileName(name)
            && FileSystem::KindOf(FileSystem::PathInFolder(folder, name)) == FileSystem::EntryKind::File)
            commit.Remove(name);
    return true;
}
