#include "FolderLock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetryInterval { 10 };

} // namespace

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience)
{
    m_fd = ::open(folder.toStdString().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    // Each holder opens the folder anew, so two holders in one process exclude each other as two
    // programs do.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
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
        std::this_thread::sleep_for(kRetryInterval);
    }
}

FolderLock::~FolderLock()
{
    // Closing the folder lets the lock go.
    if (m_fd >= 0) ::close(m_fd);
}
