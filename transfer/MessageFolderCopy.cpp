#include "MessageFolderCopy.h"

#include "AtomicFile.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "MessageFolder.h"
#include "RecoveredFolder.h"

#include <cerrno>
#include <utility>
#include <vector>

namespace {

const QString kMessageMark = QStringLiteral(".VRX");
const QString kPrinterFileName = QStringLiteral("1.bin");

// A message file's name ends in ".VRX"; a name that only holds it ("label.VRX.bmp") is some
// other file of the message.
QString MessageFileIn(const QStringList& files)
{
    if (files.contains(MessageFileName())) return MessageFileName();
    for (const QString& name : files)
        if (name.endsWith(kMessageMark)) return name;
    return QString();
}

// Which source file goes under which name: the message file and its printer image under the
// names the printer looks for, every other file under its own name.
std::vector<std::pair<QString, QString>> CopyPlan(const QStringList& files, const QString& messageFile)
{
    const QString printerFile = messageFile.chopped(kMessageMark.size()) + QStringLiteral(".bin");
    std::vector<std::pair<QString, QString>> plan { { messageFile, MessageFileName() } };
    if (files.contains(printerFile)) plan.emplace_back(printerFile, kPrinterFileName);
    // A temporary file that a killed write left is no file of the message.
    for (const QString& name : files)
        if (name != messageFile && name != printerFile && !IsTemporaryFileName(name)) plan.emplace_back(name, name);
    return plan;
}

CopyResult Unready(RecoveredFolder::State state)
{
    switch (state) {
    case RecoveredFolder::State::Busy:
        return CopyResult::Busy;
    case RecoveredFolder::State::Blocked:
        return CopyResult::Blocked;
    default:
        return CopyResult::Failed;
    }
}

CopyResult CopyInto(const QString& source, const RecoveredFolder& destination, const QStringList& files,
    const QString& messageFile)
{
    FolderCommit commit(destination, MessageFileName());
    if (!commit.Begin()) return CopyResult::Failed;
    // The clean-up before a copy: every file and link directly in the folder goes; sub-folders and
    // what they hold stay.
    const auto present = FileSystem::ListFolder(destination.Path());
    if (!present) return CopyResult::Failed;
    for (const QString& name : *present)
        if (FileSystem::IsFileOrLink(destination.Path() + name)) commit.Remove(name);
    for (const auto& [from, to] : CopyPlan(files, messageFile)) {
        // A second file under a name already taken (a stale "1.bin" beside Label7.bin, or names
        // that differ only in case on a drive that ignores case) would replace the first one.
        if (!FileSystem::CopyToNewFile(FileSystem::PathInFolder(source, from), commit.StagingFolder() + to))
            return FileSystem::LastError() == EEXIST ? CopyResult::NameTaken : CopyResult::Failed;
    }
    switch (commit.Commit()) {
    case FolderCommit::Result::Done:
        return CopyResult::Copied;
    case FolderCommit::Result::Unchanged:
        return CopyResult::Failed;
    default:
        return CopyResult::Interrupted;
    }
}

} // namespace

std::optional<QStringList> FolderFileNames(const QString& folder)
{
    const auto names = FileSystem::ListFolder(folder);
    if (!names) return std::nullopt;
    QStringList files;
    // Links, pipes and the like count as files: one that cannot be copied fails the copy instead
    // of being left out unseen.
    for (const QString& name : *names)
        if (!FileSystem::IsRealFolder(FileSystem::PathInFolder(folder, name))) files.append(name);
    files.sort();
    return files;
}

QString FindMessageFile(const QString& folder)
{
    const QString name = MessageFileIn(FolderFileNames(folder).value_or(QStringList()));
    return name.isEmpty() ? QString() : FileSystem::PathInFolder(folder, name);
}

CopyResult CopyMessageFolder(const QString& source, const QString& destination)
{
    // The source is read only while no save runs in it, and after one that died there was put right.
    const RecoveredFolder from(source + u'/');
    if (from.GetState() == RecoveredFolder::State::Busy) return CopyResult::Busy;
    const QStringList files = FolderFileNames(source).value_or(QStringList());
    const QString messageFile = MessageFileIn(files);
    if (messageFile.isEmpty() || destination.isEmpty()) return CopyResult::NoMessage;
    if (FileSystem::IsSameEntry(source, destination)) return CopyResult::SameFolder;
    if (from.GetState() != RecoveredFolder::State::Ready) return Unready(from.GetState());
    const bool created = FileSystem::CreateFolder(destination);
    if (!FileSystem::IsRealFolder(destination)) return CopyResult::Failed;
    const RecoveredFolder to(destination + u'/');
    if (to.GetState() != RecoveredFolder::State::Ready) return Unready(to.GetState());
    const CopyResult result = CopyInto(source, to, files, messageFile);
    // A folder made for this copy goes again, so a failed copy leaves no trace; it is let go only
    // afterwards, and kept when another copy filled it first.
    if (result != CopyResult::Copied && result != CopyResult::Interrupted && created)
        FileSystem::RemoveEmptyFolder(destination);
    return result;
}

QString LinkLeavingSlots(const QString& slotsFolder, const QString& slot)
{
    for (const QString& folder : { slotsFolder, slot })
        if (FileSystem::KindOf(folder) == FileSystem::EntryKind::Link) return folder;
    for (const QString& name : FileSystem::ListFolder(slot).value_or(QStringList())) {
        const QString path = FileSystem::PathInFolder(slot, name);
        if (FileSystem::KindOf(path) == FileSystem::EntryKind::Link) return path;
    }
    return QString();
}
