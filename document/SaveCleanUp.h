#pragma once

class FolderCommit;
class ListedFolder;

// The clean-up before a save: the regular files directly in the message folder whose names are of
// the kinds a save writes ("1.VRX" in any case, "1.bin", a digit strip) go with the commit. Nothing
// else goes: no message file of another name, no picture, no other file, nothing in a sub-folder, no
// link. The folder as listed while it is held; false when it could not be listed.
bool RemoveSavedFiles(const ListedFolder& folder, FolderCommit& commit);
