#pragma once

#include <QString>

#include <chrono>
#include <functional>

// One holder of a folder at a time, across threads and programs: an advisory lock on the folder
// itself, so no file of its own stands in the folder, and the system lets it go when the holding
// process ends, however it ends. On a file system that takes no lock on a folder (as NFS may
// not), the folder is held without one, and holders there do not exclude each other.
class FolderLock
{
public:
    enum class State { Held, Busy, Failed };

    // Waits at most `patience` while another holder has the folder.
    FolderLock(const QString& folder, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held, Busy when another holder kept it past the patience, Failed when the folder cannot be opened.
    State GetState() const { return m_state; }

    // Told about waits of this thread: called with true at each retry while another holder has the
    // folder, and once with false when that wait ends (held or given up), so the program can show
    // that it waits and keep its windows painted. Answers the one it replaces; empty is none.
    using Waiting = std::function<void(const QString& folder, bool waiting)>;
    static Waiting SetWaiting(Waiting waiting);

private:
    // Busy: try again.
    State TryOnce(const QString& folder);

    int m_fd = -1;
    State m_state = State::Failed;
};
