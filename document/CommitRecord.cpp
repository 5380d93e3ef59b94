#include "CommitRecord.h"

#include "AtomicFile.h"
#include "FileSystem.h"

#include <QUrl>

namespace {

const QByteArray kHeader = "dravix commit record 1";
const QByteArray kLeaving = "leave ";
const QByteArray kArriving = "arrive ";
const QByteArray kEnd = "end";
// Far above any message's files; a larger file is no record of ours.
constexpr std::size_t kMaxRecordBytes = 64 << 20;

// A path inside the folder: no empty, "." or ".." part, not absolute, and not the staging folder
// or anything in it.
bool StaysInFolder(const QString& path, const QString& staging)
{
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == u"." || part == u"..") return false;
    return parts.front() != staging;
}

} // namespace

bool WriteCommitRecord(const QString& path, const CommitRecord& record)
{
    // File names may hold line ends; encoded, every name is one line.
    QByteArray text = kHeader + '\n';
    for (const QString& name : record.leaving)
        text += kLeaving + QUrl::toPercentEncoding(name) + '\n';
    for (const QString& name : record.arriving)
        text += kArriving + QUrl::toPercentEncoding(name) + '\n';
    text += kEnd + '\n';
    return WriteFileAtomically(path, text);
}

std::optional<CommitRecord> ReadCommitRecord(const QString& path, const QString& staging)
{
    const auto bytes = FileSystem::ReadFile(path, kMaxRecordBytes);
    if (!bytes) return std::nullopt;
    QList<QByteArray> lines = QByteArray::fromStdString(*bytes).split('\n');
    // The last line end leaves one empty piece; without "end" before it the record is cut short.
    if (lines.size() < 3 || lines.takeLast() != "" || lines.takeLast() != kEnd || lines.takeFirst() != kHeader)
        return std::nullopt;
    CommitRecord record;
    for (const QByteArray& line : lines) {
        const bool leaving = line.startsWith(kLeaving);
        if (!leaving && !line.startsWith(kArriving)) return std::nullopt;
        const QString name = QUrl::fromPercentEncoding(line.mid((leaving ? kLeaving : kArriving).size()));
        if (!StaysInFolder(name, staging) || (!leaving && name.contains(u'/'))) return std::nullopt;
        (leaving ? record.leaving : record.arriving).append(name);
    }
    return record;
}
