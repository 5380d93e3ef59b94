/*
 * Wraps std::filesystem and POSIX calls behind QString paths and reports failure as false or an
 * empty optional; each std::filesystem call takes an error_code and so never throws. Most
 * functions pass their path through ToPath, which drops trailing slashes. Bounded reads take one
 * byte more than allowed, so a file that is too long can be told from one that fits. Stamps built
 * from stat name the file by device and inode along with its size and times.
 */
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace FileSystem {

namespace {

// A trailing '/' would make the system look through a link at the path, so it goes.
fs::path ToPath(QString path)
{
    // The loop stops at one character, so "/" stays the root while "a//" becomes "a".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return fs::path(path.toStdString());
}

FileStamp StampFrom(const struct stat& status)
{
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    // Times become whole nanoseconds: 2 s and 5 ns give 2000000005. Device and inode name the file
    // itself, not its path.
    return FileStamp { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec,
        static_cast<std::int64_t>(status.st_ctim.tv_sec) * kNsPerSecond + status.st_ctim.tv_nsec };
}

// Reads up to count bytes from the descriptor; nothing when a read fails.
std::optional<std::string> ReadUpTo(int fd, std::size_t count)
{
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < count) {
        // Each read asks for at most what is still missing, so no more than count bytes are kept.
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, count - bytes.size()));
        // A read interrupted by a signal is retried, not reported.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // End of file before count is no error: the shorter result is returned.
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace

EntryKind KindOf(const QString& path)
{
    if (path.isEmpty()) return EntryKind::Missing;
    std::error_code error;
    // symlink_status does not follow a link, so a link, even a dangling one, is reported as Link.
    const fs::file_status status = fs::symlink_status(ToPath(path), error);
    // Any failure, such as denied permission, counts as Missing.
    if (error) return EntryKind::Missing;
    switch (status.type()) {
    case fs::file_type::regular:
        return EntryKind::File;
    case fs::file_type::directory:
        return EntryKind::Folder;
    case fs::file_type::symlink:
        return EntryKind::Link;
    case fs::file_type::not_found:
        return EntryKind::Missing;
    // Sockets, pipes, devices and unknown types are Other.
    default:
        return EntryKind::Other;
    }
}

bool IsRealFolder(const QString& path)
{
    return KindOf(path) == EntryKind::Folder;
}

bool IsFileOrLink(const QString& path)
{
    const EntryKind kind = KindOf(path);
    return kind == EntryKind::File || kind == EntryKind::Link;
}

bool IsRoot(const QString& path)
{
    std::error_code error;
    // weakly_canonical resolves links and ".." in the existing part, so "/tmp/.." compares as "/".
    const fs::path canonical = fs::weakly_canonical(ToPath(path), error);
    if (error) return false;
    if (canonical == canonical.root_path()) return true;
    // A mount point is the root of its file system, as a drive's root is on Windows.
    struct stat here {};
    struct stat parent {};
    if (::stat(canonical.c_str(), &here) != 0 || ::stat(canonical.parent_path().c_str(), &parent) != 0)
        return false;
    // A device that differs from the parent's marks a mount point, such as a stick mounted at
    // /mnt/usb.
    return here.st_dev != parent.st_dev;
}

bool IsSameEntry(const QString& a, const QString& b)
{
    std::error_code error;
    return fs::equivalent(ToPath(a), ToPath(b), error) && !error;
}

bool CreateFolder(const QString& path)
{
    std::error_code error;
    // create_directory gives false for a folder that already exists and makes no missing parents.
    return fs::create_directory(ToPath(path), error) && !error;
}

std::optional<QStringList> ListFolder(const QString& path)
{
    std::error_code error;
    fs::directory_iterator it(ToPath(path), error);
    if (error) return std::nullopt;
    QStringList names;
    // A failure partway through discards the partial list.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return std::nullopt;
        // Only the names are kept; directory_iterator skips "." and "..".
        names.append(QString::fromStdString(it->path().filename().string()));
    }
    if (error) return std::nullopt;
    return names;
}

bool RemoveFile(const QString& path)
{
    const EntryKind kind = KindOf(path);
    // Folders are refused so fs::remove cannot take an empty one here; a link is removed, not its
    // target.
    if (kind == EntryKind::Folder || kind == EntryKind::Missing) return false;
    std::error_code error;
    return fs::remove(ToPath(path), error) && !error;
}

