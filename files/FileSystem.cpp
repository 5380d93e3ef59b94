#include "FileSystem.h"

#include "ListedFolder.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace FileSystem {

namespace {

// A trailing '/' would make the system look through a link at the path, so it goes.
fs::path ToPath(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return fs::path(NativeName(path));
}

// Where the bytes that are no UTF-8 are carried in a name.
constexpr char16_t kEscapedByte = 0xDC00;

// The length of the well-formed UTF-8 sequence at the start of the bytes and its code point;
// 0 when the bytes do not start with one (a stray byte, an overlong form, a surrogate, a cut end).
std::size_t Utf8Sequence(std::string_view bytes, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendUtf8(std::string& bytes, char32_t code)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | code >> 6);
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | code >> 12);
        bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | code >> 18);
        bytes += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

FileStamp StampFrom(const struct stat& status)
{
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    return FileStamp { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec,
        static_cast<std::int64_t>(status.st_ctim.tv_sec) * kNsPerSecond + status.st_ctim.tv_nsec };
}

// Error of a file that is there but is no regular file, a folder apart.
constexpr int kNotRegular = -1;

thread_local int t_lastError = 0;

// Sets the last error of a failed call and says it failed.
bool Failed(int code)
{
    t_lastError = code;
    return false;
}

// A removal that fails gives its reason only when nothing failed before it: a clean-up after a
// failure keeps that failure's reason.
bool RemovalFailed(const std::error_code& error)
{
    if (t_lastError == 0) t_lastError = error ? error.value() : ENOENT;
    return false;
}

// The failure a test injects into the step, or 0.
int InjectedFailure(Step step, const QString& path)
{
    return FailureHook().Active()(step, path);
}

// False, with the reason set as a failed removal sets it, when a test makes the removal fail.
bool RemovalAllowed(const QString& path)
{
    const int injected = InjectedFailure(Step::Remove, path);
    return injected == 0 || RemovalFailed(std::error_code(injected, std::generic_category()));
}

} // namespace

std::string NativeName(const QString& name)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF) {
            bytes += static_cast<char>(unit - kEscapedByte);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name.at(i + 1).unicode()));
            ++i;
        } else {
            // A lone surrogate that carries no byte has no UTF-8 form.
            AppendUtf8(bytes, QChar::isSurrogate(unit) ? char32_t { QChar::ReplacementCharacter } : char32_t { unit });
        }
    }
    return bytes;
}

QString NameFromNative(std::string_view bytes)
{
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(bytes, code);
        if (length == 0) {
            code = kEscapedByte + static_cast<unsigned char>(bytes.front());
            length = 1;
        }
        if (QChar::requiresSurrogates(code)) {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        } else {
            name += QChar(static_cast<char16_t>(code));
        }
        bytes.remove_prefix(length);
    }
    return name;
}

ReplaceableHook<std::function<int(Step, const QString&)>>& FailureHook()
{
    static ReplaceableHook<std::function<int(Step, const QString&)>> hook([](Step, const QString&) { return 0; });
    return hook;
}

int LastError()
{
    return t_lastError;
}

void SetLastError(int code)
{
    t_lastError = code;
}

QString LastErrorText()
{
    return t_lastError == 0 ? QString() : QString::fromLocal8Bit(std::strerror(t_lastError));
}

QString LastErrorClause()
{
    return t_lastError == 0 ? QString() : QStringLiteral(": ") + LastErrorText();
}

int NotAFileError(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Missing:
        return ENOENT;
    case EntryKind::Folder:
        return EISDIR;
    case EntryKind::Link:
        return ELOOP;
    default:
        return EEXIST;
    }
}

namespace {

EntryKind KindFromStatus(const fs::file_status& status)
{
    switch (status.type()) {
    case fs::file_type::regular:
        return EntryKind::File;
    case fs::file_type::directory:
        return EntryKind::Folder;
    case fs::file_type::symlink:
        return EntryKind::Link;
    case fs::file_type::not_found:
        return EntryKind::Missing;
    default:
        return EntryKind::Other;
    }
}

EntryKind KindFromMode(mode_t mode)
{
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    if (S_ISLNK(mode)) return EntryKind::Link;
    return EntryKind::Other;
}

EntryKind KindFromDirentType(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
        return EntryKind::Link;
    default:
        return EntryKind::Other;
    }
}

} // namespace

EntryKind KindOf(const QString& path)
{
    if (path.isEmpty()) return EntryKind::Missing;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(ToPath(path), error);
    return error ? EntryKind::Missing : KindFromStatus(status);
}

QString PathInFolder(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString ParentFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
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
    const fs::path canonical = fs::weakly_canonical(ToPath(path), error);
    if (error) return false;
    if (canonical == canonical.root_path()) return true;
    // A mount point is the root of its file system, as a drive's root is on Windows.
    struct stat here {};
    struct stat parent {};
    if (::stat(canonical.c_str(), &here) != 0 || ::stat(canonical.parent_path().c_str(), &parent) != 0)
        return false;
    return here.st_dev != parent.st_dev;
}

