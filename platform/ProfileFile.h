#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// An INI file read and written with the Windows profile rules: section and key names compare
// without case, the first match wins, values are trimmed and lose one pair of surrounding quotes,
// and ';' starts a comment only at the start of a line. The text is UTF-16 or UTF-8 with a
// byte-order mark, else UTF-8 when it is valid, else the ANSI code page.
// A write rewrites the file through a temporary file beside it, keeps every line it does not
// change and the file's encoding, and reports a failure as false.
// Reads come from the parsed file kept in memory while the file on disk stays as it was read;
// a write through these calls drops what was kept of it.
namespace ProfileFile {

// The value of a key, or nothing when the file, the section or the key is missing.
std::optional<QString> ReadValue(const QString& path, const QString& section, const QString& key);
// The section's lines without blank lines and comments, trimmed; nothing when the section is missing.
std::optional<QStringList> ReadSectionLines(const QString& path, const QString& section);
// The key names of a section, each once, in file order.
QStringList ReadKeyNames(const QString& path, const QString& section);
// The section names of the file, each once, in file order.
QStringList ReadSectionNames(const QString& path);

// Sets a key, adding the section and the key when they are missing. A value that reading would
// change (blanks at its ends, surrounding quotes) is stored in quotes, so it reads back as written.
bool WriteValue(const QString& path, const QString& section, const QString& key, const QString& value);
// Replaces the body of a section by the given lines, adding the section when it is missing.
bool WriteSectionLines(const QString& path, const QString& section, const QStringList& lines);
// Removing what is not there succeeds and leaves the file alone.
bool DeleteKey(const QString& path, const QString& section, const QString& key);
bool DeleteSection(const QString& path, const QString& section);

} // namespace ProfileFile
