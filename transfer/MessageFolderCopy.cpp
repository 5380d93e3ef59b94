#include "MessageFolderCopy.h"

#include "AtomicFile.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "FolderPicture.h"
#include "HeldFolder.h"
#include "IncomingFolder.h"
#include "ListedFolder.h"
#include "MessageFileReader.h"
#include "MessageFolder.h"

#include <QSet>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

// The names of the listed entries that are no folders (files, links, pipes...), sorted.
QStringList FileNamesIn(const ListedFolder& folder)
{
    QStringList files;
    // Links, pipes and the like count as files: one that cannot be copied fails the copy instead
    // of being left out unseen. The listing says which entries are folders.
    for (const QString& name : folder.Names())
        if (folder.Kind(name) != FileSystem::EntryKind::Folder) files.append(name);
    files.sort();
    return files;
}

using CopyPlan = std::vector<std::pair<QString, QString>>;

// Which source file goes under which name: the message file and its printer image under the
// names the printer looks for, every other file under its own name.
CopyPlan PlanCopy(const ListedFolder& source, const QString& messageFile)
{
    // On a drive that ignores case the printer image may be listed in another case than the
    // message file it is named after.
    const QString printerFile = source.ListedSpelling(PrinterFileOf(messageFile));
    const QStringList files = FileNamesIn(source);
    CopyPlan plan { { messageFile, MessageFileName() } };
    if (files.contains(printerFile)) plan.emplace_back(printerFile, PrinterFileName());
    // A temporary file that a killed write left is no file of the message.
    for (const QString& name : files)
        if (name != messageFile && name != printerFile && !IsTemporaryFileName(name)) plan.emplace_back(name, name);
    return plan;
}

// The names of the files in the folder that are the pictures its message file names, each as the
// folder lists the file the editor reads for it (under the name, or its bytes in the code page;
// on a drive that ignores case, in any case).
QSet<QString> PicturesOf(const ListedFolder& folder, const QString& messageFile)
{
    QSet<QString> pictures;
    if (messageFile.isEmpty()) return pictures;
    const QString& path = folder.Folder();
    const auto bytes = FileSystem::ReadFile(FileSystem::PathInFolder(path, messageFile), kMaxMessageFileBytes);
    if (!bytes) return pictures;
    const qsizetype folderPart = FileSystem::PathInFolder(path, QString()).size();
    for (const ImgContent& image : ReadMessageText(*bytes).images) {
        const QString listed = folder.ListedSpelling(PictureFileInFolder(path, image.fileName).mid(folderPart));
        if (!listed.isEmpty()) pictures.insert(listed);
    }
    return pictures;
}

// What becomes of the files a copy finds in its destination.
struct DestinationPlan
{
    bool holdsMessage = false;
    // The files of the destination's message: they go with the commit, all together or not at all.
    QStringList removals;
    // Other plain files the operator let go.
    QStringList letGo;
    // Files that stay unless the operator lets them go.
    QStringList kept;
    // Links, pipes and the like beside the message: a copy never removes one, so they stay whatever
    // the operator says.
    QStringList notFiles;
};

// Nothing when the destination cannot be read, the last error saying why.
std::optional<DestinationPlan> PlanDestination(
    const ListedFolder& destination, CopyDestination kind, const QStringList& removable)
{
    DestinationPlan plan;
    plan.holdsMessage = kind == CopyDestination::Slot;
    // Only a destination that is not there holds nothing: one that cannot be reached (a folder on
    // its way that may not be searched) may hold a message.
    if (!destination.IsListed()) {
        FileSystem::SetLastError(destination.Error() == ENOENT ? 0 : destination.Error());
        return destination.Error() == ENOENT ? std::optional(plan) : std::nullopt;
    }
    const QString messageFile = MessageFileIn(destination);
    plan.holdsMessage = plan.holdsMessage || !messageFile.isEmpty();
    const QSet<QString> pictures = PicturesOf(destination, messageFile);
    // Looked up once per file: a slot may hold tens of thousands.
    const QSet<QString> removableNames(removable.begin(), removable.end());
    for (const QString& name : destination.Names()) {
        const FileSystem::EntryKind kind = destination.Kind(name);
        // Sub-folders are never looked into; what a killed write of ours left goes with any commit,
        // and the operator need not hear of it.
        if (kind == FileSystem::EntryKind::Folder || IsTemporaryFileName(name)) continue;
        // One of the message's names goes, whatever stands there: the commit refuses a link there
        // rather than leave a stale part of the old message.
        if (plan.holdsMessage && BelongsToMessage(name, messageFile, pictures))
            plan.removals.append(name);
        else if (kind != FileSystem::EntryKind::File)
            plan.notFiles.append(name);
        else if (removableNames.contains(name))
            plan.letGo.append(name);
        else
            plan.kept.append(name);
    }
    plan.kept.sort();
    plan.notFiles.sort();
    return plan;
}

