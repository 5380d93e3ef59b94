#pragma once

#include "ReplaceableHook.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File and folder operations on '/'-separated paths. None throws and none follows a symbolic
// link unless it says so: a link is an entry of its own, removed or renamed as itself.
namespace FileSystem {

// A name as the disk holds it. The disk's names are bytes, mostly UTF-8; a byte that is no part
// of UTF-8 (a name made on Windows in GBK, say) is carried as the code unit U+DC80 + its value, so
// every name listed here names the same file when it goes back, and nothing is lost on the way.
std::string NativeName(const QString& name);
QString NameFromNative(std::string_view bytes);

enum class EntryKind { Missing, File, Folder, Link, Other };

// What stands at the path, the link itself for a symbolic link.
EntryKind KindOf(const QString& path);
// Why an entry of the kind is no regular file to work on, as an errno code: ENOENT for nothing,
// EISDIR for a folder, ELOOP for a link (never followed), EEXIST for anything else.
int NotAFileError(EntryKind kind);

// The folder joined with a name by one '/'.
QString PathInFolder(const QString& folder, const QString& name);
// The folder the path (without a trailing '/') stands in: "." for a bare name, "/" for one at the top.
QString ParentFolder(const QString& path);

// True for a real folder (not a link to one).
bool IsRealFolder(const QString& path);
// True for a regular file or a link (to anything, or to nothing).
bool IsFileOrLink(const QString& path);
// True for "/" and every path that names the root of its file system.
bool IsRoot(const QString& path);

// True when both paths name the same existing entry, whatever the names, links followed: also two
// spellings of one entry on a drive that ignores case, which through FUSE get different inode numbers.
bool IsSameEntry(const QString& a, const QString& b);

// The path (absolute, no link on the way to its last part) as the listings on the way spell each
// part, the last one a link itself when it is one: what tells two spellings of one entry on a drive
// that ignores case apart from two entries. A part that no other spelling reaches is taken as given,
// unlisted. Empty when a part reaches no entry that a listing shows, or a listing cannot be read;
// the last error stays as it was.
QString ListedPath(const QString& path);

// Why the last write, flush, close, rename, listing or folder creation that failed on this thread
// failed, as an errno code; 0 when none has failed since it was last set to 0. A removal that fails
// sets it only when it is 0, so a clean-up keeps the reason of the failure it cleans up after.
int LastError();
void SetLastError(int code);
// The last error in the system's words ("No space left on device"); empty when there is none.
QString LastErrorText();
// The last error as the end of a sentence that says what failed (": No space left on device");
// empty when there is none.
QString LastErrorClause();

// Creates one folder; true when it was created, false when it existed or could not be made.
bool CreateFolder(const QString& path);
// The names in a folder ("." and ".." left out); nothing when the folder cannot be listed.
std::optional<QStringList> ListFolder(const QString& path);

struct FolderEntry
{
    QString name;
    EntryKind kind;
};
// The entries of a folder with what each is, the link itself for a link, as the listing gives them
// (an entry is looked at on its own only when the listing does not say); nothing when the folder
// cannot be listed.
std::optional<std::vector<FolderEntry>> ListFolderEntries(const QString& path);

// Removes a file or a link; a folder is not removed.
bool RemoveFile(const QString& path);
// Removes an empty folder.
bool RemoveEmptyFolder(const QString& path);
// Removes a folder and everything in it; links inside are removed, never followed.
bool RemoveTree(const QString& path);
// Renames within one file system, replacing a file (not a folder) of the new name.
bool Rename(const QString& from, const QString& to);
// Renames to a name at which nothing stands: EEXIST (or ENOTEMPTY) when something does, so a folder
// made there meanwhile is never replaced. On a file system that cannot refuse in the rename itself
// (a FUSE drive), the name is looked at just before.
bool RenameToNewName(const QString& from, const QString& to);
// Rename for a caller that has just seen a file or a link at `from`: the system itself refuses to
// put one over a folder (EISDIR), so no look at `to` is taken first.
bool RenameFileOrLink(const QString& from, const QString& to);

// The permission bits of the regular file at the path (no link followed); nothing for anything else.
std::optional<unsigned> ModeOf(const QString& path);
// Sets the permission bits of the file at the path.
bool SetMode(const QString& path, unsigned mode);

// The steps whose failure tests inject through FailureHook.
enum class Step { Rename, Flush, Remove };
// Asked before each rename, flush and removal with the path it works on; an answer other than 0
// makes the step fail with that errno code, as a failing drive would. Answers 0 unless a test
// replaces it.
ReplaceableHook<std::function<int(Step, const QString&)>>& FailureHook();

// What tells one state of a regular file from another without reading it: which file stands
// at the path, its size, and when its content and its entry last changed, to the nanosecond.
struct FileStamp
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A regular file open for reading: every read of a file goes through here. A link is followed;
// anything but a regular file (a folder, a pipe, a device, a socket) is refused as a file that
// cannot be opened, and the open never waits, so no such file can hold the program up.
class ReadableFile
{
public:
    explicit ReadableFile(const QString& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Why the file is not open, in the system's words.
    QString Error() const;
    // Why the file is not open, as an errno code (EINVAL for what is no regular file).
    int ErrorCode() const;
    // Taken when the file was opened.
    const FileStamp& Stamp() const { return m_stamp; }
    // The next bytes of the file, at most count of them; nothing when a read fails.
    std::optional<std::string> Read(std::size_t count);

private:
    int m_fd = -1;
    int m_error = 0;
    FileStamp m_stamp;
};

// The whole file, when it can be read and holds at most maxBytes bytes.
std::optional<std::string> ReadFile(const QString& path, std::size_t maxBytes);
// The first count bytes of the file, or all of a shorter one, when it can be read.
std::optional<std::string> ReadFileStart(const QString& path, std::size_t count);
// The stamp of the regular file at the path, a link followed; nothing for anything else.
std::optional<FileStamp> StampOf(const QString& path);

struct StampedFile
{
    std::string bytes;
    FileStamp stamp; // taken when the file was opened: a change while it is read changes the stamp
};
// The whole regular file with its stamp, when it can be read and holds at most maxBytes bytes.
std::optional<StampedFile> ReadStampedFile(const QString& path, std::size_t maxBytes);
// Why the file cannot be opened for reading, in the system's words; nothing when it can.
std::optional<QString> ReadError(const QString& path);
// Creates or truncates the file and writes the bytes; true only when every byte reached it.
bool WriteFile(const QString& path, const std::string& bytes);
// Writes every byte to the open file, a short write continued; false (the last error set) when
// the system takes no more.
bool WriteAll(int fd, const char* data, std::size_t size);
// Closes a file written or flushed; true when that work and the close went well. After failed
// work the close is not checked, so the work's own reason stays the last error.
bool CloseAfter(int fd, bool workedSoFar);

// Copies the regular file `from` (a link followed) to a new file `to`; nothing may stand there
// (EEXIST otherwise). No flush: for files staged for a commit, which flushes them all at once.
bool CopyToNewFile(const QString& from, const QString& to);
// Writes the rest of the source into the open file; false (the last error set) when a read or
// write fails.
bool CopyContent(ReadableFile& source, int fd);

// Makes everything written so far to the file system that holds the path durable, in one flush
// for all the files; false when the flush fails.
bool FlushFileSystem(const QString& path);
// Makes the folder's own entries (files created, renamed or removed in it) durable.
bool FlushFolder(const QString& path);

// The process's current folder.
QString CurrentFolder();
// Makes a folder the process's current folder; false when it cannot be entered.
bool SetCurrentFolder(const QString& path);
// True when a file can be created in the folder: tried, not guessed from permissions.
bool IsWritableFolder(const QString& path);
// The user's home folder.
QString HomeFolder();

} // namespace FileSystem
