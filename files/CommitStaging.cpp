#include "CommitStaging.h"

#include "AtomicFile.h"
#include "FileSystem.h"
#include "ListedFolder.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {

// Names inside the staging folder.
const QString kNewFiles = QStringLiteral("new/");
const QString kAside = QStringLiteral("aside/");
const QString kRecord = QStringLiteral("record");

using FileSystem::EntryKind;

void ReachedStep(CommitStep step)
{
    CommitStepHook().Active()(step);
}

bool IsMissing(const QString& path)
{
    return FileSystem::KindOf(path) == EntryKind::Missing;
}

// Refuses a rename because of what stands at the path or on the way to it, with that as the reason.
bool FailWith(int code)
{
    FileSystem::SetLastError(code);
    return false;
}

// Makes a folder of the staging folder; one already there is left by another commit.
bool MakeStagingFolder(const QString& path)
{
    return FileSystem::CreateFolder(path) || (FileSystem::IsRealFolder(path) && FailWith(EEXIST));
}

// Every entry of the folder is a plain file that `names` holds; false when it could not be listed.
bool HoldsOnlyFilesOf(const ListedFolder& folder, const QSet<QString>& names)
{
    if (!folder.IsListed()) return false;
    const QStringList listed = folder.Names();
    return std::all_of(listed.begin(), listed.end(),
        [&](const QString& name) { return folder.Kind(name) == EntryKind::File && names.contains(name); });
}

// One write of the record, told from another by its size and times. The file's number is left
// out: a FUSE drive may number one file anew each time it is looked up.
bool IsSameWrite(const FileSystem::FileStamp& a, const FileSystem::FileStamp& b)
{
    return a.size == b.size && a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs;
}

bool IsEmptyFolderOrMissing(const QString& path)
{
    switch (FileSystem::KindOf(path)) {
    case EntryKind::Missing:
        return true;
    case EntryKind::Folder: {
        const auto names = FileSystem::ListFolder(path);
        return names && names->isEmpty();
    }
    default:
        return false;
    }
}

} // namespace

ReplaceableHook<std::function<void(CommitStep)>>& CommitStepHook()
{
    static ReplaceableHook<std::function<void(CommitStep)>> hook([](CommitStep) { });
    return hook;
}

CommitStaging::CommitStaging(QString folder)
    : m_folder(std::move(folder))
    , m_root(m_folder + Name() + u'/')
    , m_newFiles(m_root + kNewFiles)
    , m_aside(m_root + kAside)
{
}

const QString& CommitStaging::Name()
{
    static const QString name = QStringLiteral(".dravix-save");
    return name;
}

QString CommitStaging::RecordPath() const
{
    return m_root + kRecord;
}

bool CommitStaging::Create()
{
    return MakeStagingFolder(m_root) && MakeStagingFolder(m_newFiles) && MakeStagingFolder(m_aside);
}

CommitStaging::Recovery CommitStaging::Recover(const QString& lastFile)
{
    switch (FileSystem::KindOf(m_root)) {
    case EntryKind::Missing:
        return Recovery::Done;
    case EntryKind::Folder:
        break;
    default:
        // Not a staging folder of ours (a commit makes it a folder): never followed, never removed.
        return Recovery::Refused;
    }
    if (IsMissing(RecordPath())) return RemoveUnrecorded();
    if (FileSystem::KindOf(RecordPath()) != EntryKind::File || !FileSystem::IsRealFolder(m_newFiles)
        || !FileSystem::IsRealFolder(m_aside))
        return Recovery::Refused;
    m_recordStamp = FileSystem::StampOf(RecordPath());
    const auto record = ReadCommitRecord(RecordPath(), Name());
    if (!record) return Recovery::Damaged;
    if (!LeftAsTheRecordSays(*record, lastFile)) return Recovery::Refused;
    if (CarryOut(*record)) {
        if (Finish(*record) == Finishing::Done) return Recovery::Done;
        return HoldsRecord() ? Recovery::NotFinished : Recovery::Uncleared;
    }
    // The record and the staged files stay whatever happens now: nothing of the new message is
    // deleted unless the operator hears of it. The operator hears why the commit could not be
    // completed, not why putting things back failed.
    const int cause = FileSystem::LastError();
    const Recovery left = LastIsIn(*record) ? Recovery::NotFinished
        : Undo(*record)                     ? Recovery::PutBack
        : AnyIsIn(*record)                  ? Recovery::Mixed
                                            : Recovery::SetAside;
    FileSystem::SetLastError(cause);
    return left;
}

