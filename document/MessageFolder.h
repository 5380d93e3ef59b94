#pragma once

#include <QString>

#include <optional>

// A message is saved as a message folder holding "1.VRX", "1.bin", the digit strips and the copies
// of its bitmaps. A save cleans that folder, so it must only ever act on a folder that is the
// message's own. Folder paths here end with '/'.

// The name a save gives the message file, and under which a copy puts it on a drive.
const QString& MessageFileName();

// The folder part of a path, up to and including its last '/'.
QString FolderOf(const QString& path);

// The message folder named by a file chosen in the save dialog: its last path element without a
// ".VRX" extension in any case, beside it. Nothing when that yields no folder of the message's
// own: an empty name, "." or "..", a link or a file standing there, a drive's root, or an existing
// folder that is neither empty nor a message folder.
std::optional<QString> MessageFolderFor(const QString& chosenPath);

// A real folder (no link), not a drive's root, holding the "1.VRX" and "1.bin" of a saved message.
bool IsMessageFolder(const QString& folder);

// True when the path is the "1.VRX" of a message folder.
bool IsMessageFolderFile(const QString& path);

// True for the name of a file that a save writes into the message folder, in any case: "1.VRX",
// "1.bin" or a digit strip "v<n>.bin".
bool IsSavedFileName(const QString& name);

// True for a real folder (no link) with at least one entry.
bool FolderHasEntries(const QString& path);
