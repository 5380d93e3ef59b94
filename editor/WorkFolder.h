#pragma once

#include <QString>

#include <optional>

// The work folder holds the message folders and is the process's current folder.
namespace WorkFolder {

// The folder to start in: the program's folder when a message can be saved there, else the
// user's home folder (an installed program's folder is not writable). Ends with '/'.
QString StartFolder(const QString& programFolder);

// A picked folder as the work folder: without a trailing '/', except the root, which stays "/".
QString FromPicked(const QString& picked);

// Makes the folder the current folder; the folder on success, nothing when it cannot be entered.
std::optional<QString> Enter(const QString& folder);

} // namespace WorkFolder