CommitStaging::Recovery CommitStaging::RemoveUnrecorded()
{
    // Files are set aside only once the record is durable, and deleted before it goes: files aside
    // without a record mean a record lost to damage, and they may be all that is left of the old message.
    if (!IsEmptyFolderOrMissing(m_aside) || !HoldsOnlyWhatACommitLeavesBeforeItsRecord()) return Recovery::Refused;
    return FileSystem::RemoveTree(m_root) ? Recovery::Done : Recovery::Uncleared;
}

bool CommitStaging::HoldsOnlyWhatACommitLeavesBeforeItsRecord() const
{
    // Its two folders, a record it did not finish writing, and the files it staged: anything else
    // was put there by someone else, and stays until it is looked at.
    const auto entries = FileSystem::ListFolderEntries(m_root);
    if (!entries) return false;
    for (const FileSystem::FolderEntry& entry : *entries) {
        const QString asFolder = entry.name + u'/';
        const bool ownFolder = entry.kind == EntryKind::Folder && (asFolder == kNewFiles || asFolder == kAside);
        const bool ownFile = entry.kind == EntryKind::File && IsTemporaryFileName(entry.name);
        if (!ownFolder && !ownFile) return false;
    }
    const auto staged = FileSystem::ListFolderEntries(m_newFiles);
    return !staged || std::all_of(staged->begin(), staged->end(), [](const FileSystem::FolderEntry& entry) {
        return entry.kind == EntryKind::File;
    });
}

bool CommitStaging::LeftAsTheRecordSays(const CommitRecord& record, const QString& lastFile) const
{
    // Only the files the record names are moved or deleted: anything else in the staging folder was
    // put there by someone else, and is kept until it is looked at.
    const QSet<QString> arriving(record.arriving.begin(), record.arriving.end());
    const QSet<QString> overOld(record.arrivingOver.begin(), record.arrivingOver.end());
    QSet<QString> leaving(record.leaving.begin(), record.leaving.end());
    leaving.unite(QSet<QString>(record.leavingLast.begin(), record.leavingLast.end()));
    // The record and the two folders are there: a fourth entry is a stranger.
    const auto ownEntries = FileSystem::ListFolder(m_root);
    const ListedFolder aside(m_aside);
    const ListedFolder staged(m_newFiles);
    if (!ownEntries || ownEntries->size() != 3 || !HoldsOnlyFilesOf(staged, arriving)
        || !HoldsOnlyFilesOf(aside, leaving))
        return false;
    // A link on either side of a rename would carry a file in from outside or out to it, or be
    // moved aside and deleted as a file of the message.
    const ListedFolder present(m_folder);
    for (const QString& name : leaving)
        if (present.Kind(name) == EntryKind::Link) return false;
    // The leaving files by their spelling in any case, so that a commit of tens of thousands of
    // files finds the old files an arriving one reaches at once.
    QHash<QString, QStringList> leavingInAnyCase;
    for (const QString& name : record.leaving)
        leavingInAnyCase[name.toCaseFolded()].append(name);
    const bool lastIsIn = LastIsIn(record);
    // Only the last file, the one that stands for the folder, comes in over the file of its name.
    // The release before did not write that down: a save it left pending when the operator upgraded
    // is completed all the same.
    const auto comesInOverOld = [&](const QString& name) {
        return name == record.arriving.back() && name == lastFile
            && (overOld.contains(name) || !record.namesEveryArrivalOver);
    };
    for (const QString& name : record.arriving) {
        const QStringList oldOnes = leavingInAnyCase.value(name.toCaseFolded());
        const EntryKind there = present.Holds(name) ? present.Kind(name) : FileSystem::KindOf(m_folder + name);
        if (there == EntryKind::Link) return false;
        if (!staged.Holds(name)) {
            // Counted as in only where it stands. Until the last file is in, every old file of its
            // name stays aside: one back in the folder stands where the new one should.
            if (there != EntryKind::File) return false;
            if (!lastIsIn)
                for (const QString& old : oldOnes)
                    if (!aside.Holds(old)) return false;
        } else if (there != EntryKind::Missing && !comesInOverOld(name)) {
            // Any other file comes in where the file it replaces was set aside first (under the
            // spelling the folder lists, on a drive that ignores case), and a record that replaces
            // a file it never set aside is none of ours; nor is one standing there once its old one
            // went aside: it was put there since, and a rename would destroy it.
            if (present.Holds(name)) {
                if (!leaving.contains(name) || aside.Holds(name)) return false;
            } else if (std::none_of(oldOnes.begin(), oldOnes.end(),
                           [&](const QString& old) { return present.Holds(old) && !aside.Holds(old); })) {
                // A drive through FUSE may still find an entry renamed away under another spelling
                // for a while; what the listing shows decides.
                if (!present.ListedSpelling(name).isEmpty()) return false;
            }
        }
    }
    return true;
}

