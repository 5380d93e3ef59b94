#include "ProfileFile.h"

#include "ProfileCache.h"
#include "ProfileText.h"

#include <QFileInfo>

namespace {

using Kind = ProfileText::Line::Kind;

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Names that would read back as something else, or break the file's lines, are refused.
bool IsWritableSectionName(const QString& section)
{
    return !section.isNull() && !HasLineBreak(section) && !section.contains(u']');
}

bool IsWritableKeyName(const QString& key)
{
    const QString name = key.trimmed();
    return !name.isEmpty() && !HasLineBreak(key) && !name.contains(u'=') && !name.startsWith(u';')
        && !name.startsWith(u'[');
}

// The file to change, as it stands on disk now; nothing when it cannot be read.
std::optional<ProfileText> Load(const QString& path)
{
    if (const auto text = ProfileCache::Text(path)) return *text;
    return std::nullopt;
}

// The file to change; a missing file starts empty, one that exists but cannot be read is left alone.
std::optional<ProfileText> LoadForWrite(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    if (auto text = Load(path)) return text;
    if (QFileInfo(path).exists()) return std::nullopt;
    return ProfileText();
}

// Reads keep the parsed file until it changes; a write drops it, whether or not it went through.
bool Store(const ProfileText& text, const QString& path)
{
    const bool saved = text.Save(path);
    ProfileCache::Forget(path);
    return saved;
}

} // namespace

namespace ProfileFile {

std::optional<QString> ReadValue(const QString& path, const QString& section, const QString& key)
{
    const auto text = ProfileCache::Text(path);
    if (!text) return std::nullopt;
    const auto found = text->FindSection(section);
    if (!found) return std::nullopt;
    const auto lines = text->FindKeys(*found, key);
    if (lines.isEmpty()) return std::nullopt;
    return ProfileText::Unquoted(text->LineAt(lines.front()).value);
}

std::optional<QStringList> ReadSectionLines(const QString& path, const QString& section)
{
    const auto text = ProfileCache::Text(path);
    if (!text) return std::nullopt;
    const auto found = text->FindSection(section);
    if (!found) return std::nullopt;
    QStringList lines;
    for (qsizetype i = found->header + 1; i < found->end; ++i) {
        const auto& line = text->LineAt(i);
        if (line.kind == Kind::Key) lines.append(line.name.toString() + u'=' + line.value.trimmed().toString());
        else if (line.kind == Kind::Other) lines.append(line.name.toString());
    }
    return lines;
}

QStringList ReadKeyNames(const QString& path, const QString& section)
{
    QStringList names;
    const auto text = ProfileCache::Text(path);
    if (!text) return names;
    const auto found = text->FindSection(section);
    if (!found) return names;
    for (qsizetype i = found->header + 1; i < found->end; ++i) {
        const auto& line = text->LineAt(i);
        if (line.kind == Kind::Key && !names.contains(line.name, Qt::CaseInsensitive)) names.append(line.name.toString());
    }
    return names;
}

QStringList ReadSectionNames(const QString& path)
{
    QStringList names;
    const auto text = ProfileCache::Text(path);
    if (!text) return names;
    for (qsizetype i = 0; i < text->LineCount(); ++i) {
        const auto& line = text->LineAt(i);
        if (line.kind == Kind::Section && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name.toString());
    }
    return names;
}

bool WriteValue(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (!IsWritableSectionName(section) || !IsWritableKeyName(key) || HasLineBreak(value)) return false;
    auto text = LoadForWrite(path);
    if (!text) return false;

    const QString stored = ProfileText::Quoted(value);
    const auto found = text->FindSection(section);
    if (!found) {
        text->AppendSection(section.trimmed(), { key.trimmed() + u'=' + stored });
    } else if (const auto lines = text->FindKeys(*found, key); !lines.isEmpty()) {
        // The key keeps the spelling the file gave it.
        text->ReplaceLine(lines.front(), text->LineAt(lines.front()).name.toString() + u'=' + stored);
    } else {
        text->InsertLines(text->InsertionPoint(*found), { key.trimmed() + u'=' + stored });
    }
    return Store(*text, path);
}

bool WriteSectionLines(const QString& path, const QString& section, const QStringList& lines)
{
    if (!IsWritableSectionName(section)) return false;
    for (const QString& line : lines)
        if (HasLineBreak(line) || ProfileText::Parse(line).kind == Kind::Section) return false;
    auto text = LoadForWrite(path);
    if (!text) return false;

    if (const auto found = text->FindSection(section)) {
        const qsizetype end = text->InsertionPoint(*found);
        text->RemoveLines(found->header + 1, end - found->header - 1);
        text->InsertLines(found->header + 1, lines);
    } else {
        text->AppendSection(section.trimmed(), lines);
    }
    return Store(*text, path);
}

bool DeleteKey(const QString& path, const QString& section, const QString& key)
{
    auto text = Load(path);
    if (!text) return !QFileInfo(path).exists();
    const auto found = text->FindSection(section);
    if (!found) return true;
    const auto lines = text->FindKeys(*found, key);
    if (lines.isEmpty()) return true;
    // Later copies of the key go too, or the next one would surface as the value.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) text->RemoveLines(*line, 1);
    return Store(*text, path);
}

bool DeleteSection(const QString& path, const QString& section)
{
    auto text = Load(path);
    if (!text) return !QFileInfo(path).exists();
    bool changed = false;
    while (const auto found = text->FindSection(section)) {
        // The header goes with its lines up to the last one that is not a blank line or a comment,
        // and with the blank lines that follow it; comments before the next section stay with it.
        qsizetype last = found->header;
        for (qsizetype i = found->header + 1; i < found->end; ++i) {
            const auto kind = text->LineAt(i).kind;
            if (kind == Kind::Key || kind == Kind::Other) last = i;
        }
        qsizetype end = last + 1;
        while (end < found->end && text->LineAt(end).kind == Kind::Blank) ++end;
        text->RemoveLines(found->header, end - found->header);
        changed = true;
    }
    return !changed || Store(*text, path);
}

} // namespace ProfileFile