// The destination's files that a file of the copy replaces, as the destination lists them: of the
// same name, or of a name its disk takes for the same (on a drive that ignores case).
QSet<QString> ReplacedFiles(const ListedFolder& destination, const CopyPlan& plan)
{
    QSet<QString> replaced;
    for (const auto& arriving : plan)
        replaced.insert(destination.ListedSpelling(arriving.second));
    replaced.remove(QString());
    return replaced;
}

QStringList KeptInTheWay(const QStringList& kept, const QSet<QString>& replaced)
{
    QStringList inTheWay;
    for (const QString& name : kept)
        if (replaced.contains(name)) inTheWay.append(name);
    return inTheWay;
}

// True when the whole file can be read.
bool ReadsWhole(const QString& path)
{
    constexpr std::size_t kChunk = 1 << 20;
    FileSystem::ReadableFile file(path);
    if (!file.IsOpen()) return false;
    for (;;) {
        const auto bytes = file.Read(kChunk);
        if (!bytes) return false;
        if (bytes->size() < kChunk) return true;
    }
}

// The source's file of the plan that arrives under the same name as the file at `arriving`, before it:
// of the same name, else (on a drive that ignores case) of a name that differs only in case.
QString ArrivedBefore(const CopyPlan& plan, std::size_t arriving)
{
    const QString& name = plan[arriving].second;
    for (const Qt::CaseSensitivity cs : { Qt::CaseSensitive, Qt::CaseInsensitive })
        for (std::size_t i = 0; i < arriving; ++i)
            if (plan[i].second.compare(name, cs) == 0) return plan[i].first;
    return QString();
}

// Copies the files of the plan into the folder (ending with '/'); the failure, when one cannot be
// copied. notRead gets the path of the source's file when that file could not be read (else the
// side written to failed), sameName the names of the two source files that would arrive under one.
std::optional<CopyResult> CopyFiles(
    const QString& source, const CopyPlan& plan, const QString& into, QString* notRead, QStringList* sameName)
{
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const auto& [from, to] = plan[i];
        const QString path = FileSystem::PathInFolder(source, from);
        if (FileSystem::CopyToNewFile(path, into + to)) continue;
        // A second file under a name already taken (a stale "1.bin" beside Label7.bin, or names
        // that differ only in case on a drive that ignores case) would replace the first one.
        if (FileSystem::LastError() == EEXIST) {
            if (sameName) *sameName = QStringList { ArrivedBefore(plan, i), from };
            return CopyResult::NameTaken;
        }
        // The operator looks where the fault is: at a file of the source only when it cannot be read
        // (a work folder has room though the drive is full), else at the side written to.
        const int cause = FileSystem::LastError();
        if (notRead && !ReadsWhole(path)) *notRead = path;
        FileSystem::SetLastError(cause);
        return CopyResult::Failed;
    }
    return std::nullopt;
}

// Copies into a folder made for the copy, which comes in only whole; nothing when something came
// to stand at its place first.
std::optional<CopyResult> CopyIntoNewFolder(const QString& source, const CopyPlan& plan, const QString& destination,
    QString* notRead, QStringList* sameName)
{
    IncomingFolder made(destination);
    if (!made.IsMade()) return CopyResult::Failed;
    if (const auto failed = CopyFiles(source, plan, made.Filling(), notRead, sameName)) return failed;
    switch (made.BringIn()) {
    case IncomingFolder::Result::Done:
        return CopyResult::Copied;
    case IncomingFolder::Result::Taken:
        // Not the copy's failure: it goes on into the folder standing there.
        FileSystem::SetLastError(0);
        return std::nullopt;
    case IncomingFolder::Result::NotDurable:
        return CopyResult::NewFolderNotDurable;
    case IncomingFolder::Result::Failed:
        break;
    }
    return CopyResult::Failed;
}

