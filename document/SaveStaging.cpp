#include "SaveStaging.h"

#include "FileSystem.h"

namespace {

// Names inside the staging folder.
const QString kNewFiles = QStringLiteral("new/");
const QString kAside = QStringLiteral("aside/");
const QString kRecord = QStringLiteral("record");

void ReachedStep(CommitStep step)
{
    CommitStepHook().Active()(step);
}

// True when every folder on the way from the folder to the path is a real folder, not a link, so
// a rename by that path stays inside the folder.
bool FoldersOnTheWayAreReal(const QString& folder, const QString& path)
{
    QString way = folder;
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        way += parts[i] + u'/';
        if (!FileSystem::IsRealFolder(way)) return false;
    }
    return true;
}

// Makes the folders on the way to the path inside root that are missing.
bool MakeFoldersOnTheWay(const QString& root, const QString& path)
{
    QString way = root;
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        way += parts[i] + u'/';
        FileSystem::CreateFolder(way);
        if (!FileSystem::IsRealFolder(way)) return false;
    }
    return true;
}

} // namespace

ReplaceableHook<std::function<void(CommitStep)>>& CommitStepHook()
{
    static ReplaceableHook<std::function<void(CommitStep)>> hook([](CommitStep) { });
    return hook;
}

SaveStaging::SaveStaging(QString folder) : m_folder(std::move(folder)), m_root(m_folder + Name() + u'/') { }

const QString& SaveStaging::Name()
{
    static const QString name = QStringLiteral(".dravix-save");
    return name;
}

QString SaveStaging::NewFiles() const
{
    return m_root + kNewFiles;
}

QString SaveStaging::RecordPath() const
{
    return m_root + kRecord;
}

QString SaveStaging::Aside() const
{
    return m_root + kAside;
}

bool SaveStaging::Create()
{
    return FileSystem::CreateFolder(m_root) && FileSystem::CreateFolder(NewFiles())
        && FileSystem::CreateFolder(Aside());
}

bool SaveStaging::Settle()
{
    switch (FileSystem::KindOf(m_root)) {
    case FileSystem::EntryKind::Missing:
        return true;
    case FileSystem::EntryKind::Folder:
        break;
    default:
        // Not a staging folder of ours: never followed, only removed.
        return FileSystem::RemoveFile(m_root);
    }
    if (FileSystem::KindOf(RecordPath()) != FileSystem::EntryKind::Missing) {
        // A record that cannot be read, or a staging folder that is not as a commit makes it (a
        // link would carry the renames out of the folder), leaves everything where it is.
        const bool ours = FileSystem::KindOf(RecordPath()) == FileSystem::EntryKind::File
            && FileSystem::IsRealFolder(NewFiles()) && FileSystem::IsRealFolder(Aside());
        const auto record = ours ? ReadCommitRecord(RecordPath(), Name()) : std::nullopt;
        return record && (CarryOut(*record) || Undo(*record)) && Finish();
    }
    return FileSystem::RemoveTree(m_root);
}

void SaveStaging::DiscardUnrecorded()
{
    if (FileSystem::IsRealFolder(m_root) && FileSystem::KindOf(RecordPath()) == FileSystem::EntryKind::Missing)
        FileSystem::RemoveTree(m_root);
}

bool SaveStaging::Record(const CommitRecord& record)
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

bool SaveStaging::CarryOut(const CommitRecord& record)
{
    // Every file that leaves goes before any new one comes in, so a new file never stands in the
    // folder while the old one it replaces does too.
    for (const QString& path : record.leaving) {
        const QString aside = Aside() + path;
        if (FileSystem::KindOf(aside) != FileSystem::EntryKind::Missing) continue;
        // Its replacement already came in: the old file went aside before.
        if (record.arriving.contains(path) && FileSystem::KindOf(NewFiles() + path) == FileSystem::EntryKind::Missing)
            continue;
        const QString here = m_folder + path;
        if (FileSystem::KindOf(here) == FileSystem::EntryKind::Missing) continue;
        if (!FileSystem::IsFileOrLink(here) || !FoldersOnTheWayAreReal(m_folder, path)
            || !MakeFoldersOnTheWay(Aside(), path) || !FileSystem::Rename(here, aside))
            return false;
        ReachedStep(CommitStep::MovedAside);
    }
    for (const QString& name : record.arriving) {
        const QString staged = NewFiles() + name;
        const FileSystem::EntryKind kind = FileSystem::KindOf(staged);
        if (kind == FileSystem::EntryKind::Missing) continue;
        // A save stages only files; a link left there would bring in what lies outside the folder.
        if (kind != FileSystem::EntryKind::File || !FileSystem::Rename(staged, m_folder + name)) return false;
        ReachedStep(CommitStep::MovedIn);
    }
    return true;
}

bool SaveStaging::Undo(const CommitRecord& record)
{
    // The last file comes in over the one it replaces: once it is in, nothing can be put back.
    if (!record.arriving.isEmpty()
        && FileSystem::KindOf(NewFiles() + record.arriving.back()) == FileSystem::EntryKind::Missing)
        return false;
    bool undone = true;
    for (auto name = record.arriving.rbegin(); name != record.arriving.rend(); ++name) {
        const QString staged = NewFiles() + *name;
        if (FileSystem::KindOf(staged) != FileSystem::EntryKind::Missing || !FileSystem::IsFileOrLink(m_folder + *name))
            continue;
        undone = FileSystem::Rename(m_folder + *name, staged) && undone;
    }
    for (auto path = record.leaving.rbegin(); path != record.leaving.rend(); ++path) {
        const QString aside = Aside() + *path;
        if (FileSystem::KindOf(aside) == FileSystem::EntryKind::Missing) continue;
        undone = FoldersOnTheWayAreReal(m_folder, *path) && FileSystem::Rename(aside, m_folder + *path) && undone;
    }
    return undone;
}

bool SaveStaging::Finish()
{
    // Until the renames are durable the record stays: after a power cut it completes them.
    if (!FileSystem::FlushFileSystem(m_folder)) return false;
    ReachedStep(CommitStep::RenamesFlushed);
    if (!FileSystem::RemoveFile(RecordPath()) || !FileSystem::FlushFolder(m_root)) return false;
    ReachedStep(CommitStep::RecordRemoved);
    return FileSystem::RemoveTree(m_root);
}
