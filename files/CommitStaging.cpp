#include "CommitStaging.h"

#include "FileSystem.h"
#include "ListedFolder.h"

#include <QSet>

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

bool IsPlainOrMissing(EntryKind kind)
{
    return kind == EntryKind::File || kind == EntryKind::Missing;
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

CommitStaging::Recovery CommitStaging::Recover()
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
    const auto record = ReadCommitRecord(RecordPath(), Name());
    if (!record) return Recovery::Damaged;
    if (!RenamesStayInside(*record)) return Recovery::Refused;
    return (CarryOut(*record) || Undo(*record)) && Finish() ? Recovery::Done : Recovery::Failed;
}

CommitStaging::Recovery CommitStaging::RemoveUnrecorded()
{
    // Files are set aside only once the record is durable, and deleted before it goes: files aside
    // without a record mean a record lost to damage, and they may be all that is left of the old message.
    if (!IsEmptyFolderOrMissing(m_aside)) return Recovery::Refused;
    return FileSystem::RemoveTree(m_root) ? Recovery::Done : Recovery::Uncleared;
}

bool CommitStaging::RenamesStayInside(const CommitRecord& record) const
{
    // A link on either side of a rename would carry a file in from outside or out to it, or be
    // moved aside and deleted as a file of the message. Files the commit moved aside and staged are
    // all plain files, and it never renames a link in the folder: a link among them is no file of ours.
    const ListedFolder present(m_folder);
    const ListedFolder aside(m_aside);
    const ListedFolder staged(m_newFiles);
    for (const QStringList* leaving : { &record.leaving, &record.leavingLast })
        for (const QString& name : *leaving)
            if (present.Kind(name) == EntryKind::Link || !IsPlainOrMissing(aside.Kind(name))) return false;
    for (const QString& name : record.arriving)
        if (present.Kind(name) == EntryKind::Link || !IsPlainOrMissing(staged.Kind(name))) return false;
    return true;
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
    if (!WriteCommitRecord(RecordPath(), record) || !FileSystem::FlushFolder(m_root)) {
        FileSystem::RemoveFile(RecordPath());
        return false;
    }
    ReachedStep(CommitStep::RecordWritten);
    return true;
}

bool CommitStaging::CarryOut(const CommitRecord& record)
{
    const QSet<QString> arriving(record.arriving.begin(), record.arriving.end());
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
        // Its replacement already came in: the old file went aside before.
        if (arriving.contains(name) && !staged.Holds(name)) return true;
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
        const QString stagedFile = m_newFiles + name;
        const EntryKind kind = FileSystem::KindOf(stagedFile);
        if (kind == EntryKind::Missing) continue;
        // A commit stages only files; a link left there would bring in what lies outside the folder.
        if (kind != EntryKind::File) return FailWith(FileSystem::NotAFileError(kind));
        // A link where the file comes in is none of the commit's, and a rename would replace it.
        const EntryKind there = FileSystem::KindOf(m_folder + name);
        if (there == EntryKind::Link) return FailWith(FileSystem::NotAFileError(there));
        // Only the last file replaces its old self here; a folder in the way is refused by the system.
        if (!FileSystem::RenameFileOrLink(stagedFile, m_folder + name)) return false;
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
    if (!record.arriving.isEmpty() && IsMissing(m_newFiles + record.arriving.back())) return false;
    bool undone = true;
    for (auto name = record.arriving.rbegin(); name != record.arriving.rend(); ++name) {
        const QString staged = m_newFiles + *name;
        if (!IsMissing(staged) || !FileSystem::IsFileOrLink(m_folder + *name)) continue;
        undone = FileSystem::Rename(m_folder + *name, staged) && undone;
    }
    for (auto name = record.leaving.rbegin(); name != record.leaving.rend(); ++name) {
        const QString aside = m_aside + *name;
        if (!IsMissing(aside)) undone = FileSystem::Rename(aside, m_folder + *name) && undone;
    }
    return undone;
}

bool CommitStaging::Finish()
{
    // Until the renames are durable the record stays: after a power cut it completes them.
    if (!FileSystem::FlushFileSystem(m_folder)) return false;
    ReachedStep(CommitStep::RenamesFlushed);
    // What was set aside goes, durably, before the record does, so that files aside without a
    // record can only mean damage (RemoveUnrecorded keeps them then).
    const auto setAside = FileSystem::ListFolder(m_aside);
    if (!setAside) return false;
    for (const QString& name : *setAside) {
        if (!FileSystem::RemoveTree(m_aside + name)) return false;
        ReachedStep(CommitStep::SetAsideDeleted);
    }
    if (!FileSystem::FlushFolder(m_aside)) return false;
    // The record's removal needs no flush: completing a commit that is complete changes nothing.
    if (!FileSystem::RemoveFile(RecordPath())) return false;
    ReachedStep(CommitStep::RecordRemoved);
    return FileSystem::RemoveTree(m_root);
}

void CommitStaging::Abandon()
{
    // Where the drive allows it, the files put back are made durable before the record goes, so no
    // power cut finds them aside without it. A failed flush keeps no record all the same: it would
    // complete the commit the operator hears was undone.
    if (FileSystem::FlushFileSystem(m_folder)) ReachedStep(CommitStep::RenamesFlushed);
    if (FileSystem::RemoveFile(RecordPath())) ReachedStep(CommitStep::RecordRemoved);
}

bool CommitStaging::HoldsRecord() const
{
    return !IsMissing(RecordPath());
}
