#include "FolderLock.h"

#include "FileSystem.h"

#include <cerrno>
#include <cstdlib>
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

bool IsLink(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Without its trailing '/', which would have the system follow a link at the folder.
QString WithoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// The folders on the way to the folder, from the top: "/a/b/c" gives "/a" and "/a/b".
std::vector<QString> FoldersOnTheWay(const QString& folder)
{
    std::vector<QString> way;
    for (qsizetype slash = folder.indexOf(u'/', 1); slash > 0; slash = folder.indexOf(u'/', slash + 1))
        way.push_back(folder.left(slash));
    return way;
}

// Where the path leads with every link on it followed; empty when it leads nowhere.
std::string RealPlace(const QString& path)
{
    char* real = ::realpath(FileSystem::NativeName(path).c_str(), nullptr);
    if (!real) return std::string();
    std::string place(real);
    ::free(real);
    return place;
}

std::vector<std::string> RealPlaces(const std::vector<QString>& folders)
{
    std::vector<std::string> places;
    for (const QString& folder : folders)
        places.push_back(RealPlace(folder));
    return places;
}

} // namespace

ReplaceableHook<std::function<void(const QString&)>>& FolderOpenedHook()
{
    static ReplaceableHook<std::function<void(const QString&)>> hook([](const QString&) { });
    return hook;
}

FolderLock::Waiting FolderLock::SetWaiting(Waiting waiting)
{
    return std::exchange(t_waiting, std::move(waiting));
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience)
    : m_folder(WithoutTrailingSlash(folder))
    , m_path(PathAsListed())
    // Links on the way as it stands now are the operator's (a work folder kept on another disk);
    // only a change while the lock is awaited is refused.
    , m_way(RealPlaces(FoldersOnTheWay(m_folder)))
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    WaitAnnouncement announcement(folder);
    while ((m_state = TryOnce()) == State::Busy && std::chrono::steady_clock::now() < giveUp) {
        announcement.Retrying();
        std::this_thread::sleep_for(kRetryInterval);
    }
    if (m_state != State::Held && m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderLock::State FolderLock::TryOnce()
{
    if (m_fd >= 0) ::close(m_fd);
    // Each try opens the folder anew, so two holders in one process exclude each other as two
    // programs do, and a folder renamed away meanwhile is let go.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        if (IsLink(m_path)) {
            m_link = m_folder;
            return State::Link;
        }
        FileSystem::SetLastError(error);
        return State::Failed;
    }
    FolderOpenedHook().Active()(m_folder);
    int error = 0;
    do
        error = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    while (error == EINTR);
    if (error == EWOULDBLOCK) return State::Busy;
    if (error != 0 && !LocksUnsupported(error)) {
        FileSystem::SetLastError(error);
        return State::Failed;
    }
    return StillNamesFolder();
}

std::string FolderLock::PathAsListed() const
{
    const QString name = m_folder.mid(m_folder.lastIndexOf(u'/') + 1);
    // No name (the top, or no path at all) has no other spelling.
    if (name.isEmpty()) return FileSystem::NativeName(m_folder);
    const std::string parent = RealPlace(FileSystem::ParentFolder(m_folder));
    const QString listed = parent.empty()
        ? QString()
        : FileSystem::ListedPath(FileSystem::PathInFolder(FileSystem::NameFromNative(parent), name));
    return FileSystem::NativeName(listed.isEmpty() ? m_folder : listed);
}

FolderLock::State FolderLock::StillNamesFolder()
{
    const std::vector<QString> way = FoldersOnTheWay(m_folder);
    for (std::size_t i = 0; i < way.size(); ++i) {
        const std::string place = RealPlace(way[i]);
        // Gone: the next try finds out what stands there now.
        if (place.empty()) return State::Busy;
        if (place != m_way[i]) {
            m_link = way[i];
            return State::Link;
        }
    }
    // Its listed spelling changed while it was awaited (renamed away, and another made under the
    // name in another case): the next try holds the folder by the spelling it has now.
    if (std::string listed = PathAsListed(); listed != m_path) {
        m_path = std::move(listed);
        return State::Busy;
    }
    struct stat named {};
    if (::lstat(m_path.c_str(), &named) != 0) return State::Busy;
    if (S_ISLNK(named.st_mode)) {
        m_link = m_folder;
        return State::Link;
    }
    // A holder before may have renamed the folder away and made a new one under its name.
    struct stat held {};
    const bool same = ::fstat(m_fd, &held) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    return same ? State::Held : State::Busy;
}

FolderLock::~FolderLock()
{
    // Closing the folder lets the lock go.
    if (m_fd >= 0) ::close(m_fd);
}
