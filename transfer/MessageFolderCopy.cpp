#include "MessageFolderCopy.h"

#include "AtomicFile.h"
#include "CopyImageToFolder.h"
#include "FileSystem.h"
#include "MessageFileReader.h"
#include "MessageFolder.h"
#include "SaveTransaction.h"
#include "SettledFolder.h"

#include <utility>
#include <vector>

namespace {

// Which source file goes under which name: the message file and its printer image under the
// names the printer looks for, every other file under its own name.
std::vector<std::pair<QString, QString>> CopyPlan(const QStringList& files, const QString& messageFile)
{
    const QString printerFile = messageFile.chopped(QStringView(u".VRX").size()) + QStringLiteral(".bin");
    std::vector<std::pair<QString, QString>> plan { { messageFile, MessageFileName() } };
    if (files.contains(printerFile)) plan.emplace_back(printerFile, PrinterFileName());
    for (const QString& name : files)
        if (name != messageFile && name != printerFile) plan.emplace_back(name, name);
    return plan;
}

// The names of the pictures the folder's message file names.
QStringList PicturesOf(const QString& folder, const QString& messageFile)
{
    QStringList pictures;
    if (messageFile.isEmpty()) return pictures;
    const auto bytes = FileSystem::ReadFile(PathInFolder(folder, messageFile), kMaxMessageFileBytes);
    if (!bytes) return pictures;
    for (const ImgContent& image : ReadMessageText(*bytes).images)
        pictures.append(image.fileName);
    return pictures;
}

struct DestinationPlan
{
    QStringList removals;
    QStringList kept;
};

std::optional<DestinationPlan> PlanDestination(
    const QString& destination, CopyDestination kind, const QStringList& removable)
{
    const auto files = FolderFileNames(destination);
    if (!files) return std::nullopt;
    const QString messageFile = MessageFileIn(destination);
    const bool holdsMessage = kind == CopyDestination::Slot || !messageFile.isEmpty();
    const QStringList pictures = PicturesOf(destination, messageFile);
    DestinationPlan plan;
    for (const QString& name : *files) {
        const bool ofTheMessage = holdsMessage && BelongsToMessage(name, messageFile, pictures);
        (ofTheMessage || removable.contains(name) ? plan.removals : plan.kept).append(name);
    }
    return plan;
}

// The kept files that a file of the copy would replace: of the same name, or of a name the
// destination's disk takes for the same (on a drive that ignores case).
QStringList KeptInTheWay(const QString& destination, const QStringList& kept,
    const std::vector<std::pair<QString, QString>>& plan)
{
    QStringList inTheWay;
    for (const QString& name : kept)
        for (const auto& arriving : plan) {
            const QString& to = arriving.second;
            if (to == name
                || (to.compare(name, Qt::CaseInsensitive) == 0
                    && FileSystem::IsSameEntry(PathInFolder(destination, to), PathInFolder(destination, name)))) {
                inTheWay.append(name);
                break;
            }
        }
    return inTheWay;
}

CopyResult CopyInto(const QString& source, const QString& destination, const QStringList& files,
    const QString& messageFile, CopyDestination kind, const QStringList& removable, QStringList* inTheWay)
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
    // Looked at again while the folder is held: what the operator was asked about may have changed.
    const auto destinationPlan = PlanDestination(destination, kind, removable);
    if (!destinationPlan) return CopyResult::Failed;
    const auto plan = CopyPlan(files, messageFile);
    const QStringList blocking = KeptInTheWay(destination, destinationPlan->kept, plan);
    if (!blocking.isEmpty()) {
        if (inTheWay) *inTheWay = blocking;
        return CopyResult::KeptFileInTheWay;
    }
    transaction.RemoveAtCommit(destinationPlan->removals);
    for (const auto& [from, to] : plan) {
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
    const QString name = MessageFileIn(folder);
    return name.isEmpty() ? QString() : PathInFolder(folder, name);
}

std::optional<DestinationFiles> SurveyDestination(const QString& destination, CopyDestination kind)
{
    if (FileSystem::KindOf(destination) == FileSystem::EntryKind::Missing)
        return DestinationFiles { kind == CopyDestination::Slot, {} };
    const auto plan = PlanDestination(destination, kind, {});
    if (!plan) return std::nullopt;
    return DestinationFiles { kind == CopyDestination::Slot || !MessageFileIn(destination).isEmpty(), plan->kept };
}

CopyResult CopyMessageFolder(const QString& source, const QString& destination, CopyDestination kind,
    const QStringList& removable, QStringList* inTheWay)
{
    // The source is read only while no save runs in it, and after one that died there was put right.
    const SettledFolder held(source + u'/');
    if (held.GetState() == SettledFolder::State::Busy) return CopyResult::Busy;
    const QStringList files = FolderFileNames(source).value_or(QStringList());
    const QString messageFile = MessageFileIn(source);
    if (messageFile.isEmpty() || destination.isEmpty()) return CopyResult::NoMessage;
    if (FileSystem::IsSameEntry(source, destination)) return CopyResult::SameFolder;
    if (held.GetState() != SettledFolder::State::Ready) return CopyResult::Failed;
    const bool created = FileSystem::CreateFolder(destination);
    if (!FileSystem::IsRealFolder(destination)) return CopyResult::Failed;
    const CopyResult result = CopyInto(source, destination, files, messageFile, kind, removable, inTheWay);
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
