#include "FolderLock.h"

#include "FileSystem.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetryInterval { 10 };

// Per thread, so a wait on a worker thread never reaches the windows.
thread_local FolderLock::Waiting t_waiting;

// Ends a wait that was announced, however the constructor leaves.
class WaitAnnouncement
{
public:
    explicit WaitAnnouncement(const QString& folder)
        : m_folder(folder)
    {
    }
    ~WaitAnnouncement()
    {
        if (m_announced && t_waiting) t_waiting(m_folder, false);
    }
    WaitAnnouncement(const WaitAnnouncement&) = delete;
    WaitAnnouncement& operator=(const WaitAnnouncement&) = delete;

    void Retrying()
    {
        if (!t_waiting) return;
        m_announced = true;
        t_waiting(m_folder, true);
    }

private:
    const QString& m_folder;
    bool m_announced = false;
};

// Errors of a file system that takes no lock on a folder opened for reading.
bool LocksUnsupported(int error)
{
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// True when the path still names the folder open at fd: a holder before may have renamed the
// folder away and made a new one under its name.
bool StillNamesFolder(const std::string& path, int fd)
{
    struct stat named {};
    struct stat held {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

} // namespace

FolderLock::Waiting FolderLock::SetWaiting(Waiting waiting)
{
    return std::exchange(t_waiting, std::move(waiting));
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    WaitAnnouncement announcement(folder);
    while ((m_state = TryOnce(folder)) == State::Busy && std::chrono::steady_clock::now() < giveUp) {
        announcement.Retrying();
        std::this_thread::sleep_for(kRetryInterval);
    }
    if (m_state != State::Held && m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderLock::State FolderLock::TryOnce(const QString& folder)
{
    if (m_fd >= 0) ::close(m_fd);
    // Each try opens the folder anew, so two holders in one process exclude each other as two
    // programs do, and a folder renamed away meanwhile is let go.
    const std::string path = FileSystem::NativeName(folder);
    m_fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        FileSystem::SetLastError(errno);
        return State::Failed;
    }
    int error = 0;
    do
        error = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    while (error == EINTR);
    if (LocksUnsupported(error)) return State::Held;
    if (error == EWOULDBLOCK) return State::Busy;
    if (error != 0) {
        FileSystem::SetLastError(error);
        return State::Failed;
    }
    return StillNamesFolder(path, m_fd) ? State::Held : State::Busy;
}

FolderLock::~FolderLock()
{
    // Closing the folder lets the lock go.
    if (m_fd >= 0) ::close(m_fd);
}
