#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// An INI file read with the Windows profile rules: section and key names compare without case,
// the first match wins, values are trimmed and lose one pair of surrounding quotes, and ';'
// starts a comment only at the start of a line. The text is UTF-16 or UTF-8 with a byte-order
// mark, else UTF-8 when it is valid, else the ANSI code page.
namespace ProfileFile {

// The value of a key, or nothing when the file, the section or the key is missing.
std::optional<QString> ReadValue(const QString& path, const QString& section, const QString& key);

} // namespace ProfileFile
