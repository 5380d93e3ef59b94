#pragma once

#include <QByteArray>
#include <QString>

// Files that replace an operator's data are written to a temporary file in the same folder and
// renamed into place, so a failed write leaves the old file whole. Each call says whether it
// succeeded; nothing throws.

bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Copies a file over another; refuses to copy a file onto itself (the same file under any name).
bool CopyFileAtomically(const QString& from, const QString& to);
