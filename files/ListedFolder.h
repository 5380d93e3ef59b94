#pragma once

#include "FileSystem.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The entries of a folder, listed once with what each is, so that work on many files asks of
// each what stands there without a look-up of its own. A folder may hold tens of thousands of
// names: they are hashed. The listing is what the folder held when it was taken: whoever acts on
// a folder lists it while holding it, and keeps the listing current with Added and Removed.
class ListedFolder
{
public:
    // folder: with or without a trailing '/'.
    explicit ListedFolder(QString folder);

    const QString& Folder() const { return m_folder; }
    // False when the folder could not be listed (it may be missing); Kind then looks at the entry.
    bool IsListed() const { return m_listed; }
    // Why the folder could not be listed, as an errno code; 0 when it was.
    int Error() const { return m_error; }

    // What the listing shows under the name (Missing for none), the link itself for a link.
    FileSystem::EntryKind Kind(const QString& name) const;
    bool Holds(const QString& name) const { return Kind(name) != FileSystem::EntryKind::Missing; }
    // A file that came in under the name, or one that went, since the listing was taken.
    void Added(const QString& name) { m_kinds.insert(name, FileSystem::EntryKind::File); }
    void Removed(const QString& name) { m_kinds.remove(name); }

    // The name under which the listing shows the entry that the name reaches in the folder: the
    // name itself when listed; where the name reaches an entry without being listed, the drive
    // ignores case and the entry is the listed name that differs from it only in case. Empty when
    // the name reaches no entry, or one that no listed name spells.
    QString ListedSpelling(const QString& name) const;

    // The names listed, in no particular order.
    QStringList Names() const;

private:
    QString m_folder;
    QHash<QString, FileSystem::EntryKind> m_kinds;
    bool m_listed = false;
    int m_error = 0;
};
