#pragma once

#include "FolderCommit.h"
#include "HeldFolder.h"

#include <QString>

// What the operator is told when a save, copy or open of a message folder does not go through:
// what the folder holds now and what the next open of it will do. One text for each outcome,
// shared by the document's save and open and the transfer's copy.

// A folder's path as every message shows it: without a trailing '/'.
QString ShownFolder(const QString& folder);

// What was being done to the folder.
enum class FolderWork { Save, Copy, Open };

struct FolderNotice
{
    QString text;
    // MB_ICONWARNING or MB_ICONERROR.
    unsigned icon = 0;
};

// Why the folder could not be held for the work (state: anything but Ready); for Failed,
// Unfinished and the Uncompleted states the file layer's last error says why. For Link, folder is
// the link found.
FolderNotice NotReadyNotice(HeldFolder::State state, const QString& folder, FolderWork work);
// What a save or copy into the folder that was not Done left; the file layer's last error says why.
FolderNotice CommitNotice(FolderCommit::Result result, const QString& folder, FolderWork work);
// What a copy into a folder made for it left when the folder came in but the drive could not be
// made sure of it; the file layer's last error says why.
FolderNotice NewFolderNotice(const QString& folder);
// What a copy into the folder that failed (CommitNotice's Unchanged, for a copy) left: the files
// there as they were, or, when the folder did not stand, still no folder. fileNotRead names the
// source's file that could not be read, when that was what failed; without one the folder's side
// failed (a full or write-protected drive is named as such). The file layer's last error says why.
FolderNotice CopyFailedNotice(const QString& folder, bool folderStood, const QString& fileNotRead);
