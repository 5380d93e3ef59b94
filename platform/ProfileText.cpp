#include "ProfileText.h"

#include "AnsiCodePage.h"
#include "AtomicFile.h"
#include "FileSystem.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// A profile is a few pages of text; anything far larger is not one and reads as missing.
constexpr std::size_t kMaxProfileBytes = 16 * 1024 * 1024;

constexpr QByteArrayView kUtf16LEMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BEMark("\xFE\xFF");
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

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
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = Encoding::Utf8;
        return text;
    }
    encoding = Encoding::Ansi;
    return FromAnsi(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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
        const std::string bytes = ToAnsi(text);
        // A character the code page cannot hold would turn into '?': rather than lose it, the
        // file changes to UTF-8, which holds every line the code page held.
        if (FromAnsi(bytes) != text) return kUtf8Mark.toByteArray() + text.toUtf8();
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    }
    return text.toUtf8();
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

} // namespace

std::optional<ProfileText> ProfileText::Load(const QString& path)
{
    const auto bytes = FileSystem::ReadFile(path, kMaxProfileBytes);
    if (!bytes) return std::nullopt;

    ProfileText text;
    text.m_lines = Decode(QByteArray::fromStdString(*bytes), text.m_encoding).split(u'\n');
    text.m_endsWithNewline = text.m_lines.back().isEmpty();
    if (text.m_endsWithNewline) text.m_lines.removeLast();
    // The first line break decides the ending that new lines get.
    if (text.m_lines.size() > 1 || text.m_endsWithNewline)
        text.m_crlf = !text.m_lines.isEmpty() && text.m_lines.front().endsWith(u'\r');
    return text;
}

bool ProfileText::Save(const QString& path) const
{
    QString text = m_lines.join(u'\n');
    if (m_endsWithNewline && !m_lines.isEmpty()) text += u'\n';
    const QByteArray bytes = Encode(text, m_encoding);

    return WriteFileAtomically(path, bytes);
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
    const bool needsQuotes = value != value.trimmed()
        || (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front());
    return needsQuotes ? u'"' + value + u'"' : value;
}

std::optional<ProfileText::Section> ProfileText::FindSection(QStringView name) const
{
    name = name.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line line = LineAt(i);
        if (line.kind != Line::Kind::Section || line.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && LineAt(end).kind != Line::Kind::Section) ++end;
        return Section { i, end };
    }
    return std::nullopt;
}

QList<qsizetype> ProfileText::FindKeys(const Section& section, QStringView key) const
{
    key = key.trimmed();
    QList<qsizetype> found;
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const Line line = LineAt(i);
        if (line.kind == Line::Kind::Key && line.name.compare(key, Qt::CaseInsensitive) == 0) found.append(i);
    }
    return found;
}

qsizetype ProfileText::InsertionPoint(const Section& section) const
{
    qsizetype point = section.end;
    while (point > section.header + 1 && LineAt(point - 1).kind == Line::Kind::Blank) --point;
    return point;
}

void ProfileText::ReplaceLine(qsizetype index, const QString& text)
{
    m_lines[index] = m_crlf ? text + u'\r' : text;
}

void ProfileText::InsertLines(qsizetype index, const QStringList& texts)
{
    if (texts.isEmpty()) return;
    if (index == m_lines.size() && !m_endsWithNewline) {
        // The old last line had no line break: it gets one before the new lines follow it.
        if (m_crlf && !m_lines.isEmpty()) m_lines.back() += u'\r';
        m_endsWithNewline = true;
    }
    for (const QString& text : texts) m_lines.insert(index++, m_crlf ? text + u'\r' : text);
}

void ProfileText::RemoveLines(qsizetype first, qsizetype count)
{
    m_lines.remove(first, count);
}

void ProfileText::AppendSection(const QString& name, const QStringList& body)
{
    QStringList texts;
    if (!m_lines.isEmpty() && LineAt(m_lines.size() - 1).kind != Line::Kind::Blank) texts.append(QString());
    texts.append(u'[' + name + u']');
    texts.append(body);
    InsertLines(m_lines.size(), texts);
}