bool RemoveEmptyFolder(const QString& path)
{
    // fs::remove fails on a folder with entries, so only an empty one goes.
    if (!IsRealFolder(path)) return false;
    std::error_code error;
    return fs::remove(ToPath(path), error) && !error;
}

bool RemoveTree(const QString& path)
{
    std::error_code error;
    // remove_all of a missing path removes nothing and reports no error, which gives true.
    fs::remove_all(ToPath(path), error);
    return !error;
}

bool Rename(const QString& from, const QString& to)
{
    // A folder target is refused; a file target is replaced by the rename.
    if (IsRealFolder(to)) return false;
    std::error_code error;
    fs::rename(ToPath(from), ToPath(to), error);
    return !error;
}

std::optional<std::string> ReadFile(const QString& path, std::size_t maxBytes)
{
    // One byte more than allowed tells a file that is too long.
    auto bytes = ReadFileStart(path, maxBytes + 1);
    // With maxBytes 16, a 17-byte result means the file is too long and gives nothing; 16 bytes or
    // fewer are returned.
    if (!bytes || bytes->size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileStart(const QString& path, std::size_t count)
{
    std::error_code error;
    // A folder opens as a stream but is no file to read.
    if (fs::is_directory(ToPath(path), error)) return std::nullopt;
    std::ifstream in(ToPath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // End of file also sets failbit, which ends the loop; only bad() below marks a real read
    // error.
    while (in && bytes.size() < count) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, count - bytes.size())));
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    // Only regular files get a stamp; stat follows links, so a link to a file stamps its target.
    if (path.isEmpty() || ::stat(ToPath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return StampFrom(status);
}

std::optional<StampedFile> ReadStampedFile(const QString& path, std::size_t maxBytes)
{
    if (path.isEmpty()) return std::nullopt;
    // A pipe that no one writes to must not hold the open up; a regular file ignores the flag.
    const int fd = ::open(ToPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<StampedFile> file;
    // fstat on the open descriptor checks the very file being read, not whatever the path names by
    // then.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // One byte more than allowed tells a file that is too long.
        if (auto bytes = ReadUpTo(fd, maxBytes + 1); bytes && bytes->size() <= maxBytes)
            file = StampedFile { std::move(*bytes), StampFrom(status) };
    }
    // A failed close discards even a read that succeeded.
    if (::close(fd) != 0) return std::nullopt;
    return file;
}

std::optional<QString> ReadError(const QString& path)
{
    std::error_code error;
    // The folder case comes first, because a folder can open as a stream.
    if (fs::is_directory(ToPath(path), error)) return QString::fromLocal8Bit(std::strerror(EISDIR));
    // errno is cleared so that a value left by an earlier call is not reported; EIO is used when
    // the failed open leaves it at zero.
    errno = 0;
    const std::ifstream in(ToPath(path), std::ios::binary);
    if (!in) return QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    return std::nullopt;
}

bool WriteFile(const QString& path, const std::string& bytes)
{
    // Opening truncates at once, so a failed write leaves the file short or empty.
    std::ofstream out(ToPath(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // close flushes the stream's buffer, so fail() after it also catches a write that failed
    // during that flush.
    out.close();
    return !out.fail();
}

bool FlushFileSystem(const QString& path)
{
    const int fd = ::open(ToPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // syncfs flushes the whole file system that holds the path, not just this entry.
    const bool flushed = ::syncfs(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

bool FlushFolder(const QString& path)
{
    const int fd = ::open(ToPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // fsync on a folder makes its entries, such as a new or renamed name, durable.
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

QString CurrentFolder()
{
    std::error_code error;
    const fs::path path = fs::current_path(error);
    return error ? QString() : QString::fromStdString(path.string());
}

bool SetCurrentFolder(const QString& path)
{
    std::error_code error;
    // The path is used as given, without ToPath's trimming.
    fs::current_path(fs::path(path.toStdString()), error);
    return !error;
}

bool IsWritableFolder(const QString& path)
{
    if (!QFileInfo(path).isDir()) return false;
    // Opening a temporary file proves write access; QTemporaryFile removes the probe when it goes
    // out of scope.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".dravix-write-XXXXXX")));
    return probe.open();
}

QString HomeFolder()
{
    return QDir::homePath();
}

} // namespace FileSystem