namespace {

// The existing path with links and ".." resolved; empty when it leads nowhere.
QString ResolvedPath(const QString& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(ToPath(path), error);
    return error ? QString() : NameFromNative(resolved.native());
}

// The name in another case, or the name itself when it has no letter that case changes.
QString OtherCase(const QString& name)
{
    const QString upper = name.toUpper();
    return upper != name ? upper : name.toLower();
}

// The name as the folder lists the entry it reaches; empty when it reaches none that a listing
// shows. Where no other spelling reaches an entry, the name is the only one that does, so only
// where one does (a drive that ignores case) is the folder listed, which may hold thousands.
QString ListedNameIn(const QString& folder, const QString& name)
{
    if (KindOf(PathInFolder(folder, name)) == EntryKind::Missing) return QString();
    const QString other = OtherCase(name);
    if (other == name || KindOf(PathInFolder(folder, other)) == EntryKind::Missing) return name;
    const ListedFolder listing(folder);
    return listing.IsListed() ? listing.ListedSpelling(name) : QString();
}

} // namespace

QString ListedPath(const QString& path)
{
    // A folder on the way that cannot be listed is no failure to report.
    const int lastError = t_lastError;
    QString listed = QStringLiteral("/");
    for (const fs::path& part : ToPath(path).relative_path()) {
        const QString spelled = ListedNameIn(listed, NameFromNative(part.native()));
        if (spelled.isEmpty()) {
            listed.clear();
            break;
        }
        listed = PathInFolder(listed, spelled);
    }
    t_lastError = lastError;
    return listed;
}

bool IsSameEntry(const QString& a, const QString& b)
{
    std::error_code error;
    if (fs::equivalent(ToPath(a), ToPath(b), error)) return true;
    if (error) return false;
    // On a drive that ignores case two spellings of one entry may get different inode numbers
    // (through FUSE they do), so the spellings that the listings show decide. Listing every folder
    // on the way is dear (a work folder may hold thousands), so only resolved paths that differ in
    // case alone are looked up.
    const QString resolvedA = ResolvedPath(a);
    const QString resolvedB = ResolvedPath(b);
    if (resolvedA.isEmpty() || resolvedA.compare(resolvedB, Qt::CaseInsensitive) != 0) return false;
    const QString listed = ListedPath(resolvedA);
    return !listed.isEmpty() && listed == ListedPath(resolvedB);
}

bool CreateFolder(const QString& path)
{
    std::error_code error;
    if (fs::create_directory(ToPath(path), error)) return true;
    // A folder already there is no failure for a caller making sure of one, so it leaves no reason.
    if (!error && IsRealFolder(path)) return false;
    return Failed(error ? error.value() : EEXIST);
}

std::optional<QStringList> ListFolder(const QString& path)
{
    auto entries = ListFolderEntries(path);
    if (!entries) return std::nullopt;
    QStringList names;
    names.reserve(static_cast<qsizetype>(entries->size()));
    for (FolderEntry& entry : *entries)
        names.append(std::move(entry.name));
    return names;
}

std::optional<std::vector<FolderEntry>> ListFolderEntries(const QString& path)
{
    DIR* folder = ::opendir(ToPath(path).c_str());
    if (!folder) {
        Failed(errno);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // The listing says what each entry is; one that it does not say is looked at, never followed.
        EntryKind kind = KindFromDirentType(entry->d_type);
        struct stat status {};
        if (entry->d_type == DT_UNKNOWN)
            kind = ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
                ? KindFromMode(status.st_mode)
                : EntryKind::Missing;
        entries.push_back({ NameFromNative(name), kind });
        errno = 0;
    }
    const int listingError = errno;
    ::closedir(folder);
    if (listingError != 0) {
        Failed(listingError);
        return std::nullopt;
    }
    return entries;
}

bool RemoveFile(const QString& path)
{
    const EntryKind kind = KindOf(path);
    if (kind == EntryKind::Folder || kind == EntryKind::Missing || !RemovalAllowed(path)) return false;
    std::error_code error;
    return (fs::remove(ToPath(path), error) && !error) || RemovalFailed(error);
}

bool RemoveEmptyFolder(const QString& path)
{
    if (!IsRealFolder(path) || !RemovalAllowed(path)) return false;
    std::error_code error;
    return (fs::remove(ToPath(path), error) && !error) || RemovalFailed(error);
}

bool RemoveTree(const QString& path)
{
    if (!RemovalAllowed(path)) return false;
    std::error_code error;
    fs::remove_all(ToPath(path), error);
    return !error || RemovalFailed(error);
}

bool Rename(const QString& from, const QString& to)
{
    if (const int injected = InjectedFailure(Step::Rename, from)) return Failed(injected);
    if (IsRealFolder(to)) return Failed(EISDIR);
    return ::rename(ToPath(from).c_str(), ToPath(to).c_str()) == 0 || Failed(errno);
}

