/*
 * Runs one save through the same steps in order: hold the folder, begin a commit, write the files
 * into its staging folder, clean up, then commit.
 */
#include "StagedSave.h"

#include "FolderFiles.h"
#include "HeldFolder.h"
#include "ListedFolder.h"
#include "MessageFolder.h"
#include "SaveCleanUp.h"

FolderCommit::Result StagedSave(const std::filesystem::path& folder, const std::map<std::string, std::string>& files)
{
    const HeldFolder held(Q(folder) + u'/', MessageFileName());
    if (held.GetState() != HeldFolder::State::Ready) return FolderCommit::Result::Unchanged;
    FolderCommit commit(held, MessageFileName());
    if (!commit.Begin()) return FolderCommit::Result::Unchanged;
    for (const auto& [name, bytes] : files)
        Put(std::filesystem::path(commit.StagingFolder().toStdString()) / name, bytes);
    const ListedFolder present(held.Path());
    // One listing serves both the clean-up and the commit, so both see the same view of the
    // folder.
    if (!RemoveSavedFiles(present, commit)) return FolderCommit::Result::Unchanged;
    return commit.Commit(present);
}
