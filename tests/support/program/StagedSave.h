#pragma once

#include "CommitStaging.h"
#include "FolderCommit.h"
#include "HookGuard.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

// One save of the files (name to bytes) into the folder as the document's Save runs it: the folder
// held and put right, the files staged, the clean-up, the commit. Unchanged when the folder cannot
// be held or the files cannot be staged.
FolderCommit::Result StagedSave(const std::filesystem::path& folder, const std::map<std::string, std::string>& files);