// destination: the folder held, listed while it is held.
CopyResult CopyInto(const QString& source, const CopyPlan& plan, const HeldFolder& held,
    const ListedFolder& destination, CopyDestination kind, const QStringList& removable, QStringList* inTheWay,
    QString* notRead, QStringList* sameName, QStringList* notRemoved)
{
    // Looked at again while the folder is held: what the operator was asked about may have changed.
    const auto destinationPlan = PlanDestination(destination, kind, removable);
    if (!destinationPlan) return CopyResult::Failed;
    const QSet<QString> replaced = ReplacedFiles(destination, plan);
    const QStringList blocking = KeptInTheWay(destinationPlan->kept + destinationPlan->notFiles, replaced);
    if (!blocking.isEmpty()) {
        if (inTheWay) *inTheWay = blocking;
        return CopyResult::KeptFileInTheWay;
    }
    FolderCommit commit(held, MessageFileName());
    if (!commit.Begin()) return CopyResult::Failed;
    for (const QString& name : destinationPlan->removals)
        commit.Remove(name);
    // A file let go that belongs to no message need not be set aside to be put back: it goes once
    // the new message is in, so a slot of tens of thousands of them is held half as long. A copy cut
    // off meanwhile leaves some of them, never a mix of two messages. One that a file of the copy
    // replaces goes with the commit.
    QStringList afterwards;
    for (const QString& name : destinationPlan->letGo) {
        if (replaced.contains(name))
            commit.Remove(name);
        else
            afterwards.append(name);
    }
    if (const auto failed = CopyFiles(source, plan, commit.StagingFolder(), notRead, sameName)) return *failed;
    CopyResult result = CopyResult::Failed;
    switch (commit.Commit(destination)) {
    case FolderCommit::Result::Done:
        result = CopyResult::Copied;
        break;
    case FolderCommit::Result::Unchanged:
        // A sub-folder, a link or a pipe standing where a file of the copy must go stays, as a
        // kept file does, and the operator hears its name.
        if (commit.Obstacle().isEmpty()) return CopyResult::Failed;
        if (inTheWay) *inTheWay = QStringList { commit.Obstacle() };
        return CopyResult::KeptFileInTheWay;
    case FolderCommit::Result::Interrupted:
        return CopyResult::Interrupted;
    case FolderCommit::Result::NotDurable:
        result = CopyResult::NotDurable;
        break;
    case FolderCommit::Result::NotCleared:
        result = CopyResult::NotCleared;
        break;
    }
    // The operator hears of the commit's own failure first; after a whole copy, of a file let go
    // that could not be deleted and stays. One that went meanwhile is gone as asked.
    const int commitCause = FileSystem::LastError();
    int cause = 0;
    for (const QString& name : afterwards) {
        FileSystem::SetLastError(0);
        if (FileSystem::RemoveFile(FileSystem::PathInFolder(held.Path(), name)) || FileSystem::LastError() == ENOENT)
            continue;
        if (cause == 0) cause = FileSystem::LastError();
        if (notRemoved && result == CopyResult::Copied) notRemoved->append(name);
    }
    FileSystem::SetLastError(result == CopyResult::Copied ? cause : commitCause);
    return result;
}

// The slots folder or the slot when it is a link, else empty.
QString LinkOnWayToSlot(const QString& slotsFolder, const QString& slot)
{
    for (const QString& folder : { slotsFolder, slot })
        if (FileSystem::KindOf(folder) == FileSystem::EntryKind::Link) return folder;
    return QString();
}

} // namespace

std::optional<QStringList> FolderFileNames(const QString& folder)
{
    const ListedFolder listed(folder);
    if (!listed.IsListed()) return std::nullopt;
    return FileNamesIn(listed);
}

QString FindMessageFile(const QString& folder)
{
    const QString name = MessageFileIn(folder);
    return name.isEmpty() ? QString() : FileSystem::PathInFolder(folder, name);
}

