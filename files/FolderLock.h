#pragma once

#include "ReplaceableHook.h"

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// One holder of a folder at a time, across threads and programs: an advisory lock on the folder
// itself, so no file of its own stands in the folder, and the system lets it go when the holding
// process ends, however it ends. On a file system that takes no lock on a folder (as NFS may
// not), the folder is held without one, and holders there do not exclude each other.
// The folder is held by the spelling its drive lists, the way to it resolved: through FUSE two
// spellings of one folder on a drive that ignores case are two inodes, whose locks would not
// exclude each other.
// The folder is opened without following a link, and once held its path must still name it by
// the same way: a link put at the folder or on the way to it while the lock was awaited would
// lead whoever works by the path into another folder.
class FolderLock
{
public:
    enum class State { Held, Busy, Failed, Link };

    // Waits at most `patience` while another holder has the folder.
    FolderLock(const QString& folder, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held, Busy when another holder kept it past the patience, Failed when the folder cannot be
    // opened, Link when the folder is a link or the way to it leads elsewhere than when the wait began.
    State GetState() const { return m_state; }
    // The link that made the state Link: the folder itself or a folder on the way to it.
    const QString& LinkFound() const { return m_link; }

    // Told about waits of this thread: called with true at each retry while another holder has the
    // folder, and once with false when that wait ends (held or given up), so the program can show
    // that it waits and keep its windows painted. Answers the one it replaces; empty is none.
    using Waiting = std::function<void(const QString& folder, bool waiting)>;
    static Waiting SetWaiting(Waiting waiting);

private:
    // Busy: try again.
    State TryOnce();
    // After the lock: whether the path still leads to the folder held.
    State StillNamesFolder();
    // The folder as the listings spell it, the way to it resolved and the folder itself not
    // followed; as named when a listing cannot be read.
    std::string PathAsListed() const;

    QString m_folder;
    // What is opened and held: the folder by its listed spelling.
    std::string m_path;
    // The real place of each folder on the way, as the wait began.
    std::vector<std::string> m_way;
    QString m_link;
    int m_fd = -1;
    State m_state = State::Failed;
};

// Called between the open of a folder and its lock, with the folder; tests replace it to change
// what stands at the path there.
ReplaceableHook<std::function<void(const QString&)>>& FolderOpenedHook();