bool CommitStaging::LastIsIn(const CommitRecord& record) const
{
    return !record.arriving.isEmpty() && IsMissing(m_newFiles + record.arriving.back());
}

bool CommitStaging::AnyIsIn(const CommitRecord& record) const
{
    // A staged file leaves the staging folder only by coming in, as Undo takes it.
    return std::any_of(record.arriving.begin(), record.arriving.end(),
        [this](const QString& name) { return IsMissing(m_newFiles + name); });
}

void CommitStaging::DiscardUnrecorded()
{
    if (FileSystem::IsRealFolder(m_root) && IsMissing(RecordPath())) RemoveUnrecorded();
}

bool CommitStaging::Record(const CommitRecord& record)
{
    // The staged files are written without flushing each; one flush makes them all durable before
    // the record, so a commit completed from the record never puts a file in place whose bytes were lost.
    if (!FileSystem::FlushFileSystem(m_root)) return false;
    ReachedStep(CommitStep::StagedFilesFlushed);
    const bool written = WriteCommitRecord(RecordPath(), record);
    m_recordStamp = FileSystem::StampOf(RecordPath());
    if (!written || !FileSystem::FlushFolder(m_root)) {
        RemoveOwnRecord();
        return false;
    }
    ReachedStep(CommitStep::RecordWritten);
    return true;
}

bool CommitStaging::CarryOut(const CommitRecord& record)
{
    ListedFolder aside(m_aside);
    ListedFolder staged(m_newFiles);
    // A name counts only as the folder lists it: on a drive that ignores case another spelling
    // reaches a file too, maybe one that came in meanwhile.
    ListedFolder folder(m_folder);
    if (!folder.IsListed()) return false;
    // Moves a file aside unless it went before or is gone; a link, a folder or anything else at its
    // place is no file of the commit's.
    const auto moveAside = [&](const QString& name) {
        if (aside.Holds(name)) return true;
        const QString here = m_folder + name;
        const EntryKind kind = folder.Kind(name);
        if (kind == EntryKind::Missing) return true;
        if (kind != EntryKind::File) return FailWith(FileSystem::NotAFileError(kind));
        // Nothing stands at its place aside (the listing says so), and the system refuses to put a
        // file over a folder should one come meanwhile.
        if (!FileSystem::RenameFileOrLink(here, m_aside + name)) return false;
        aside.Added(name);
        folder.Removed(name);
        ReachedStep(CommitStep::MovedAside);
        return true;
    };
    // Every file that leaves goes before any new one comes in, so a new file never stands in the
    // folder while the old one it replaces does too. Once the last one is in, all have left, and
    // Finish may have deleted them: looked for again, a name could find a new file (under another
    // spelling, on a drive that ignores case).
    const bool lastIsIn = !record.arriving.isEmpty() && !staged.Holds(record.arriving.back());
    if (!lastIsIn)
        for (const QString& name : record.leaving)
            if (!moveAside(name)) return false;
    for (const QString& name : record.arriving) {
        const EntryKind kind = staged.Kind(name);
        if (kind == EntryKind::Missing) continue;
        // A commit stages only files; a link left there would bring in what lies outside the folder.
        if (kind != EntryKind::File) return FailWith(FileSystem::NotAFileError(kind));
        // A link where the file comes in is none of the commit's, and a rename would replace it.
        const EntryKind there = FileSystem::KindOf(m_folder + name);
        if (there == EntryKind::Link) return FailWith(FileSystem::NotAFileError(there));
        // Only the last file replaces its old self here; a folder in the way is refused by the system.
        if (!FileSystem::RenameFileOrLink(m_newFiles + name, m_folder + name)) return false;
        staged.Removed(name);
        ReachedStep(CommitStep::MovedIn);
    }
    if (record.leavingLast.isEmpty() || record.arriving.isEmpty()) return true;
    // Another spelling of the last file is a file of its own only while the folder lists both: on a
    // drive that ignores case the last file came in over it, and the listing shows one of the two.
    folder = ListedFolder(m_folder);
    if (!folder.IsListed()) return false;
    if (!folder.Holds(record.arriving.back())) return true;
    for (const QString& path : record.leavingLast)
        if (!moveAside(path)) return false;
    return true;
}

