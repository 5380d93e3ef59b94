#include "FolderCommit.h"

#include "AtomicFile.h"
#include "FileSystem.h"
#include "ListedFolder.h"

#include <QSet>

#include <cerrno>

FolderCommit::FolderCommit(const HeldFolder& held, QString lastFile)
    : m_folder(held.Path()), m_lastFile(std::move(lastFile)), m_staging(m_folder)
{
}

FolderCommit::~FolderCommit()
{
    // A commit whose record is on disk stays for the next holder of the folder to complete.
    if (!m_newFiles.isEmpty()) m_staging.DiscardUnrecorded();
}

bool FolderCommit::IsOwnName(const QString& name)
{
    return name.compare(CommitStaging::Name(), Qt::CaseInsensitive) == 0 || IsTemporaryFileName(name);
}

bool FolderCommit::Begin()
{
    if (!m_staging.Create()) return false;
    m_newFiles = m_staging.NewFiles();
    return true;
}

void FolderCommit::Remove(const QString& name)
{
    m_removals.append(name);
}

FolderCommit::Result FolderCommit::Commit()
{
    return Commit(ListedFolder(m_folder));
}

FolderCommit::Result FolderCommit::Commit(const ListedFolder& present)
{
    if (m_newFiles.isEmpty()) return Result::Unchanged;
    const auto staged = FileSystem::ListFolder(m_newFiles);
    if (!staged || !present.IsListed()) return Result::Unchanged;

    // Everything that goes away: the files the clean-up removes, the leftovers of killed writes
    // and the files the new ones replace.
    CommitRecord record;
    QSet<QString> leaving;
    // Only a file the folder lists leaves, under that spelling: the record then says that a file of
    // its name not set aside was never there, and one back in the folder is no new file.
    const auto leave = [&](const QString& path) {
        if (leaving.contains(path) || !present.Holds(path)) return;
        leaving.insert(path);
        const bool otherSpelling = path != m_lastFile && path.compare(m_lastFile, Qt::CaseInsensitive) == 0;
        (otherSpelling ? record.leavingLast : record.leaving).append(path);
    };
    for (const QString& path : m_removals)
        if (path != m_lastFile) leave(path);
    for (const QString& name : present.Names())
        if (IsTemporaryFileName(name) && present.Kind(name) == FileSystem::EntryKind::File) leave(name);

    bool lastStaged = false;
    for (const QString& name : *staged) {
        const QString stagedFile = m_newFiles + name;
        const auto stagedMode = FileSystem::ModeOf(stagedFile);
        if (!stagedMode) {
            // Only the commit writes there; anything but a file it wrote is no file to bring in.
            FileSystem::SetLastError(FileSystem::NotAFileError(FileSystem::KindOf(stagedFile)));
            return Result::Unchanged;
        }
        const QString target = m_folder + name;
        const auto mode = FileSystem::ModeOf(target);
        const FileSystem::EntryKind kind = mode ? FileSystem::EntryKind::File : FileSystem::KindOf(target);
        if (mode) {
            if (*mode != *stagedMode && !FileSystem::SetMode(stagedFile, *mode)) return Result::Unchanged;
        } else if (kind != FileSystem::EntryKind::Missing) {
            // A folder, a link or anything else standing where a new file must go: the commit
            // replaces only files, and never a link of the operator's.
            m_obstacle = name;
            FileSystem::SetLastError(FileSystem::NotAFileError(kind));
            return Result::Unchanged;
        }
        // The last file replaces its old self in one rename, so it never leaves first.
        if (name == m_lastFile) {
            lastStaged = true;
            continue;
        }
        if (kind != FileSystem::EntryKind::Missing) {
            // On a drive that ignores case the name may reach a file listed under another spelling:
            // that file leaves, under the spelling by which the renames will find it.
            const QString listed = present.ListedSpelling(name);
            if (listed.isEmpty()) {
                FileSystem::SetLastError(EEXIST);
                return Result::Unchanged;
            }
            leave(listed);
        }
        record.arriving.append(name);
    }
    if (lastStaged) {
        record.arriving.append(m_lastFile);
        if (FileSystem::ModeOf(m_folder + m_lastFile)) {
            // Its old self never leaves first: the record says that it comes in over it.
            record.arrivingOver.append(m_lastFile);
        } else {
            // Coming in under a new spelling, it keeps the permissions of the spelling it replaces.
            for (const QString& other : record.leavingLast) {
                const auto mode = FileSystem::ModeOf(m_folder + other);
                if (!mode) continue;
                if (!FileSystem::SetMode(m_newFiles + m_lastFile, *mode)) return Result::Unchanged;
                break;
            }
        }
    } else {
        // Without a last file to wait for, every file leaves first.
        record.leaving += record.leavingLast;
        record.leavingLast.clear();
    }

    // A record that stays after a failure is completed by the next holder of the folder, whatever the
    // failure: the result says so, and the folder is never said to be as it was while one stays.
    if (!m_staging.Record(record)) return Failed();
    if (m_staging.CarryOut(record)) {
        // Once the record is gone, a staging folder left behind is cleared away and nothing more.
        const CommitStaging::Finishing finishing = m_staging.Finish(record);
        if (finishing == CommitStaging::Finishing::Done || !m_staging.HoldsRecord()) return Result::Done;
        return finishing == CommitStaging::Finishing::NotDurable ? Result::NotDurable : Result::NotCleared;
    }
    // The operator hears why the commit failed, not why putting things back did.
    const int cause = FileSystem::LastError();
    if (m_staging.Undo(record)) m_staging.Abandon();
    FileSystem::SetLastError(cause);
    return Failed();
}

FolderCommit::Result FolderCommit::Failed() const
{
    return m_staging.HoldsRecord() ? Result::Interrupted : Result::Unchanged;
}
