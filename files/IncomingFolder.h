#pragma once

#include "FolderLock.h"

#include <QString>

#include <optional>

// A folder that does not stand yet, filled under a temporary name beside its place and brought in
// whole by one rename: a program killed on the way leaves no folder, empty or half filled, under
// its name. It is held while it is filled, so the next one made beside it tells what a dead one
// left from one still being filled, and clears that away.
class IncomingFolder
{
public:
    enum class Result {
        Done,
        // Something came to stand at the folder's place meanwhile: nothing was brought in.
        Taken,
        // The files could not be made durable or the rename failed: nothing stands at the place.
        Failed,
        // The folder stands at its place, but the flush that makes that durable failed.
        NotDurable,
    };

    // path: where the folder goes, without a trailing '/'. What killed ones left beside it goes first.
    explicit IncomingFolder(QString path);
    // Removes the folders beside the path that killed ones left: those of the temporary names that no
    // one holds.
    static void ClearDeadOnesBeside(const QString& path);
    // A folder not brought in goes with everything in it.
    ~IncomingFolder();
    IncomingFolder(const IncomingFolder&) = delete;
    IncomingFolder& operator=(const IncomingFolder&) = delete;

    // False when the temporary folder could not be made; the file layer's last error says why.
    bool IsMade() const { return !m_filling.isEmpty(); }
    // Where the folder's files are written, ending with '/'.
    const QString& Filling() const { return m_filling; }
    // Makes the files durable, then brings the folder in under its name.
    Result BringIn();

private:
    QString m_path;
    QString m_parent;
    QString m_temporary;
    QString m_filling;
    std::optional<FolderLock> m_held;
    bool m_broughtIn = false;
};
