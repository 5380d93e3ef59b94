/*
 * Lists a folder once into a hash from name to entry kind and answers kind and spelling questions
 * from it; when the listing fails, the error is kept, Kind asks the drive name by name, and
 * ListedSpelling finds no listed name.
 */
#include "ListedFolder.h"

#include <utility>

using FileSystem::EntryKind;

ListedFolder::ListedFolder(QString folder) : m_folder(std::move(folder))
{
    auto entries = FileSystem::ListFolderEntries(m_folder);
    m_listed = entries.has_value();
    if (!m_listed) {
        m_error = FileSystem::LastError();
        return;
    }
    // Reserved up front so tens of thousands of names hash without regrowing.
    m_kinds.reserve(static_cast<qsizetype>(entries->size()));
    for (FileSystem::FolderEntry& entry : *entries)
        m_kinds.insert(std::move(entry.name), entry.kind);
}

EntryKind ListedFolder::Kind(const QString& name) const
{
    if (!m_listed) return FileSystem::KindOf(FileSystem::PathInFolder(m_folder, name));
    return m_kinds.value(name, EntryKind::Missing);
}

QString ListedFolder::ListedSpelling(const QString& name) const
{
    if (m_kinds.contains(name)) return name;
    // The drive decides whether an unlisted name still reaches an entry, so a case-only match
    // counts only where the drive ignores case.
    if (FileSystem::KindOf(FileSystem::PathInFolder(m_folder, name)) == EntryKind::Missing) return QString();
    // Only a name that reaches an entry without being listed gets here, on a drive that ignores case.
    for (auto listed = m_kinds.keyBegin(); listed != m_kinds.keyEnd(); ++listed)
        if (listed->compare(name, Qt::CaseInsensitive) == 0) return *listed;
    return QString();
}

QStringList ListedFolder::Names() const
{
    return QStringList(m_kinds.keyBegin(), m_kinds.keyEnd());
}
