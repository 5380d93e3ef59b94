#include "FolderLock.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

FolderLock::Waiting FolderLock::SetWaiting(Waiting waiting)
{
    return std::exchange(t_waiting, std::move(waiting));
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience)
{
    m_fd = ::open(folder.toStdString().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    // Each holder opens the folder anew, so two holders in one process exclude each other as two
    // programs do.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    WaitAnnouncement announcement(folder);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            return;
        }
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) return;
        if (std::chrono::steady_clock::now() >= giveUp) {
            m_state = State::Busy;
            return;
        }
        announcement.Retrying();
        std::this_thread::sleep_for(kRetryInterval);
    }
}

FolderLock::~FolderLock()
{
    // Closing the folder lets the lock go.
    if (m_fd >= 0) ::close(m_fd);
}
