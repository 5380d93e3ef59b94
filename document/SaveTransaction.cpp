#include "SaveTransaction.h"

#include "FileSystem.h"
#include "MessageFolder.h"

namespace {

// It comes in last, in one rename over the old one, so the folder never lacks a message file.
const QString kMessageFileName = QStringLiteral("1.VRX");

} // namespace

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

bool SaveTransaction::DeleteNonBitmapFiles(const QStringList& keep)
{
    return CollectNonBitmapFiles(m_folder, keep);
}

bool SaveTransaction::DeleteEveryFile()
{
    const auto names = FileSystem::ListFolder(m_folder);
    if (!names) return false;
    for (const QString& name : *names)
        if (FileSystem::IsFileOrLink(m_folder + name)) m_removals.append(name);
    return true;
}

bool SaveTransaction::CollectNonBitmapFiles(const QString& folder, const QStringList& keep)
{
    const auto names = FileSystem::ListFolder(folder);
    if (!names) return false;
    for (const QString& name : *names) {
        const QString path = folder + name;
        if (folder == m_folder && name == SaveStaging::Name()) continue;
        if (name.toLower().contains(u".bmp") || keep.contains(name)) continue;
        if (FolderHasEntries(path)) {
            if (!CollectNonBitmapFiles(path + u'/', {})) return false;
            continue;
        }
        if (FileSystem::IsFileOrLink(path)) m_removals.append(path.mid(m_folder.size()));
    }
    return true;
}

bool SaveTransaction::Commit()
{
    if (m_newFiles.isEmpty()) return false;
    const auto staged = FileSystem::ListFolder(m_newFiles);
    if (!staged) return false;

    // Everything that goes away: the files the clean-up removes and those the new files replace.
    CommitRecord record { m_removals, {} };
    for (const QString& name : *staged) {
        if (FileSystem::KindOf(m_newFiles + name) != FileSystem::EntryKind::File) return false;
        const QString target = m_folder + name;
        if (FileSystem::IsFileOrLink(target)) {
            if (!record.leaving.contains(name)) record.leaving.append(name);
        } else if (FileSystem::KindOf(target) != FileSystem::EntryKind::Missing) {
            // A folder or anything else standing where a new file must go.
            return false;
        }
        if (name != kMessageFileName) record.arriving.append(name);
    }
    if (staged->contains(kMessageFileName)) {
        record.leaving.removeAll(kMessageFileName);
        record.arriving.append(kMessageFileName);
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
