#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Copying a message folder between the work folder and a slot. Folder paths here have no
// trailing '/'.

// The names of the folder's entries that are no folders (files, links, pipes...), sorted; nothing
// when the folder cannot be read.
std::optional<QStringList> FolderFileNames(const QString& folder);

// The folder's message file: its message file name, else the first file by name whose name ends in ".VRX"
// (with case); empty when the folder has none.
QString FindMessageFile(const QString& folder);

enum class CopyResult
{
    Copied,
    // The source holds no message file, or there is no destination: nothing was touched.
    NoMessage,
    // Source and destination are one folder: copying would destroy the message.
    SameFolder,
    // A file could not be copied or put in place: the destination keeps what it held.
    Failed,
    // A save kept the source or the destination past the wait: nothing was touched.
    Busy,
    // Two files would arrive under one name, so one of them would be lost: nothing was copied.
    NameTaken,
    // What an earlier save or copy left in the source or the destination is not as one leaves it
    // (a link, a damaged record): nothing was touched.
    Blocked,
    // Some files of the destination were replaced and the rest could not be, or the drive could not
    // be made sure of them: the next copy into it or open of it completes the copy.
    Interrupted,
};

// Copies a message into a folder, made when missing: the message file arrives as "1.VRX",
// the printer image named after it (Label7.bin beside Label7.VRX) as "1.bin", every other file
// (digit strips, images, further message files) under its own name; sub-folders and temporary
// files that a killed write left stay behind.
// The files are staged first and replace every file of the destination only once all are
// copied; the destination's sub-folders stay. Both folders are held while the copy runs, so no
// save changes them meanwhile; a destination made for the copy goes again while it is held when
// the copy fails and nothing else came into it.
CopyResult CopyMessageFolder(const QString& source, const QString& destination);

// The first of the slots folder ("MSG1"), the slot and the slot's entries that is a link, or
// empty when none is. A copy to or from a slot follows no link, so that it neither writes nor
// deletes anything outside the drive's own "MSG1" nor brings in anything from outside it.
QString LinkLeavingSlots(const QString& slotsFolder, const QString& slot);
