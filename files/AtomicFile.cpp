#include "AtomicFile.h"

#include "FileSystem.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTemporaryNameAttempts = 100;
const QString kTemporaryPrefix = QStringLiteral(".dravix-tmp-");
const QChar kTemporaryNumberSeparator = u'-';

// A number as NextTemporaryName writes it: written again, it is the same text (no sign, no leading
// zero, no space).
bool IsWrittenNumber(QStringView digits)
{
    bool fits = false;
    const unsigned number = digits.toUInt(&fits);
    return fits && QString::number(number) == digits;
}

// The file a write to the path replaces: a link is written through, so the link stays.
std::string FinalPath(const QString& target)
{
    const std::filesystem::path path(FileSystem::NativeName(target));
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path.string();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.string() : resolved.string();
}

// A new file beside the target, written and then renamed over it. Every write, the flush to the
// disk and the close are checked: a full disk shows in any of them (a short write included), and
// then the target is left as it was. The new file keeps the permissions of the one it replaces.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString& target)
        : m_target(FinalPath(target))
    {
        for (int i = 0; i < kTemporaryNameAttempts && m_fd < 0; ++i) {
            m_path = Folder() + NextTemporaryName().toStdString();
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST) break;
        }
        if (m_fd < 0) {
            FileSystem::SetLastError(errno);
            return;
        }
        struct stat old {};
        if (::stat(m_target.c_str(), &old) == 0 && ::fchmod(m_fd, old.st_mode & 07777) != 0) {
            FileSystem::SetLastError(errno);
            ::close(m_fd);
            m_fd = kClosed;
        }
    }
    ~TemporaryFile()
    {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_committed && m_fd != kNotOpened) ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    bool Write(const char* data, std::size_t size) { return FileSystem::WriteAll(m_fd, data, size); }
    bool CopyFrom(FileSystem::ReadableFile& source) { return FileSystem::CopyContent(source, m_fd); }

    bool Commit()
    {
        const bool synced = ::fsync(m_fd) == 0;
        if (!synced) FileSystem::SetLastError(errno);
        const bool closed = FileSystem::CloseAfter(m_fd, synced);
        m_fd = kClosed;
        if (!closed) return false;
        if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
            FileSystem::SetLastError(errno);
            return false;
        }
        m_committed = true;
        return true;
    }

private:
    static constexpr int kNotOpened = -1;
    static constexpr int kClosed = -2;

    // The target's folder, ending with '/', or nothing for a target in the current folder.
    std::string Folder() const
    {
        const std::size_t slash = m_target.rfind('/');
        return slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    }

    std::string m_target;
    std::string m_path;
    int m_fd = kNotOpened;
    bool m_committed = false;
};

} // namespace

bool IsTemporaryFileName(const QString& name)
{
    // Only the names the writer makes: an operator's ".dravix-tmp-notes.txt" is no leftover of ours.
    if (!name.startsWith(kTemporaryPrefix)) return false;
    const QStringView numbers = QStringView(name).mid(kTemporaryPrefix.size());
    const qsizetype separator = numbers.indexOf(kTemporaryNumberSeparator);
    return separator >= 0 && IsWrittenNumber(numbers.left(separator)) && IsWrittenNumber(numbers.mid(separator + 1));
}

QString NextTemporaryName()
{
    static std::atomic<unsigned> counter { 0 };
    return kTemporaryPrefix + QString::number(::getpid()) + kTemporaryNumberSeparator + QString::number(counter++);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) return false;
    TemporaryFile file(path);
    return file.IsOpen() && file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size())) && file.Commit();
}

bool CopyFileAtomically(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || FileSystem::IsSameEntry(from, to)) return false;
    FileSystem::ReadableFile source(from);
    if (!source.IsOpen()) return false;
    TemporaryFile target(to);
    return target.IsOpen() && target.CopyFrom(source) && target.Commit();
}
