#pragma once

#include "CommitStaging.h"
#include "FolderCommit.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

// The commit steps go to the hook while this lives; the default comes back however the test ends.
class CommitStepGuard
{
public:
    explicit CommitStepGuard(std::function<void(CommitStep)> hook);
    ~CommitStepGuard();
    CommitStepGuard(const CommitStepGuard&) = delete;
    CommitStepGuard& operator=(const CommitStepGuard&) = delete;
};

// One save of the files (name to bytes) into the folder as the document's Save runs it: the folder
// held and put right, the files staged, the clean-up, the commit. Unchanged when the folder cannot
// be held or the files cannot be staged.
FolderCommit::Result StagedSave(const std::filesystem::path& folder, const std::map<std::string, std::string>& files);
