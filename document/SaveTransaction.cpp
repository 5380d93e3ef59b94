#include "SaveTransaction.h"

#include "FileSystem.h"
#include "MessageFolder.h"

#include <algorithm>

namespace {

constexpr int kStagingAttempts = 100;
// Inside the staging folder: what Commit moved aside, deleted once the new files are in place.
const QString kAsideName = QStringLiteral(".aside");

} // namespace

SaveTransaction::SaveTransaction(QString folder) : m_folder(std::move(folder)) { }

SaveTransaction::~SaveTransaction()
{
    if (!m_staging.isEmpty() && !m_keepStaging) FileSystem::RemoveTree(m_staging);
}

bool SaveTransaction::Begin()
{
    for (int i = 1; i <= kStagingAttempts; ++i) {
        const QString staging = m_folder + QStringLiteral(".saving-%1").arg(i);
        if (FileSystem::CreateFolder(staging)) {
            m_staging = staging + u'/';
            return true;
        }
    }
    return false;
}

bool SaveTransaction::DeleteNonBitmapFiles(const QStringList& keep)
{
    return CollectNonBitmapFiles(m_folder, keep);
}

bool SaveTransaction::DeleteEveryFile()
{
    const auto names = FileSystem::ListFolder(m_folder);
    if (!names) return false;
    for (const QString& name : *names) {
        const auto kind = FileSystem::KindOf(m_folder + name);
        if (kind == FileSystem::EntryKind::File || kind == FileSystem::EntryKind::Link) m_removals.push_back(m_folder + name);
    }
    return true;
}

bool SaveTransaction::CollectNonBitmapFiles(const QString& folder, const QStringList& keep)
{
    const auto names = FileSystem::ListFolder(folder);
    if (!names) return false;
    for (const QString& name : *names) {
        const QString path = folder + name;
        if (path + u'/' == m_staging) continue;
        if (name.toLower().contains(u".bmp") || keep.contains(name)) continue;
        if (FolderHasEntries(path)) {
            if (!CollectNonBitmapFiles(path + u'/', {})) return false;
            continue;
        }
        const auto kind = FileSystem::KindOf(path);
        if (kind == FileSystem::EntryKind::File || kind == FileSystem::EntryKind::Link) m_removals.push_back(path);
    }
    return true;
}

bool SaveTransaction::Commit()
{
    const auto staged = FileSystem::ListFolder(m_staging);
    if (!staged) return false;

    // Everything that goes away: the files the clean-up removes and those the new files replace.
    std::vector<QString> leaving = m_removals;
    for (const QString& name : *staged) {
        if (FileSystem::KindOf(m_staging + name) != FileSystem::EntryKind::File) return false;
        const QString target = m_folder + name;
        switch (FileSystem::KindOf(target)) {
        case FileSystem::EntryKind::Missing:
            break;
        case FileSystem::EntryKind::File:
        case FileSystem::EntryKind::Link:
            if (std::find(leaving.begin(), leaving.end(), target) == leaving.end()) leaving.push_back(target);
            break;
        default:
            // A folder or anything else standing where a new file must go.
            return false;
        }
    }

    // The staged files are written without flushing each; one flush makes them all durable
    // before anything is renamed, so no rename can put a file in place whose bytes could be lost.
    if (!FileSystem::FlushFileSystem(m_staging)) return false;

    const QString aside = m_staging + kAsideName + u'/';
    if (!FileSystem::CreateFolder(aside)) return false;
    std::vector<std::pair<QString, QString>> movedAside;
    for (const QString& path : leaving) {
        const QString parked = aside + QString::number(movedAside.size());
        if (!FileSystem::Rename(path, parked)) {
            PutBack(movedAside);
            return false;
        }
        movedAside.emplace_back(path, parked);
    }

    std::vector<std::pair<QString, QString>> placed;
    for (const QString& name : *staged) {
        if (!FileSystem::Rename(m_staging + name, m_folder + name)) {
            PutBack(placed);
            PutBack(movedAside);
            return false;
        }
        placed.emplace_back(m_staging + name, m_folder + name);
    }

    FileSystem::RemoveTree(m_staging);
    m_staging.clear();
    return true;
}

// Undoes moves, each pair being (where it was, where it went).
void SaveTransaction::PutBack(const std::vector<std::pair<QString, QString>>& moves)
{
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        if (!FileSystem::Rename(move->second, move->first)) m_keepStaging = true;
}
