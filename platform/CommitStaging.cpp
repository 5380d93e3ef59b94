#include "CommitStaging.h"

#include "FileSystem.h"

#include <QHash>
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

// True when no folder on the way from root to the path is a link or anything but a folder, so a
// rename by that path stays below root. A part that is missing ends the way: nothing lies beyond.
bool WayIsReal(const QString& root, const QString& path)
{
    // Each '/' ends a folder on the way; a file at the top has none to look at.
    for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1)) {
        const EntryKind kind = FileSystem::KindOf(root + path.left(slash + 1));
        if (kind == EntryKind::Missing) return true;
        if (kind != EntryKind::Folder) return false;
    }
    return true;
}

// Makes the folders on the way to the path inside root that are missing.
bool MakeFoldersOnTheWay(const QString& root, const QString& path)
{
    for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1)) {
        const QString way = root + path.left(slash + 1);
        FileSystem::CreateFolder(way);
        if (!FileSystem::IsRealFolder(way)) return false;
    }
    return true;
}

bool IsMissing(const QString& path)
{
    return FileSystem::KindOf(path) == EntryKind::Missing;
}

// Refuses a rename because of what stands at the path or on the way to it, with that as the reason.
bool Refused(int code)
{
    FileSystem::SetLastError(code);
    return false;
}

// Makes a folder of the staging folder; one already there is left by another commit.
bool MakeStagingFolder(const QString& path)
{
    return FileSystem::CreateFolder(path) || (FileSystem::IsRealFolder(path) && Refused(EEXIST));
}

// The entries at the top of a folder, listed once with their kinds, so that a commit of many files
// asks of each what stands there without a look-up of its own; paths below the top are looked up.
class ListedFolder
{
public:
    explicit ListedFolder(QString folder) : m_folder(std::move(folder))
    {
        auto entries = FileSystem::ListFolderEntries(m_folder);
        m_listed = entries.has_value();
        if (!m_listed) return;
        m_kinds.reserve(static_cast<qsizetype>(entries->size()));
        for (FileSystem::FolderEntry& entry : *entries)
            m_kinds.insert(std::move(entry.name), entry.kind);
    }

    EntryKind Kind(const QString& path) const
    {
        if (!m_listed || path.contains(u'/')) return FileSystem::KindOf(m_folder + path);
        return m_kinds.value(path, EntryKind::Missing);
    }
    bool IsListed() const { return m_listed; }
    bool Holds(const QString& path) const { return Kind(path) != EntryKind::Missing; }
    void Added(const QString& path) { m_kinds.insert(path, EntryKind::File); }
    void Removed(const QString& path) { m_kinds.remove(path); }

private:
    QString m_folder;
    QHash<QString, EntryKind> m_kinds;
    bool m_listed = false;
};

bool IsPlainOrMissing(EntryKind kind)
{
    return kind == EntryKind::File || kind == EntryKind::Missing;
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
    if (IsMissing(RecordPath())) return FileSystem::RemoveTree(m_root) ? Recovery::Done : Recovery::Failed;
    if (FileSystem::KindOf(RecordPath()) != EntryKind::File || !FileSystem::IsRealFolder(m_newFiles)
        || !FileSystem::IsRealFolder(m_aside))
        return Recovery::Refused;
    const auto record = ReadCommitRecord(RecordPath(), Name());
    if (!record) return Recovery::Damaged;
    if (!RenamesStayInside(*record)) return Recovery::Refused;
    return (CarryOut(*record) || Undo(*record)) && Finish() ? Recovery::Done : Recovery::Failed;
}

bool CommitStaging::RenamesStayInside(const CommitRecord& record) const
{
    // A link on either side of a rename would carry a file in from outside or out to it. Files
    // the commit moved aside and staged are all plain files; a link among them is no file of ours.
    const ListedFolder aside(m_aside);
    const ListedFolder staged(m_newFiles);
    for (const QStringList* leaving : { &record.leaving, &record.leavingLast })
        for (const QString& path : *leaving)
            if (!WayIsReal(m_folder, path) || !WayIsReal(m_aside, path) || !IsPlainOrMissing(aside.Kind(path)))
                return false;
    for (const QString& name : record.arriving)
        if (!IsPlainOrMissing(staged.Kind(name))) return false;
    return true;
}

void CommitStaging::DiscardUnrecorded()
{
    if (FileSystem::IsRealFolder(m_root) && IsMissing(RecordPath())) FileSystem::RemoveTree(m_root);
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
    // Moves a file aside unless it went before or is gone; a folder or anything else at its place,
    // or a link on the way, is no file of the commit's.
    const auto moveAside = [&](const QString& path) {
        if (aside.Holds(path)) return true;
        // Its replacement already came in: the old file went aside before.
        if (arriving.contains(path) && !staged.Holds(path)) return true;
        const QString here = m_folder + path;
        const EntryKind kind = folder.Kind(path);
        if (kind == EntryKind::Missing) return true;
        if (kind != EntryKind::File && kind != EntryKind::Link) return Refused(FileSystem::NotAFileError(kind));
        if (!WayIsReal(m_folder, path)) return Refused(ENOTDIR);
        // Nothing stands at its place aside (the listing says so), and the system refuses to put a
        // file over a folder should one come meanwhile.
        if (!MakeFoldersOnTheWay(m_aside, path) || !FileSystem::RenameFileOrLink(here, m_aside + path)) return false;
        aside.Added(path);
        folder.Removed(path);
        ReachedStep(CommitStep::MovedAside);
        return true;
    };
    // Every file that leaves goes before any new one comes in, so a new file never stands in the
    // folder while the old one it replaces does too.
    for (const QString& path : record.leaving)
        if (!moveAside(path)) return false;
    for (const QString& name : record.arriving) {
        const QString stagedFile = m_newFiles + name;
        const EntryKind kind = FileSystem::KindOf(stagedFile);
        if (kind == EntryKind::Missing) continue;
        // A commit stages only files; a link left there would bring in what lies outside the folder.
        if (kind != EntryKind::File) return Refused(FileSystem::NotAFileError(kind));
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
    for (auto path = record.leaving.rbegin(); path != record.leaving.rend(); ++path) {
        const QString aside = m_aside + *path;
        if (IsMissing(aside)) continue;
        undone
            = (WayIsReal(m_folder, *path) || Refused(ENOTDIR)) && FileSystem::Rename(aside, m_folder + *path) && undone;
    }
    return undone;
}

bool CommitStaging::Finish()
{
    // Until the renames are durable the record stays: after a power cut it completes them. Its
    // removal needs no flush: completing a commit that is complete changes nothing.
    if (!FileSystem::FlushFileSystem(m_folder)) return false;
    ReachedStep(CommitStep::RenamesFlushed);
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
