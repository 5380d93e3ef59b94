/*
 * Writes or copies a file through QSaveFile, which puts the result at the target path only on
 * commit. Any failed open or short write cancels and reports false.
 */
#include "AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

bool SameFile(const QString& a, const QString& b)
{
    // The files are compared, not their paths. Any filesystem error, such as a missing target,
    // counts as not the same file.
    std::error_code error;
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), error) && !error;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CopyFileAtomically(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || SameFile(from, to)) return false;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        // An empty read before the end of the source means the read failed. Cancelling here keeps
        // a truncated copy from ever being committed.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}
