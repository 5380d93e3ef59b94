#include "MessageFolderCopy.h"

#include "AtomicFile.h"
#include "CopyImageToFolder.h"
#include "FileSystem.h"
#include "SaveTransaction.h"
#include "SettledFolder.h"

#include <utility>
#include <vector>

namespace {

const QString kMessageMark = QStringLiteral(".VRX");
const QString kMessageFileName = QStringLiteral("1.VRX");
const QString kPrinterFileName = QStringLiteral("1.bin");

// A message file's name ends in ".VRX"; a name that only holds it ("label.VRX.bmp") is some
// other file of the message.
QString MessageFileName(const QStringList& files)
{
    if (files.contains(kMessageFileName)) return kMessageFileName;
    for (const QString& name : files)
        if (name.endsWith(kMessageMark)) return name;
    return QString();
}

// Which source file goes under which name: the message file and its printer image under the
// names the printer looks for, every other file under its own name.
std::vector<std::pair<QString, QString>> CopyPlan(const QStringList& files, const QString& messageFile)
{
    const QString printerFile = messageFile.chopped(kMessageMark.size()) + QStringLiteral(".bin");
    std::vector<std::pair<QString, QString>> plan { { messageFile, kMessageFileName } };
    if (files.contains(printerFile)) plan.emplace_back(printerFile, kPrinterFileName);
    for (const QString& name : files)
        if (name != messageFile && name != printerFile) plan.emplace_back(name, name);
    return plan;
}

CopyResult CopyInto(
    const QString& source, const QString& destination, const QStringList& files, const QString& messageFile)
{
    SaveTransaction transaction(destination + u'/');
    switch (transaction.Begin()) {
    case SettledFolder::State::Ready:
        break;
    case SettledFolder::State::Busy:
        return CopyResult::Busy;
    case SettledFolder::State::Failed:
        return CopyResult::Failed;
    }
    if (!transaction.DeleteEveryFile()) return CopyResult::Failed;
    for (const auto& [from, to] : CopyPlan(files, messageFile)) {
        const QString staged = transaction.StagingFolder() + to;
        // A second file under a name already taken (a stale "1.bin" beside Label7.bin, or names
        // that differ only in case on a drive that ignores case) would replace the first one.
        if (FileSystem::KindOf(staged) != FileSystem::EntryKind::Missing) return CopyResult::NameTaken;
        if (!CopyFileAtomically(PathInFolder(source, from), staged)) return CopyResult::Failed;
    }
    return transaction.Commit() ? CopyResult::Copied : CopyResult::Failed;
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
        if (!FileSystem::IsRealFolder(PathInFolder(folder, name))) files.append(name);
    files.sort();
    return files;
}

QString FindMessageFile(const QString& folder)
{
    const QString name = MessageFileName(FolderFileNames(folder).value_or(QStringList()));
    return name.isEmpty() ? QString() : PathInFolder(folder, name);
}

CopyResult CopyMessageFolder(const QString& source, const QString& destination)
{
    // The source is read only while no save runs in it, and after one that died there was put right.
    const SettledFolder held(source + u'/');
    if (held.GetState() == SettledFolder::State::Busy) return CopyResult::Busy;
    const QStringList files = FolderFileNames(source).value_or(QStringList());
    const QString messageFile = MessageFileName(files);
    if (messageFile.isEmpty() || destination.isEmpty()) return CopyResult::NoMessage;
    if (FileSystem::IsSameEntry(source, destination)) return CopyResult::SameFolder;
    if (held.GetState() != SettledFolder::State::Ready) return CopyResult::Failed;
    const bool created = FileSystem::CreateFolder(destination);
    if (!FileSystem::IsRealFolder(destination)) return CopyResult::Failed;
    const CopyResult result = CopyInto(source, destination, files, messageFile);
    // A slot made for this copy goes again, so a failed copy leaves no trace.
    if (result != CopyResult::Copied && created) FileSystem::RemoveTree(destination);
    return result;
}

QString LinkLeavingSlots(const QString& slotsFolder, const QString& slot)
{
    for (const QString& folder : { slotsFolder, slot })
        if (FileSystem::KindOf(folder) == FileSystem::EntryKind::Link) return folder;
    for (const QString& name : FileSystem::ListFolder(slot).value_or(QStringList())) {
        const QString path = PathInFolder(slot, name);
        if (FileSystem::KindOf(path) == FileSystem::EntryKind::Link) return path;
    }
    return QString();
}
