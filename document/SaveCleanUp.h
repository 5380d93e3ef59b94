#pragma once

#include <QString>
#include <QStringList>

class FolderCommit;

// The clean-up before a save: every file below the message folder whose name holds no ".bmp" in
// any case goes with the commit, except the files named in keep (the copies of the message's own
// images) at its top. Sub-folders are cleaned the same way and kept; links are removed as links
// and never followed; the staging folder is left to the commit. False when a folder cannot be read.
bool RemoveNonBitmapFiles(const QString& folder, const QStringList& keep, FolderCommit& commit);
