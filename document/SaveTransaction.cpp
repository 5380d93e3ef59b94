#include "SaveTransaction.h"

#include "FileSystem.h"
#include "MessageFolder.h"

SaveTransaction::SaveTransaction(QString folder) : m_folder(std::move(folder)), m_staging(m_folder) { }

SaveTransaction::~SaveTransaction()
{
    // A commit whose record is on disk stays for the next save of the folder to complete.
    if (!m_newFiles.isEmpty()) m_staging.DiscardUnrecorded();
}

SettledFolder::State SaveTransaction::Begin()
{
    m_hold.emplace(m_folder);
    if (m_hold->GetState() != SettledFolder::State::Ready) return m_hold->GetState();
    if (!m_staging.Create()) return SettledFolder::State::Failed;
    m_newFiles = m_staging.NewFiles();
    return SettledFolder::State::Ready;
}

bool SaveTransaction::Commit()
{
    if (m_newFiles.isEmpty()) return false;
    const auto staged = FileSystem::ListFolder(m_newFiles);
    if (!staged) return false;

    // Everything that goes away: the files the clean-up removes and those the new files replace.
    CommitRecord record { m_removals, {} };
    // The message file comes in last, in one rename over the old one, so the folder never lacks one.
    for (const QString& name : *staged) {
        if (FileSystem::KindOf(m_newFiles + name) != FileSystem::EntryKind::File) return false;
        const QString target = m_folder + name;
        if (FileSystem::IsFileOrLink(target)) {
            if (!record.leaving.contains(name)) record.leaving.append(name);
        } else if (FileSystem::KindOf(target) != FileSystem::EntryKind::Missing) {
            // A folder or anything else standing where a new file must go.
            return false;
        }
        if (name != MessageFileName()) record.arriving.append(name);
    }
    if (staged->contains(MessageFileName())) {
        record.leaving.removeAll(MessageFileName());
        record.arriving.append(MessageFileName());
    }

    if (!m_staging.Record(record)) return false;
    if (m_staging.CarryOut(record)) {
        m_staging.Finish();
        return true;
    }
    // The operator hears why the commit failed, not why putting things back did.
    const int cause = FileSystem::LastError();
    if (m_staging.Undo(record)) m_staging.Finish();
    FileSystem::SetLastError(cause);
    return false;
}
