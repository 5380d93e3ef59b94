#include "SaveCleanUp.h"

#include "CommitStaging.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "MessageFolder.h"

namespace {

// below: the path of the folder being cleaned relative to the message folder, ending with '/'
// or empty at its top.
bool CollectNonBitmapFiles(const QString& folder, const QString& below, const QStringList& keep, FolderCommit& commit)
{
    const auto names = FileSystem::ListFolder(folder + below);
    if (!names) return false;
    for (const QString& name : *names) {
        if (below.isEmpty() && (name == CommitStaging::Name() || keep.contains(name))) continue;
        if (name.toLower().contains(u".bmp")) continue;
        const QString path = folder + below + name;
        if (FolderHasEntries(path)) {
            if (!CollectNonBitmapFiles(folder, below + name + u'/', {}, commit)) return false;
            continue;
        }
        if (FileSystem::IsFileOrLink(path)) commit.Remove(below + name);
    }
    return true;
}

} // namespace

bool RemoveNonBitmapFiles(const QString& folder, const QStringList& keep, FolderCommit& commit)
{
    return CollectNonBitmapFiles(folder, QString(), keep, commit);
}