std::optional<DestinationFiles> SurveyDestination(const ListedFolder& destination, CopyDestination kind)
{
    const auto plan = PlanDestination(destination, kind, {});
    if (!plan) return std::nullopt;
    return DestinationFiles { plan->holdsMessage, plan->kept };
}

CopyResult CopyMessageFolder(const QString& source, const QString& destination, CopyDestination kind,
    const QStringList& removable, QStringList* inTheWay, NotReadyFolder* notReady, QString* notRead,
    QStringList* sameName, QStringList* notRemoved)
{
    const auto unready = [&](const HeldFolder& held, const QString& folder) {
        const HeldFolder::State state = held.GetState();
        if (notReady) *notReady = { state == HeldFolder::State::Link ? held.LinkFound() : folder, state };
        return CopyResult::NotReady;
    };
    const auto linkFound = [&](const QString& link) {
        if (notReady) *notReady = { link, HeldFolder::State::Link };
        return CopyResult::NotReady;
    };
    // The source is read only while no save runs in it, and after one that died there was put right;
    // nothing is read through a link. What the operator was asked about was listed before: this
    // listing, taken while the source is held, is the one the copy goes by.
    const HeldFolder from(source + u'/', MessageFileName(), HeldFolder::Use::Read);
    if (from.GetState() == HeldFolder::State::Busy || from.GetState() == HeldFolder::State::Link)
        return unready(from, source);
    const ListedFolder sourceListing(source);
    const QString messageFile = MessageFileIn(sourceListing);
    if (messageFile.isEmpty() || destination.isEmpty()) return CopyResult::NoMessage;
    if (FileSystem::IsSameEntry(source, destination)) return CopyResult::SameFolder;
    if (from.GetState() != HeldFolder::State::Ready) return unready(from, source);
    // The operator may have been asked about the destination, or the source awaited, since the drop
    // was looked at: a link put on the slot's way meanwhile is refused as one found then, and so is
    // one among the source's files. A destination slot's own files are looked at once it is held,
    // in the listing the copy goes by; a change from there on is the destination's lock's to find.
    const bool toSlot = kind == CopyDestination::Slot;
    const QString slot = toSlot ? destination : source;
    const QString way = LinkOnWayToSlot(FileSystem::ParentFolder(slot), slot);
    if (!way.isEmpty()) return linkFound(way);
    if (const QString link = LinkAmong(sourceListing); !link.isEmpty()) return linkFound(link);
    const CopyPlan plan = PlanCopy(sourceListing, messageFile);
    // A folder that comes in only whole never stands empty or half filled after a failure or a kill;
    // one that another program made meanwhile is copied into as any other.
    if (FileSystem::KindOf(destination) == FileSystem::EntryKind::Missing)
        if (const auto made = CopyIntoNewFolder(source, plan, destination, notRead, sameName)) return *made;
    // What a killed copy into a new folder left beside this one takes room on the drive and goes
    // with any copy, not only one into a new folder.
    IncomingFolder::ClearDeadOnesBeside(destination);
    const HeldFolder to(destination + u'/', MessageFileName());
    if (to.GetState() != HeldFolder::State::Ready) return unready(to, destination);
    const ListedFolder destinationListing(destination);
    if (toSlot)
        if (const QString link = LinkAmong(destinationListing); !link.isEmpty()) return linkFound(link);
    return CopyInto(source, plan, to, destinationListing, kind, removable, inTheWay, notRead, sameName, notRemoved);
}

QString LinkLeavingSlots(const QString& slotsFolder, const ListedFolder& slot)
{
    const QString way = LinkOnWayToSlot(slotsFolder, slot.Folder());
    return way.isEmpty() ? LinkAmong(slot) : way;
}

QString LinkAmong(const ListedFolder& folder)
{
    // The first by name, so that the operator hears of the same link whatever order the drive lists.
    QString first;
    for (const QString& name : folder.Names())
        if (folder.Kind(name) == FileSystem::EntryKind::Link && (first.isEmpty() || name < first)) first = name;
    return first.isEmpty() ? QString() : FileSystem::PathInFolder(folder.Folder(), first);
}