bool CommitStaging::Undo(const CommitRecord& record)
{
    // The last file comes in over the one it replaces: once it is in, nothing can be put back.
    if (LastIsIn(record)) return false;
    // Every file that came in goes back before any old one does, and none goes over anything: an old
    // file put back where a new one stays would leave the folder holding parts of both messages
    // for good, the new one lost.
    for (auto name = record.arriving.rbegin(); name != record.arriving.rend(); ++name) {
        const QString staged = m_newFiles + *name;
        if (!IsMissing(staged)) continue;
        const EntryKind there = FileSystem::KindOf(m_folder + *name);
        if (there != EntryKind::File) return FailWith(FileSystem::NotAFileError(there));
        if (!FileSystem::RenameToNewName(m_folder + *name, staged)) return false;
    }
    bool undone = true;
    for (auto name = record.leaving.rbegin(); name != record.leaving.rend(); ++name) {
        const QString aside = m_aside + *name;
        if (!IsMissing(aside)) undone = FileSystem::RenameToNewName(aside, m_folder + *name) && undone;
    }
    return undone;
}

CommitStaging::Finishing CommitStaging::Finish(const CommitRecord& record)
{
    // Until the renames are durable the record stays: after a power cut it completes them.
    if (!FileSystem::FlushFileSystem(m_folder)) return Finishing::NotDurable;
    ReachedStep(CommitStep::RenamesFlushed);
    // What was set aside goes, durably, before the record does, so that files aside without a
    // record can only mean damage (RemoveUnrecorded keeps them then).
    const ListedFolder aside(m_aside);
    for (const QStringList* leaving : { &record.leaving, &record.leavingLast })
        for (const QString& name : *leaving) {
            if (!aside.Holds(name)) continue;
            if (!FileSystem::RemoveFile(m_aside + name)) return Finishing::NotCleared;
            ReachedStep(CommitStep::SetAsideDeleted);
        }
    // The record's removal needs no flush: completing a commit that is complete changes nothing.
    if (!FileSystem::FlushFolder(m_aside) || !RemoveOwnRecord()) return Finishing::NotCleared;
    ReachedStep(CommitStep::RecordRemoved);
    // Emptied, the staging folder is this commit's own; a file someone put there keeps it. Left
    // without a record, it is cleared away by the next holder.
    if (FileSystem::RemoveEmptyFolder(m_newFiles) && FileSystem::RemoveEmptyFolder(m_aside))
        FileSystem::RemoveEmptyFolder(m_root);
    return Finishing::Done;
}

void CommitStaging::Abandon()
{
    // Where the drive allows it, the files put back are made durable before the record goes, so no
    // power cut finds them aside without it. A failed flush keeps no record all the same: it would
    // complete the commit the operator hears was undone.
    if (FileSystem::FlushFileSystem(m_folder)) ReachedStep(CommitStep::RenamesFlushed);
    if (RemoveOwnRecord()) ReachedStep(CommitStep::RecordRemoved);
}

bool CommitStaging::HoldsRecord() const
{
    const auto stamp = FileSystem::StampOf(RecordPath());
    return stamp && m_recordStamp && IsSameWrite(*stamp, *m_recordStamp);
}

bool CommitStaging::RemoveOwnRecord()
{
    if (HoldsRecord()) return FileSystem::RemoveFile(RecordPath());
    if (IsMissing(RecordPath())) return true;
    // Another holder's record stays, told as what stands in the way unless a failure before it is.
    if (FileSystem::LastError() == 0) FileSystem::SetLastError(EEXIST);
    return false;
}
