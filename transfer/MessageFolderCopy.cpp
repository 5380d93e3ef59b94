#include "MessageFolderCopy.h"

#include "AtomicFile.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "FolderPicture.h"
#include "MessageFileReader.h"
#include "MessageFolder.h"
#include "IncomingFolder.h"
#include "HeldFolder.h"

#include <QSet>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

// Which source file goes under which name: the message file and its printer image under the
// names the printer looks for, every other file under its own name.
std::vector<std::pair<QString, QString>> CopyPlan(
    const QString& source, const QStringList& files, const QString& messageFile)
{
    // On a drive that ignores case the printer image may be listed in another case than the
    // message file it is named after.
    const QString printerFile = FileSystem::ListedSpelling(
        source, FileSystem::ListedNames(source).value_or(QSet<QString>()), PrinterFileOf(messageFile));
    std::vector<std::pair<QString, QString>> plan { { messageFile, MessageFileName() } };
    if (files.contains(printerFile)) plan.emplace_back(printerFile, PrinterFileName());
    // A temporary file that a killed write left is no file of the message.
    for (const QString& name : files)
        if (name != messageFile && name != printerFile && !IsTemporaryFileName(name)) plan.emplace_back(name, name);
    return plan;
}

// The names of the files in the folder that are the pictures its message file names, each as the
// folder lists the file the editor reads for it (under the name, or its bytes in the code page;
// on a drive that ignores case, in any case).
QSet<QString> PicturesOf(const QString& folder, const QString& messageFile)
{
    QSet<QString> pictures;
    if (messageFile.isEmpty()) return pictures;
    const auto bytes = FileSystem::ReadFile(FileSystem::PathInFolder(folder, messageFile), kMaxMessageFileBytes);
    if (!bytes) return pictures;
    const QSet<QString> listing = FileSystem::ListedNames(folder).value_or(QSet<QString>());
    const qsizetype folderPart = FileSystem::PathInFolder(folder, QString()).size();
    for (const ImgContent& image : ReadMessageText(*bytes).images) {
        const QString listed = FileSystem::ListedSpelling(
            folder, listing, PictureFileInFolder(folder, image.fileName).mid(folderPart));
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

std::optional<DestinationPlan> PlanDestination(
    const QString& destination, CopyDestination kind, const QStringList& removable)
{
    DestinationPlan plan;
    plan.holdsMessage = kind == CopyDestination::Slot;
    // Only a destination that is not there holds nothing: one that cannot be reached (a folder on
    // its way that may not be searched) may hold a message.
    const auto entries = FileSystem::ListFolderEntries(destination);
    if (!entries && FileSystem::LastError() == ENOENT) {
        FileSystem::SetLastError(0);
        return plan;
    }
    if (!entries) return std::nullopt;
    const QString messageFile = MessageFileIn(destination);
    plan.holdsMessage = plan.holdsMessage || !messageFile.isEmpty();
    const QSet<QString> pictures = PicturesOf(destination, messageFile);
    // Looked up once per file: a slot may hold tens of thousands.
    const QSet<QString> removableNames(removable.begin(), removable.end());
    for (const FileSystem::FolderEntry& entry : *entries) {
        // Sub-folders are never looked into; what a killed write of ours left goes with any commit,
        // and the operator need not hear of it.
        if (entry.kind == FileSystem::EntryKind::Folder || IsTemporaryFileName(entry.name)) continue;
        // One of the message's names goes, whatever stands there: the commit refuses a link there
        // rather than leave a stale part of the old message.
        if (plan.holdsMessage && BelongsToMessage(entry.name, messageFile, pictures))
            plan.removals.append(entry.name);
        else if (entry.kind != FileSystem::EntryKind::File)
            plan.notFiles.append(entry.name);
        else if (removableNames.contains(entry.name))
            plan.letGo.append(entry.name);
        else
            plan.kept.append(entry.name);
    }
    plan.kept.sort();
    plan.notFiles.sort();
    return plan;
}

// The destination's files that a file of the copy replaces, as the destination lists them: of the
// same name, or of a name its disk takes for the same (on a drive that ignores case).
QSet<QString> ReplacedFiles(const QString& destination, const std::vector<std::pair<QString, QString>>& plan)
{
    const QSet<QString> listing = FileSystem::ListedNames(destination).value_or(QSet<QString>());
    QSet<QString> replaced;
    for (const auto& arriving : plan)
        replaced.insert(FileSystem::ListedSpelling(destination, listing, arriving.second));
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
QString ArrivedBefore(const std::vector<std::pair<QString, QString>>& plan, std::size_t arriving)
{
    const QString& name = plan[arriving].second;
    for (const Qt::CaseSensitivity cs : { Qt::CaseSensitive, Qt::CaseInsensitive })
        for (std::size_t i = 0; i < arriving; ++i)
            if (plan[i].second.compare(name, cs) == 0) return plan[i].first;
    return QString();
}

// Copies the files of the plan into the folder (ending with '/'); the failure, when one cannot be
// copied. notCopied gets the path of the source's file when that file could not be read (else the
// side written to failed), sameName the names of the two source files that would arrive under one.
std::optional<CopyResult> CopyFiles(const QString& source, const std::vector<std::pair<QString, QString>>& plan,
    const QString& into, QString* notCopied, QStringList* sameName)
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
        if (notCopied && !ReadsWhole(path)) *notCopied = path;
        FileSystem::SetLastError(cause);
        return CopyResult::Failed;
    }
    return std::nullopt;
}

// Copies into a folder made for the copy, which comes in only whole; nothing when something came
// to stand at its place first.
std::optional<CopyResult> CopyIntoNewFolder(const QString& source, const QString& destination,
    const QStringList& files, const QString& messageFile, QString* notCopied, QStringList* sameName)
{
    IncomingFolder made(destination);
    if (!made.IsMade()) return CopyResult::Failed;
    if (const auto failed
        = CopyFiles(source, CopyPlan(source, files, messageFile), made.Filling(), notCopied, sameName))
        return failed;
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

CopyResult CopyInto(const QString& source, const HeldFolder& destination, const QStringList& files,
    const QString& messageFile, CopyDestination kind, const QStringList& removable, QStringList* inTheWay,
    QString* notCopied, QStringList* sameName)
{
    // Looked at again while the folder is held: what the operator was asked about may have changed.
    const auto destinationPlan = PlanDestination(destination.Path(), kind, removable);
    if (!destinationPlan) return CopyResult::Failed;
    const auto plan = CopyPlan(source, files, messageFile);
    const QSet<QString> replaced = ReplacedFiles(destination.Path(), plan);
    const QStringList blocking = KeptInTheWay(destinationPlan->kept + destinationPlan->notFiles, replaced);
    if (!blocking.isEmpty()) {
        if (inTheWay) *inTheWay = blocking;
        return CopyResult::KeptFileInTheWay;
    }
    FolderCommit commit(destination, MessageFileName());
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
    if (const auto failed = CopyFiles(source, plan, commit.StagingFolder(), notCopied, sameName)) return *failed;
    CopyResult result = CopyResult::Failed;
    switch (commit.Commit()) {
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
    }
    for (const QString& name : afterwards)
        FileSystem::RemoveFile(FileSystem::PathInFolder(destination.Path(), name));
    return result;
}

} // namespace

std::optional<QStringList> FolderFileNames(const QString& folder)
{
    const auto entries = FileSystem::ListFolderEntries(folder);
    if (!entries) return std::nullopt;
    QStringList files;
    // Links, pipes and the like count as files: one that cannot be copied fails the copy instead
    // of being left out unseen. The listing says which entries are folders.
    for (const FileSystem::FolderEntry& entry : *entries)
        if (entry.kind != FileSystem::EntryKind::Folder) files.append(entry.name);
    files.sort();
    return files;
}

QString FindMessageFile(const QString& folder)
{
    const QString name = MessageFileIn(folder);
    return name.isEmpty() ? QString() : FileSystem::PathInFolder(folder, name);
}

std::optional<DestinationFiles> SurveyDestination(const QString& destination, CopyDestination kind)
{
    const auto plan = PlanDestination(destination, kind, {});
    if (!plan) return std::nullopt;
    return DestinationFiles { plan->holdsMessage, plan->kept };
}

CopyResult CopyMessageFolder(const QString& source, const QString& destination, CopyDestination kind,
    const QStringList& removable, QStringList* inTheWay, NotReadyFolder* notReady, QString* notCopied,
    QStringList* sameName)
{
    const auto unready = [&](const HeldFolder& held, const QString& folder) {
        const HeldFolder::State state = held.GetState();
        if (notReady) *notReady = { state == HeldFolder::State::Link ? held.LinkFound() : folder, state };
        return CopyResult::NotReady;
    };
    // The source is read only while no save runs in it, and after one that died there was put right;
    // nothing is read through a link.
    const HeldFolder from(source + u'/', HeldFolder::Use::Read);
    if (from.GetState() == HeldFolder::State::Busy || from.GetState() == HeldFolder::State::Link)
        return unready(from, source);
    const QStringList files = FolderFileNames(source).value_or(QStringList());
    const QString messageFile = MessageFileIn(source);
    if (messageFile.isEmpty() || destination.isEmpty()) return CopyResult::NoMessage;
    if (FileSystem::IsSameEntry(source, destination)) return CopyResult::SameFolder;
    if (from.GetState() != HeldFolder::State::Ready) return unready(from, source);
    // The operator may have been asked about the destination, or the source awaited, since the drop
    // was looked at: a link put on the slot's way meanwhile is refused as one found then, and so is
    // one among a work folder's files (a slot's are the slot's way). A change from here on is the
    // destination's lock's to find.
    const bool toSlot = kind == CopyDestination::Slot;
    const QString slot = toSlot ? destination : source;
    for (const QString& link :
        { LinkLeavingSlots(FileSystem::ParentFolder(slot), slot), toSlot ? LinkAmong(source) : QString() })
        if (!link.isEmpty()) {
            if (notReady) *notReady = { link, HeldFolder::State::Link };
            return CopyResult::NotReady;
        }
    // A folder that comes in only whole never stands empty or half filled after a failure or a kill;
    // one that another program made meanwhile is copied into as any other.
    if (FileSystem::KindOf(destination) == FileSystem::EntryKind::Missing)
        if (const auto made = CopyIntoNewFolder(source, destination, files, messageFile, notCopied, sameName))
            return *made;
    // What a killed copy into a new folder left beside this one takes room on the drive and goes
    // with any copy, not only one into a new folder.
    IncomingFolder::ClearDeadOnesBeside(destination);
    const HeldFolder to(destination + u'/');
    if (to.GetState() != HeldFolder::State::Ready) return unready(to, destination);
    return CopyInto(source, to, files, messageFile, kind, removable, inTheWay, notCopied, sameName);
}

QString LinkLeavingSlots(const QString& slotsFolder, const QString& slot)
{
    for (const QString& folder : { slotsFolder, slot })
        if (FileSystem::KindOf(folder) == FileSystem::EntryKind::Link) return folder;
    return LinkAmong(slot);
}

QString LinkAmong(const QString& folder)
{
    for (const FileSystem::FolderEntry& entry : FileSystem::ListFolderEntries(folder).value_or(
             std::vector<FileSystem::FolderEntry>()))
        if (entry.kind == FileSystem::EntryKind::Link) return FileSystem::PathInFolder(folder, entry.name);
    return QString();
}
