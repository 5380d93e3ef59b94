#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <string_view>

// The lines of an INI file, held as they stand so that a rewrite changes only the lines it means
// to change. The file's encoding and line ending are kept for the rewrite.
class ProfileText
{
public:
    enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Ansi };

    // What one line holds once blanks around it are ignored.
    struct Line
    {
        enum class Kind { Blank, Comment, Section, Key, Other };
        Kind kind = Kind::Blank;
        QStringView name; // section name or key name, trimmed
        QStringView value; // the raw text after '=', untrimmed
    };

    // The lines of one section: its header and the lines up to the next header.
    struct Section
    {
        qsizetype header = 0;
        qsizetype end = 0;
    };

    // A profile is a few pages of text; a file far larger is not one and reads as missing.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // An empty new file: UTF-8, CR LF line endings.
    ProfileText() = default;

    // The text of a file's bytes, in whichever encoding they are.
    static ProfileText FromBytes(std::string_view bytes);
    // Writes a temporary file beside the target and renames it into place.
    bool Save(const QString& path) const;

    static Line Parse(QStringView line);
    // A value as the profile functions return it: trimmed, one pair of surrounding quotes removed.
    static QString Unquoted(QStringView raw);
    // The text to store after '=' so that reading it gives back exactly the value.
    static QString Quoted(const QString& value);

    qsizetype LineCount() const { return m_lines.size(); }
    const Line& LineAt(qsizetype index) const { return m_parsed.at(index); }

    // The first section of that name, compared without case.
    std::optional<Section> FindSection(QStringView name) const;
    // Every line of the section that holds the key, compared without case, in file order.
    QList<qsizetype> FindKeys(const Section& section, QStringView key) const;
    // The line after the section's last line that is not blank: where a new key goes.
    qsizetype InsertionPoint(const Section& section) const;

    void ReplaceLine(qsizetype index, const QString& text);
    void InsertLines(qsizetype index, const QStringList& texts);
    void RemoveLines(qsizetype first, qsizetype count);
    // Adds a new section at the end of the file, set off by a blank line.
    void AppendSection(const QString& name, const QStringList& body);

private:
    // Parses every line anew after a change, so that lookups never parse.
    void ParseLines();

    QStringList m_lines; // each with its own line break, so that untouched lines stay as they were
    // What each line holds; the views point into the text of m_lines, which a change never
    // alters in place while it is shared.
    QList<Line> m_parsed;
    QString m_newline = QStringLiteral("\r\n"); // the line break of new lines
    Encoding m_encoding = Encoding::Utf8;
};
