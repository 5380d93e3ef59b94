#pragma once

#include <QString>

class FolderCommit;

// The clean-up before a save: the regular files directly in the message folder whose names are of
// the kinds a save writes ("1.VRX" in any case, "1.bin", a digit strip) go with the commit. Nothing
// else goes: no message file of another name, no picture, no other file, nothing in a sub-folder, no
// link. False when the folder cannot be read.
bool RemoveSavedFiles(const QString& folder, FolderCommit& commit);
