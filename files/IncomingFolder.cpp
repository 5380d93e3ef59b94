#include "IncomingFolder.h"

#include "AtomicFile.h"
#include "FileSystem.h"

#include <cerrno>
#include <vector>

namespace {

// Names of other programs' folders being filled that happen to be taken.
constexpr int kNameAttempts = 100;

} // namespace

void IncomingFolder::ClearDeadOnesBeside(const QString& path)
{
    const QString parent = FileSystem::ParentFolder(path);
    for (const FileSystem::FolderEntry& entry : FileSystem::ListFolderEntries(parent).value_or(std::vector<FileSystem::FolderEntry>())) {
        if (entry.kind != FileSystem::EntryKind::Folder || !IsTemporaryFileName(entry.name)) continue;
        const QString folder = FileSystem::PathInFolder(parent, entry.name);
        const FolderLock dead(folder, std::chrono::milliseconds(0));
        if (dead.GetState() == FolderLock::State::Held) FileSystem::RemoveTree(folder);
    }
}

IncomingFolder::IncomingFolder(QString path) : m_path(std::move(path)), m_parent(FileSystem::ParentFolder(m_path))
{
    ClearDeadOnesBeside(m_path);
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

IncomingFolder::~IncomingFolder()
{
    // Still held, so no one else clears it away meanwhile.
    if (IsMade() && !m_broughtIn) FileSystem::RemoveTree(m_temporary);
}

IncomingFolder::Result IncomingFolder::BringIn()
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
