#include "StagedSave.h"

#include "FolderFiles.h"
#include "MessageFolder.h"
#include "HeldFolder.h"
#include "SaveCleanUp.h"

FolderCommit::Result StagedSave(const std::filesystem::path& folder, const std::map<std::string, std::string>& files)
{
    const HeldFolder held(Q(folder) + u'/', MessageFileName());
    if (held.GetState() != HeldFolder::State::Ready) return FolderCommit::Result::Unchanged;
    FolderCommit commit(held, MessageFileName());
    if (!commit.Begin()) return FolderCommit::Result::Unchanged;
    for (const auto& [name, bytes] : files)
        Put(std::filesystem::path(commit.StagingFolder().toStdString()) / name, bytes);
    if (!RemoveSavedFiles(held.Path(), commit)) return FolderCommit::Result::Unchanged;
    return commit.Commit();
}