bool RenameToNewName(const QString& from, const QString& to)
{
    if (const int injected = InjectedFailure(Step::Rename, from)) return Failed(injected);
    const std::string source = ToPath(from);
    const std::string target = ToPath(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return Failed(errno);
    if (KindOf(to) != EntryKind::Missing) return Failed(EEXIST);
    return ::rename(source.c_str(), target.c_str()) == 0 || Failed(errno);
}

bool RenameFileOrLink(const QString& from, const QString& to)
{
    if (const int injected = InjectedFailure(Step::Rename, from)) return Failed(injected);
    return ::rename(ToPath(from).c_str(), ToPath(to).c_str()) == 0 || Failed(errno);
}

std::optional<unsigned> ModeOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::lstat(ToPath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<unsigned>(status.st_mode & 07777);
}

bool SetMode(const QString& path, unsigned mode)
{
    return ::chmod(ToPath(path).c_str(), static_cast<mode_t>(mode)) == 0 || Failed(errno);
}

ReadableFile::ReadableFile(const QString& path)
{
    if (path.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    const fs::path name = ToPath(path);
    // Only what looks like a regular file is opened at all: opening a device can do things of its
    // own, and opening a pipe wakes a writer waiting at its other end.
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        m_error = errno;
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        m_error = S_ISDIR(status.st_mode) ? EISDIR : kNotRegular;
        return;
    }
    // Without waiting, and checked again on what was opened: the entry may have changed meanwhile.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_error = kNotRegular;
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_stamp = StampFrom(status);
}

ReadableFile::~ReadableFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

QString ReadableFile::Error() const
{
    if (m_error == kNotRegular) return QStringLiteral("Not a regular file");
    return QString::fromLocal8Bit(std::strerror(m_error != 0 ? m_error : EIO));
}

int ReadableFile::ErrorCode() const
{
    if (m_error == kNotRegular) return EINVAL;
    return m_error != 0 ? m_error : EIO;
}

std::optional<std::string> ReadableFile::Read(std::size_t count)
{
    if (m_fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < count) {
        const ssize_t got = ::read(m_fd, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::optional<std::string> ReadFile(const QString& path, std::size_t maxBytes)
{
    // One byte more than allowed tells a file that is too long.
    auto bytes = ReadFileStart(path, maxBytes + 1);
    if (!bytes || bytes->size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileStart(const QString& path, std::size_t count)
{
    ReadableFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    return file.Read(count);
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(ToPath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return StampFrom(status);
}

std::optional<StampedFile> ReadStampedFile(const QString& path, std::size_t maxBytes)
{
    ReadableFile file(path);
    if (!file.IsOpen()) return std::nullopt;
    // One byte more than allowed tells a file that is too long.
    auto bytes = file.Read(maxBytes + 1);
    if (!bytes || bytes->size() > maxBytes) return std::nullopt;
    return StampedFile { std::move(*bytes), file.Stamp() };
}

std::optional<QString> ReadError(const QString& path)
{
    const ReadableFile file(path);
    if (file.IsOpen()) return std::nullopt;
    return file.Error();
}

bool WriteFile(const QString& path, const std::string& bytes)
{
    const int fd = ::open(ToPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(errno);
    return CloseAfter(fd, WriteAll(fd, bytes.data(), bytes.size()));
}

bool CloseAfter(int fd, bool workedSoFar)
{
    if (!workedSoFar) {
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0 || Failed(errno);
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        // Nothing written and no error: the system takes no more, as on a full disk.
        if (written <= 0) return Failed(written < 0 ? errno : ENOSPC);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CopyContent(ReadableFile& source, int fd)
{
    constexpr std::size_t kChunk = 1 << 20;
    while (true) {
        const auto chunk = source.Read(kChunk);
        if (!chunk) return Failed(EIO);
        if (chunk->empty()) return true;
        if (!WriteAll(fd, chunk->data(), chunk->size())) return false;
    }
}

bool CopyToNewFile(const QString& from, const QString& to)
{
    ReadableFile source(from);
    if (!source.IsOpen()) return Failed(source.ErrorCode());
    const int fd = ::open(ToPath(to).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(errno);
    return CloseAfter(fd, CopyContent(source, fd));
}

bool FlushFileSystem(const QString& path)
{
    if (const int injected = InjectedFailure(Step::Flush, path)) return Failed(injected);
    const int fd = ::open(ToPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    return CloseAfter(fd, ::syncfs(fd) == 0 || Failed(errno));
}

bool FlushFolder(const QString& path)
{
    if (const int injected = InjectedFailure(Step::Flush, path)) return Failed(injected);
    const int fd = ::open(ToPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    return CloseAfter(fd, ::fsync(fd) == 0 || Failed(errno));
}

QString CurrentFolder()
{
    std::error_code error;
    const fs::path path = fs::current_path(error);
    return error ? QString() : NameFromNative(path.native());
}

bool SetCurrentFolder(const QString& path)
{
    std::error_code error;
    fs::current_path(ToPath(path), error);
    return !error;
}

bool IsWritableFolder(const QString& path)
{
    std::error_code error;
    if (!fs::is_directory(ToPath(path), error)) return false;
    std::string probe = (ToPath(path) / ".dravix-write-XXXXXX").native();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

QString HomeFolder()
{
    return QDir::homePath();
}

} // namespace FileSystem
