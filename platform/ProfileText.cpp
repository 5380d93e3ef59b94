#include "ProfileText.h"

#include "AnsiCodePage.h"
#include "AtomicFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr QByteArrayView kUtf16LEMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BEMark("\xFE\xFF");
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// The text of bytes that are valid UTF-8; nothing for any others.
std::optional<QString> ValidUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

QString Decode(const QByteArray& bytes, ProfileText::Encoding& encoding)
{
    using Encoding = ProfileText::Encoding;
    if (bytes.startsWith(kUtf16LEMark)) {
        encoding = Encoding::Utf16LE;
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    }
    if (bytes.startsWith(kUtf16BEMark)) {
        encoding = Encoding::Utf16BE;
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    }
    if (bytes.startsWith(kUtf8Mark)) {
        encoding = Encoding::Utf8Bom;
        return QString::fromUtf8(bytes.mid(3));
    }
    if (auto text = ValidUtf8(bytes)) {
        encoding = Encoding::Utf8;
        return *text;
    }
    encoding = Encoding::Ansi;
    return FromAnsi(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// True when a file without a byte-order mark would be taken for UTF-8 although it holds more
// than ASCII.
bool ReadsAsUtf8(const QByteArray& bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    return ValidUtf8(bytes).has_value();
}

QByteArray Encode(const QString& text, ProfileText::Encoding encoding)
{
    using Encoding = ProfileText::Encoding;
    switch (encoding) {
    case Encoding::Utf16LE: return kUtf16LEMark.toByteArray() + QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Encoding::Utf16BE: return kUtf16BEMark.toByteArray() + QStringEncoder(QStringConverter::Utf16BE).encode(text);
    case Encoding::Utf8Bom: return kUtf8Mark.toByteArray() + text.toUtf8();
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Ansi: {
        const QByteArray bytes = QByteArray::fromStdString(ToAnsi(text));
        // A character the code page cannot hold would turn into '?', and code-page bytes that
        // happen to be valid UTF-8 would read as UTF-8 next time (the guess looks at the whole
        // file): rather than change the text, the file changes to UTF-8 with a byte-order mark,
        // which holds every line the code page held.
        if (FromAnsi(bytes.toStdString()) != text || ReadsAsUtf8(bytes)) return kUtf8Mark.toByteArray() + text.toUtf8();
        return bytes;
    }
    }
    return text.toUtf8();
}

// The CR LF, LF or CR at the end of a line, or nothing on a last line without one.
QStringView LineBreakOf(QStringView line)
{
    if (line.endsWith(u"\r\n")) return line.right(2);
    if (line.endsWith(u'\n') || line.endsWith(u'\r')) return line.right(1);
    return {};
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

} // namespace

ProfileText ProfileText::FromBytes(std::string_view bytes)
{
    ProfileText text;
    const QString decoded
        = Decode(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), text.m_encoding);
    // CR LF, LF and a bare CR each end a line, as in the platform's profile reader.
    qsizetype start = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (decoded[i] != u'\r' && decoded[i] != u'\n') continue;
        if (decoded[i] == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
        text.m_lines.append(decoded.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < decoded.size()) text.m_lines.append(decoded.mid(start));
    // The first line break decides the ending that new lines get.
    if (!text.m_lines.isEmpty() && !LineBreakOf(text.m_lines.front()).isEmpty())
        text.m_newline = LineBreakOf(text.m_lines.front()).toString();
    text.ParseLines();
    return text;
}

void ProfileText::ParseLines()
{
    m_parsed.clear();
    m_parsed.reserve(m_lines.size());
    for (const QString& line : std::as_const(m_lines)) m_parsed.append(Parse(line));
}

bool ProfileText::Save(const QString& path) const
{
    return WriteFileAtomically(path, Encode(m_lines.join(QString()), m_encoding));
}

ProfileText::Line ProfileText::Parse(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty()) return {};
    if (line.front() == u';') return { Line::Kind::Comment, {}, {} };
    if (line.front() == u'[') {
        const qsizetype close = line.indexOf(u']');
        return { Line::Kind::Section, line.mid(1, close < 0 ? -1 : close - 1).trimmed(), {} };
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return { Line::Kind::Other, line, {} };
    return { Line::Kind::Key, line.left(equals).trimmed(), line.mid(equals + 1) };
}

QString ProfileText::Unquoted(QStringView raw)
{
    raw = raw.trimmed();
    if (raw.size() >= 2 && IsQuote(raw.front()) && raw.back() == raw.front()) raw = raw.mid(1, raw.size() - 2);
    return raw.toString();
}

QString ProfileText::Quoted(const QString& value)
{
    const bool needsQuotes
        = value != value.trimmed() || (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front());
    return needsQuotes ? u'"' + value + u'"' : value;
}

std::optional<ProfileText::Section> ProfileText::FindSection(QStringView name) const
{
    name = name.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& line = LineAt(i);
        if (line.kind != Line::Kind::Section || line.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && LineAt(end).kind != Line::Kind::Section)
            ++end;
        return Section { i, end };
    }
    return std::nullopt;
}

QList<qsizetype> ProfileText::FindKeys(const Section& section, QStringView key) const
{
    key = key.trimmed();
    QList<qsizetype> found;
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const Line& line = LineAt(i);
        if (line.kind == Line::Kind::Key && line.name.compare(key, Qt::CaseInsensitive) == 0) found.append(i);
    }
    return found;
}

qsizetype ProfileText::InsertionPoint(const Section& section) const
{
    qsizetype point = section.end;
    while (point > section.header + 1 && LineAt(point - 1).kind == Line::Kind::Blank)
        --point;
    return point;
}

void ProfileText::ReplaceLine(qsizetype index, const QString& text)
{
    m_lines[index] = text + LineBreakOf(m_lines[index]).toString();
    ParseLines();
}

void ProfileText::InsertLines(qsizetype index, const QStringList& texts)
{
    if (texts.isEmpty()) return;
    // An old last line without a line break gets one before the new lines follow it.
    if (index == m_lines.size() && index > 0 && LineBreakOf(m_lines.back()).isEmpty()) m_lines.back() += m_newline;
    for (const QString& text : texts)
        m_lines.insert(index++, text + m_newline);
    ParseLines();
}

void ProfileText::RemoveLines(qsizetype first, qsizetype count)
{
    m_lines.remove(first, count);
    ParseLines();
}

void ProfileText::AppendSection(const QString& name, const QStringList& body)
{
    QStringList texts;
    if (!m_lines.isEmpty() && LineAt(m_lines.size() - 1).kind != Line::Kind::Blank) texts.append(QString());
    texts.append(u'[' + name + u']');
    texts.append(body);
    InsertLines(m_lines.size(), texts);
}
