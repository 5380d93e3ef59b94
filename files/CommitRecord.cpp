#include "CommitRecord.h"

#include "AtomicFile.h"
#include "FileSystem.h"

#include <algorithm>
#include <iterator>

namespace {

const QByteArray kHeader = "dravix commit record 2";
// The release before wrote the same lines, but never an "arrive-over" one.
const QByteArray kHeaderBefore = "dravix commit record 1";
const QByteArray kLeaving = "leave ";
const QByteArray kArriving = "arrive ";
const QByteArray kArrivingOver = "arrive-over ";
const QByteArray kLeavingLast = "leave-last ";
const QByteArray kEnd = "end";
// Far above any message's files; a larger file is no record of ours.
constexpr std::size_t kMaxRecordBytes = 64 << 20;

// The name of an entry directly in the folder, other than its staging folder. No commit of ours
// moves anything in a sub-folder, so a path with a '/' is no record of ours. The disk ends a name at
// a NUL byte, so a name holding one would name another entry than the one checked here.
bool IsEntryOfFolder(const QString& name, const QString& staging)
{
    return !name.isEmpty() && name != u"." && name != u".." && name != staging && !name.contains(u'/')
        && !name.contains(QChar(u'\0'));
}

// A name as its bytes on the disk, each that could end a line or look like a code escaped.
QByteArray Encoded(const QString& name)
{
    return QByteArray::fromStdString(FileSystem::NativeName(name)).toPercentEncoding();
}

} // namespace

bool WriteCommitRecord(const QString& path, const CommitRecord& record)
{
    // File names may hold line ends; encoded, every name is one line.
    QByteArray text = kHeader + '\n';
    for (const QString& name : record.leaving)
        text += kLeaving + Encoded(name) + '\n';
    for (const QString& name : record.arriving)
        text += kArriving + Encoded(name) + '\n';
    for (const QString& name : record.arrivingOver)
        text += kArrivingOver + Encoded(name) + '\n';
    for (const QString& name : record.leavingLast)
        text += kLeavingLast + Encoded(name) + '\n';
    text += kEnd + '\n';
    return WriteFileAtomically(path, text);
}

std::optional<CommitRecord> ReadCommitRecord(const QString& path, const QString& staging)
{
    const auto bytes = FileSystem::ReadFile(path, kMaxRecordBytes);
    if (!bytes) return std::nullopt;
    QList<QByteArray> lines = QByteArray::fromStdString(*bytes).split('\n');
    // The last line end leaves one empty piece; without "end" before it the record is cut short.
    if (lines.size() < 3 || lines.takeLast() != "" || lines.takeLast() != kEnd) return std::nullopt;
    const QByteArray header = lines.takeFirst();
    if (header != kHeader && header != kHeaderBefore) return std::nullopt;
    CommitRecord record;
    record.namesEveryArrivalOver = header == kHeader;
    const struct
    {
        const QByteArray& keyword;
        QStringList& list;
    } kinds[] { { kLeaving, record.leaving }, { kArriving, record.arriving }, { kArrivingOver, record.arrivingOver },
        { kLeavingLast, record.leavingLast } };
    for (const QByteArray& line : lines) {
        const auto kind = std::find_if(
            std::begin(kinds), std::end(kinds), [&](const auto& k) { return line.startsWith(k.keyword); });
        if (kind == std::end(kinds)) return std::nullopt;
        const QString name
            = FileSystem::NameFromNative(QByteArray::fromPercentEncoding(line.mid(kind->keyword.size())).toStdString());
        if (!IsEntryOfFolder(name, staging)) return std::nullopt;
        kind->list.append(name);
    }
    if (!record.namesEveryArrivalOver && !record.arrivingOver.isEmpty()) return std::nullopt;
    return record;
}
