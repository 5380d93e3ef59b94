#pragma once

#include "ListedFolder.h"

#include <QSet>
#include <QString>

#include <optional>

// A message is saved as a message folder holding "1.VRX", "1.bin", the digit strips and the copies
// of its bitmaps. A save replaces the files of that kind there, so it must only ever act on a
// folder that is the message's own. Folder paths here end with '/'.

// The folder part of a path, up to and including its last '/'.
QString FolderOf(const QString& path);

// The name a save gives the message file, and a copy gives it in its destination.
const QString& MessageFileName();
// The name of the printer file a save writes beside the message file.
const QString& PrinterFileName();
// The extension that makes a name a message file's, in any case.
inline constexpr QStringView kMessageFileExtension = u".VRX";
// True for the name of a message file: it ends in ".VRX", in any case.
bool IsMessageFileName(const QString& name);
// The printer file named after a message file (Label7.bin beside Label7.VRX); messageFile must
// be a message file's name.
QString PrinterFileOf(const QString& messageFile);
// The name of the folder's message file, found the same way wherever one is looked for: of the
// regular files directly in the folder, "1.VRX" (in that case, else in any other), else the first
// by name whose name ends in ".VRX" in any case. Empty when the folder holds none or cannot be read.
QString MessageFileIn(const QString& folder);
// The same, of the folder as listed.
QString MessageFileIn(const ListedFolder& folder);

// The message folder named by a file chosen in the save dialog: its last path element without a
// ".VRX" extension in any case, beside it. Nothing when that yields no folder of the message's
// own: an empty name, "." or "..", a link or a file standing there, a drive's root, or an existing
// folder that is neither empty nor a message folder.
std::optional<QString> MessageFolderFor(const QString& chosenPath);

// A real folder (no link), not a drive's root, whose message file is a "1.VRX" (in any case), with
// or without the "1.bin" a save writes beside it.
bool IsMessageFolder(const QString& folder);

// True when the path is the "1.VRX" of a message folder: a Save writes there, in place.
bool IsMessageFolderFile(const QString& path);

// True for the name of a file of the kinds a save writes into the message folder, in any case: a
// message file (".VRX"), "1.bin" or a digit strip "v<n>.bin". Only such files are removed without
// asking when a save replaces a message.
bool IsSavedFileName(const QString& name);

// True for a file that belongs to the message of a message folder whose message file is named
// messageFile: a file of the kinds a save writes, its printer file named after it (Label7.bin
// beside Label7.VRX) or the file of a picture the message names (pictures: those files' names).
// Any other bitmap is someone else's, however it is named.
bool BelongsToMessage(const QString& name, const QString& messageFile, const QSet<QString>& pictures);

// True for a real folder (no link) with at least one entry.
bool FolderHasEntries(const QString& path);
