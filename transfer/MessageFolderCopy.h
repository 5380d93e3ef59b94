#pragma once

#include "HeldFolder.h"
#include "ListedFolder.h"

#include <QString>
#include <QStringList>

#include <optional>

// Copying a message folder between the work folder and a slot. Folder paths here have no
// trailing '/'.

// The names of the folder's entries that are no folders (files, links, pipes...), sorted; nothing
// when the folder cannot be read.
std::optional<QStringList> FolderFileNames(const QString& folder);

// The path of the folder's message file, found as everywhere else; empty when the folder has none.
QString FindMessageFile(const QString& folder);

// Where a copy goes: a slot of a drive, or a folder of the work folder.
enum class CopyDestination { Slot, WorkFolder };

// The files a copy finds in its destination.
struct DestinationFiles
{
    // A slot, or a folder that holds a message: the files of its message go without asking.
    bool holdsMessage = false;
    // The files that are no part of a message (in a folder holding none, every file): they stay
    // unless the operator lets them go. Links, pipes and the like are none of them: no copy removes
    // one, so they stay unasked.
    QStringList others;
};
// Of the destination as listed (without its trailing '/'). Nothing when it cannot be read or
// reached, the last error saying why; a missing destination holds nothing.
std::optional<DestinationFiles> SurveyDestination(const ListedFolder& destination, CopyDestination kind);

enum class CopyResult
{
    Copied,
    // The source holds no message file, or there is no destination: nothing was touched.
    NoMessage,
    // Source and destination are one folder: copying would destroy the message.
    SameFolder,
    // A file could not be copied or put in place: the destination keeps what it held.
    Failed,
    // The source or the destination could not be held, or what an earlier save or copy left there
    // could not be put right (NotReadyFolder says which and why): nothing more was touched.
    NotReady,
    // Two files would arrive under one name, so one of them would be lost: nothing was copied.
    NameTaken,
    // A file of the copy would replace a file of the destination that stays, or a sub-folder, link
    // or pipe stands where it must go: nothing was copied.
    KeptFileInTheWay,
    // The copy was written down but neither done nor undone: the next holder of the destination
    // completes it (FolderCommit::Result::Interrupted).
    Interrupted,
    // Every file is in place, but the drive could not be made sure of them: the next holder of the
    // destination does that (FolderCommit::Result::NotDurable).
    NotDurable,
    // Every file is in place, durably, but what the commit set aside, or its record, could not be
    // cleared away: the next holder of the destination does that (FolderCommit::Result::NotCleared).
    NotCleared,
    // The destination, made for the copy, came in whole, but the drive could not be made sure of
    // it. Nothing stays for its next open to finish; the next copy or save into it makes sure of it.
    NewFolderNotDurable,
};

// The folder, source or destination, that kept a copy from going ahead, and why.
struct NotReadyFolder
{
    QString path;
    HeldFolder::State state = HeldFolder::State::Failed;
};

// Copies a message into a folder, made when missing: the message file arrives as "1.VRX",
// the printer image named after it (Label7.bin beside Label7.VRX) as "1.bin", every other file
// (digit strips, images, further message files) under its own name; sub-folders and temporary
// files that a killed write left stay behind.
// The files are staged first and come in only once all are copied. What the destination held
// goes with them: the files of its message (when it holds one, as SurveyDestination says), and,
// once the new message is in, those of its other files named in removable; every other file, and
// every sub-folder, stays.
// inTheWay, when given, gets the names of the files that stay where a file of the copy must go.
// Both folders are held while the copy runs, so no save changes them meanwhile, and each is listed
// once it is held: the copy goes by no listing taken before (what the operator was asked about may
// have changed while the question stood). A missing
// destination is filled under a temporary name beside it and comes in whole by one rename, so a
// copy that fails or is killed leaves no folder there, empty or half filled.
// The slot (the destination of a copy into a slot, else the source) is looked at again for links
// as LinkLeavingSlots does once the source is held (a destination slot's entries once it is held
// too), and so are the source's files (LinkAmong): a link found makes the copy NotReady (Link),
// naming it.
// notReady, when given, gets the folder that made the copy NotReady, or the link found for Link,
// so the operator hears which one to look at. notRead, when given, gets the path of the source's
// file that could not be read when that made the copy Failed; a copy Failed with none failed on the
// destination's side. sameName, when given, gets the names of the two source files that would
// arrive under one name when that made the copy NameTaken. notRemoved, when given, gets the files
// the operator let go that a copy which went in whole (Copied) could not delete: they stay, and
// the file layer's last error says why.
CopyResult CopyMessageFolder(const QString& source, const QString& destination, CopyDestination kind,
    const QStringList& removable = {}, QStringList* inTheWay = nullptr, NotReadyFolder* notReady = nullptr,
    QString* notRead = nullptr, QStringList* sameName = nullptr, QStringList* notRemoved = nullptr);

// The path of the first (by name) of the listed folder's entries that is a link, or empty when none
// is. A copy brings in no file through a link, so that nothing from outside the message's folder
// reaches the other side.
QString LinkAmong(const ListedFolder& folder);

// The first of the slots folder ("MSG1"), the slot and the slot's listed entries that is a link, or
// empty when none is. A copy to or from a slot follows no link, so that it neither writes nor
// deletes anything outside the drive's own "MSG1" nor brings in anything from outside it.
QString LinkLeavingSlots(const QString& slotsFolder, const ListedFolder& slot);
