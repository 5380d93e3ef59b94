#pragma once

#include <QByteArray>
#include <QString>

// Files that replace an operator's data are written to a temporary file in the same folder and
// renamed into place, so a failed write leaves the old file whole. Each call says whether it
// succeeded; nothing throws.

// True for the name of a temporary file of these writes, exactly as they make it (".dravix-tmp-",
// the process id, '-', a count). It is short, so it fits wherever the final name does, and holds
// no part of the final name, so it never looks like a picture.
bool IsTemporaryFileName(const QString& name);
// A temporary name of these writes, another at each call: the ones made at once by other programs
// differ by their process.
QString NextTemporaryName();

bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Copies a file over another; refuses to copy a file onto itself (the same file under any name).
bool CopyFileAtomically(const QString& from, const QString& to);
