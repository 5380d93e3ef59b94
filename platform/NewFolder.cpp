#include "NewFolder.h"

#include "AtomicFile.h"
#include "FileSystem.h"

#include <cerrno>
#include <vector>

namespace {

// Names of other programs' folders being filled that happen to be taken.
constexpr int kNameAttempts = 100;

QString ParentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// What killed ones left: folders of the temporary names that no one holds.
void ClearDeadOnes(const QString& parent)
{
    for (const FileSystem::FolderEntry& entry : FileSystem::ListFolderEntries(parent).value_or(std::vector<FileSystem::FolderEntry>())) {
        if (entry.kind != FileSystem::EntryKind::Folder || !IsTemporaryFileName(entry.name)) continue;
        const QString path = FileSystem::PathInFolder(parent, entry.name);
        const FolderLock dead(path, std::chrono::milliseconds(0));
        if (dead.GetState() == FolderLock::State::Held) FileSystem::RemoveTree(path);
    }
}

} // namespace

NewFolder::NewFolder(QString path) : m_path(std::move(path)), m_parent(ParentOf(m_path))
{
    ClearDeadOnes(m_parent);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString folder = FileSystem::PathInFolder(m_parent, NextTemporaryName());
        if (FileSystem::CreateFolder(folder)) {
            m_held.emplace(folder, std::chrono::milliseconds(0));
            if (m_held->GetState() == FolderLock::State::Held) {
                m_temporary = folder;
                m_filling = folder + u'/';
                return;
            }
            // Until it is held it looks dead: another program making a folder beside it may have
            // cleared it away, or hold it to do so. Another name is free of that.
            m_held.reset();
            FileSystem::RemoveEmptyFolder(folder);
            continue;
        }
        if (FileSystem::KindOf(folder) == FileSystem::EntryKind::Missing) return;
    }
}

NewFolder::~NewFolder()
{
    // Still held, so no one else clears it away meanwhile.
    if (IsMade() && !m_broughtIn) FileSystem::RemoveTree(m_temporary);
}

NewFolder::Result NewFolder::BringIn()
{
    if (!IsMade()) return Result::Failed;
    // The files are on the disk before their folder comes in, so it never stands there half filled.
    if (!FileSystem::FlushFileSystem(m_filling)) return Result::Failed;
    if (!FileSystem::RenameToNewName(m_temporary, m_path))
        return FileSystem::LastError() == EEXIST || FileSystem::LastError() == ENOTEMPTY ? Result::Taken
                                                                                           : Result::Failed;
    m_broughtIn = true;
    return FileSystem::FlushFolder(m_parent) ? Result::Done : Result::NotDurable;
}
