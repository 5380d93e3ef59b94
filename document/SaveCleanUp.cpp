#include "SaveCleanUp.h"

#include "FileSystem.h"
#include "FolderCommit.h"
#include "ListedFolder.h"
#include "MessageFolder.h"

namespace {

// A message file of another name ("Label7.VRX" beside "1.VRX") is another message: the save
// replaces only its own, in whatever spelling the folder holds it.
bool IsReplacedBySave(const QString& name)
{
    return IsSavedFileName(name)
        && (!IsMessageFileName(name) || name.compare(MessageFileName(), Qt::CaseInsensitive) == 0);
}

} // namespace

bool RemoveSavedFiles(const ListedFolder& folder, FolderCommit& commit)
{
    if (!folder.IsListed()) return false;
    for (const QString& name : folder.Names())
        if (IsReplacedBySave(name) && folder.Kind(name) == FileSystem::EntryKind::File) commit.Remove(name);
    return true;
}
