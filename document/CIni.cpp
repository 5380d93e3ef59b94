/*
 * Wraps one INI file path and turns its text values into typed values, delegating every raw read,
 * write and delete to ProfileFile. Typed getters all go through GetString, which goes through
 * Read, so a null section or key gives the default everywhere. The local helpers parse and format
 * numbers, hex bytes and doubles. Writers format text and call WriteString. Points and rectangles
 * are stored as data blocks of little-endian 32-bit integers. Copying and moving are built from a
 * read, a write and then a delete, so they are not atomic. The path is the only state.
 */
#include "CIni.h"

#include "ProfileFile.h"
#include "WToI.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Reading and writing both pass the base through here, so they agree; base 3 or 0, for instance,
// becomes 10.
int ValidBase(int base)
{
    return base == 2 || base == 8 || base == 16 ? base : 10;
}

// The value of an ASCII digit or letter a-f in any case; 16 for every other character.
int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    // Setting bit 0x20 folds ASCII 'A'-'F' onto 'a'-'f' (0x46 becomes 0x66); no other character
    // lands in that range. Returning 16 ends the digit loop in ParseNumber for every allowed base.
    const char16_t lower = u | 0x20;
    if (lower >= u'a' && lower <= u'f') return lower - u'a' + 10;
    return 16;
}

bool IsBlank(QChar c)
{
    // The range '\t'..'\r' covers tab, LF, VT, FF and CR.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A number read the way the C library's strtoul reads it: leading blanks, an optional sign, for
// base 16 an optional "0x", then the digits of the base up to the first other character.
struct ParsedNumber
{
    bool negative = false;
    std::uint64_t magnitude = 0; // saturates just above the 32-bit range
};

ParsedNumber ParseNumber(QStringView text, int base)
{
    ParsedNumber number;
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text.at(i))) ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) number.negative = text.at(i++) == u'-';
    // "0x" or "0X" is skipped only for base 16; in base 10 "0x1F" reads as 0, stopping at 'x'.
    if (base == 16 && text.mid(i, 2).compare(u"0x", Qt::CaseInsensitive) == 0) i += 2;
    // Saturating at 2^33 keeps the value above both the unsigned and the int range, so ToUnsigned
    // and ToInt can clamp it. The product stays below 2^38, so the uint64 never overflows:
    // "99999999999" stops at 2^33 and reads back as 4294967295.
    constexpr std::uint64_t limit = std::uint64_t { 1 } << 33;
    // Parsing stops at the first character that is not a digit of the base, so "12abc" in base 10
    // gives 12, and text with no digits gives 0.
    for (int digit = 0; i < text.size() && (digit = DigitValue(text.at(i))) < base; ++i)
        number.magnitude = std::min(number.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit), limit);
    return number;
}

unsigned ToUnsigned(const ParsedNumber& number)
{
    // A magnitude too large is clamped to the maximum even when it is negative.
    if (number.magnitude > std::numeric_limits<unsigned>::max()) return std::numeric_limits<unsigned>::max();
    const auto value = static_cast<unsigned>(number.magnitude);
    // A negative value wraps as strtoul does: "-1" gives 4294967295.
    return number.negative ? 0u - value : value;
}

int ToInt(const ParsedNumber& number)
{
    constexpr std::uint64_t limit = std::uint64_t { 1 } << 31;
    // The result is clamped to the int range: "-5000000000" gives -2147483648, and "3000000000"
    // gives 2147483647 on the next line.
    if (number.negative) return static_cast<int>(-static_cast<std::int64_t>(std::min(number.magnitude, limit)));
    return static_cast<int>(std::min<std::uint64_t>(number.magnitude, limit - 1));
}

QString FormatUnsigned(unsigned value, int base)
{
    const QString digits = QString::number(value, ValidBase(base));
    // Hexadecimal is written in upper case, so -1 in base 16 becomes "FFFFFFFF".
    return base == 16 ? digits.toUpper() : digits;
}

double ParseDouble(const QString& text)
{
    // Only the leading ASCII part can hold a number; the C locale's point is the decimal mark.
    QByteArray bytes = text.trimmed().toLatin1();
    // from_chars rejects a leading '+', so it is dropped first. Any text it cannot parse leaves
    // value at 0.0, so "abc" reads as 0.0, not as the default.
    if (bytes.startsWith('+')) bytes.remove(0, 1);
    double value = 0.0;
    std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    return value;
}

void PutInt32(std::vector<std::uint8_t>& bytes, int value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 1 gives 01 00 00 00, and -1 gives FF FF FF FF.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The caller must ensure that at + 4 does not exceed the size; GetPoint and GetRect check the
// exact size first.
int GetInt32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t { bytes[at + i] } << (8 * i);
    return static_cast<int>(bits);
}

QString HexBytes(std::span<const std::uint8_t> data)
{
    QString text;
    text.reserve(static_cast<qsizetype>(data.size() * 2));
    // Each byte becomes two upper-case hex digits, so {0x0A, 0xFF} gives "0AFF".
    for (const std::uint8_t byte : data) text += QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0')).toUpper();
    return text;
}

qsizetype CopyInto(const QString& text, std::span<QChar> buffer)
{
    // The text is truncated to the buffer, and no terminator is added.
    const auto count = std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(text.size()));
    std::copy_n(text.cbegin(), count, buffer.begin());
    return static_cast<qsizetype>(count);
}

} // namespace

CIni::CIni(const QString& path) : m_path(path) { }

void CIni::SetPathName(const std::optional<QString>& path)
{
    if (path) m_path = *path;
    else m_path.clear();
}

qsizetype CIni::GetPathName(std::span<QChar> buffer) const
{
    return CopyInto(m_path, buffer);
}

std::optional<QString> CIni::Read(const QString& section, const QString& key) const
{
    // isNull, not isEmpty, is checked, so an empty but non-null section or key still reaches the
    // file.
    if (section.isNull() || key.isNull()) return std::nullopt;
    return ProfileFile::ReadValue(m_path, section, key);
}

QString CIni::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Read(section, key).value_or(defaultValue);
}

qsizetype CIni::GetString(const QString& section, const QString& key, std::span<QChar> buffer,
    const QString& defaultValue) const
{
    return CopyInto(GetString(section, key, defaultValue), buffer);
}

bool CIni::WriteString(const QString& section, const QString& key, const QString& value) const
{
    if (section.isNull() || key.isNull()) return false;
    return ProfileFile::WriteValue(m_path, section, key, value);
}

bool CIni::AppendString(const QString& section, const QString& key, const QString& text) const
{
    // A missing key reads as empty, so appending to it writes just the text. The read and the
    // write are two separate file operations.
    return WriteString(section, key, GetString(section, key) + text);
}

QStringList CIni::GetArray(const QString& section, const QString& key, const QString& delimiter, bool trim) const
{
    const QString value = GetString(section, key);
    // An empty or missing value gives an empty list rather than one empty item. An empty delimiter
    // keeps the whole value as one item. With trimming, "a, b ,c" gives "a", "b" and "c".
    if (value.isEmpty()) return {};
    QStringList values = delimiter.isEmpty() ? QStringList { value } : value.split(delimiter);
    if (trim)
        for (QString& item : values) TrimString(item);
    return values;
}

bool CIni::WriteArray(const QString& section, const QString& key, const QStringList& values,
    const QString& delimiter) const
{
    return WriteString(section, key, values.join(delimiter));
}

int CIni::GetInt(const QString& section, const QString& key, int defaultValue, int base) const
{
    const QString value = GetString(section, key);
    // Only an empty value gives the default; text that is present but not a number, such as "abc",
    // gives 0.
    if (value.isEmpty()) return defaultValue;
    const ParsedNumber number = ParseNumber(value, ValidBase(base));
    // Bases other than 10 hold the bit pattern that WriteInt stores, so negative values read back.
    return ValidBase(base) == 10 ? ToInt(number) : static_cast<int>(ToUnsigned(number));
}

unsigned CIni::GetUInt(const QString& section, const QString& key, unsigned defaultValue, int base) const
{
    const QString value = GetString(section, key);
    if (value.isEmpty()) return defaultValue;
    // In base 10, "-1" reads as 4294967295.
    return ToUnsigned(ParseNumber(value, ValidBase(base)));
}

bool CIni::WriteInt(const QString& section, const QString& key, int value, int base) const
{
    // In base 2, -1 is written as thirty-two '1' digits.
    const QString text = ValidBase(base) == 10 ? QString::number(value) : FormatUnsigned(static_cast<unsigned>(value), base);
    return WriteString(section, key, text);
}

bool CIni::WriteUInt(const QString& section, const QString& key, unsigned value, int base) const
{
    return WriteString(section, key, FormatUnsigned(value, base));
}

bool CIni::IncreaseInt(const QString& section, const QString& key, int increase, int base) const
{
    // The addition is done in unsigned arithmetic so that it wraps instead of overflowing a signed
    // int: 2147483647 + 1 is written as -2147483648. A missing key starts from 0.
    const auto sum = static_cast<unsigned>(GetInt(section, key, 0, base)) + static_cast<unsigned>(increase);
    return WriteInt(section, key, static_cast<int>(sum), base);
}

bool CIni::IncreaseUInt(const QString& section, const QString& key, unsigned increase, int base) const
{
    // The sum wraps modulo 2^32; a missing key starts from 0.
    return WriteUInt(section, key, GetUInt(section, key, 0, base) + increase, base);
}

bool CIni::GetBool(const QString& section, const QString& key, bool defaultValue) const
{
    const QString value = GetString(section, key);
    if (value.isEmpty()) return defaultValue;
    // Only these two words are matched by name; every other text goes to WToI.
    if (value.compare(u"true", Qt::CaseInsensitive) == 0 || value.compare(u"yes", Qt::CaseInsensitive) == 0)
        return true;
    return WToI(value) != 0;
}

bool CIni::WriteBool(const QString& section, const QString& key, bool value) const
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool CIni::InvertBool(const QString& section, const QString& key) const
{
    // A missing key reads as false, so the first call writes "1".
    return WriteBool(section, key, !GetBool(section, key, false));
}

double CIni::GetDouble(const QString& section, const QString& key, double defaultValue) const
{
    const QString value = GetString(section, key);
    return value.isEmpty() ? defaultValue : ParseDouble(value);
}

bool CIni::WriteDouble(const QString& section, const QString& key, double value, int precision) const
{
    // A precision of 0 or below gives six decimals, not none. Precision 2 writes 2.5 as "2.50".
    const QString text = precision > 0 ? QString::asprintf("%.*f", precision, value) : QString::asprintf("%f", value);
    return WriteString(section, key, text);
}

bool CIni::IncreaseDouble(const QString& section, const QString& key, double increase, int precision) const
{
    return WriteDouble(section, key, GetDouble(section, key, 0.0) + increase, precision);
}

QChar CIni::GetChar(const QString& section, const QString& key, QChar defaultValue) const
{
    const QString value = GetString(section, key);
    // Only the first UTF-16 unit of the value is returned.
    return value.isEmpty() ? defaultValue : value.front();
}

bool CIni::WriteChar(const QString& section, const QString& key, QChar value) const
{
    return WriteString(section, key, QString(value));
}

std::vector<std::uint8_t> CIni::GetDataBlock(const QString& section, const QString& key, std::size_t maxBytes,
    std::size_t offset) const
{
    const QString value = GetString(section, key);
    std::vector<std::uint8_t> bytes;
    // The offset counts bytes, so the start is twice the offset in characters. An offset past the
    // end makes the loop not run. A trailing odd digit is ignored, because a pair needs at + 1
    // inside the value.
    for (auto at = static_cast<qsizetype>(std::min<std::size_t>(offset, static_cast<std::size_t>(value.size()))) * 2;
         at + 1 < value.size() && bytes.size() < maxBytes; at += 2) {
        const int high = DigitValue(value.at(at));
        const int low = DigitValue(value.at(at + 1));
        // Reading stops at the first bad pair: "0AFFZ1" gives {0x0A, 0xFF}. With offset 1, "0AFF"
        // gives {0xFF}.
        if (high > 15 || low > 15) break;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

bool CIni::WriteDataBlock(const QString& section, const QString& key, std::span<const std::uint8_t> data) const
{
    return WriteString(section, key, HexBytes(data));
}

bool CIni::AppendDataBlock(const QString& section, const QString& key, std::span<const std::uint8_t> data) const
{
    return AppendString(section, key, HexBytes(data));
}

CPoint CIni::GetPoint(const QString& section, const QString& key, CPoint defaultValue) const
{
    const auto bytes = GetDataBlock(section, key, 8);
    // Fewer than 8 bytes, from a short or malformed value, gives the default. Extra bytes are
    // never read, because maxBytes is 8.
    return bytes.size() == 8 ? CPoint(GetInt32(bytes, 0), GetInt32(bytes, 4)) : defaultValue;
}

CRect CIni::GetRect(const QString& section, const QString& key, const CRect& defaultValue) const
{
    const auto bytes = GetDataBlock(section, key, 16);
    if (bytes.size() != 16) return defaultValue;
    // The order is left, top, right, bottom, the same order WriteRect uses.
    return CRect(GetInt32(bytes, 0), GetInt32(bytes, 4), GetInt32(bytes, 8), GetInt32(bytes, 12));
}

bool CIni::WritePoint(const QString& section, const QString& key, CPoint value) const
{
    std::vector<std::uint8_t> bytes;
    PutInt32(bytes, value.x);
    PutInt32(bytes, value.y);
    return WriteDataBlock(section, key, bytes);
}

bool CIni::WriteRect(const QString& section, const QString& key, const CRect& value) const
{
    std::vector<std::uint8_t> bytes;
    for (const int coordinate : { value.left, value.top, value.right, value.bottom }) PutInt32(bytes, coordinate);
    return WriteDataBlock(section, key, bytes);
}

QStringList CIni::GetKeyLines(const QString& section) const
{
    if (section.isNull()) return {};
    // A missing section and an existing empty section both give an empty list here; IsSectionExist
    // tells them apart.
    return ProfileFile::ReadSectionLines(m_path, section).value_or(QStringList());
}

QStringList CIni::GetKeyNames(const QString& section) const
{
    if (section.isNull()) return {};
    return ProfileFile::ReadKeyNames(m_path, section);
}

QStringList CIni::GetSectionNames() const
{
    return ProfileFile::ReadSectionNames(m_path);
}

bool CIni::DeleteSection(const QString& section) const
{
    return !section.isNull() && ProfileFile::DeleteSection(m_path, section);
}

bool CIni::DeleteKey(const QString& section, const QString& key) const
{
    return !section.isNull() && !key.isNull() && ProfileFile::DeleteKey(m_path, section, key);
}

bool CIni::IsSectionExist(const QString& section) const
{
    // An existing section with no keys still counts as existing.
    return !section.isNull() && ProfileFile::ReadSectionLines(m_path, section).has_value();
}

bool CIni::IsKeyExist(const QString& section, const QString& key) const
{
    // A key whose value is empty counts as existing.
    return Read(section, key).has_value();
}

bool CIni::CopySection(const QString& source, const QString& destination, bool failIfExist) const
{
    if (source.isNull() || destination.isNull()) return false;
    // Names are compared ignoring case and surrounding whitespace, so " Main " onto "main" is
    // refused.
    if (source.trimmed().compare(destination.trimmed(), Qt::CaseInsensitive) == 0) return false;
    const auto lines = ProfileFile::ReadSectionLines(m_path, source);
    if (!lines || (failIfExist && IsSectionExist(destination))) return false;
    return ProfileFile::WriteSectionLines(m_path, destination, *lines);
}

bool CIni::CopyKey(const QString& sourceSection, const QString& sourceKey, const QString& destinationSection,
    const QString& destinationKey, bool failIfExist) const
{
    if (destinationSection.isNull() || destinationKey.isNull()) return false;
    // A copy is refused only when both the section and the key match. A null source is caught by
    // Read and returns false below.
    if (sourceSection.trimmed().compare(destinationSection.trimmed(), Qt::CaseInsensitive) == 0
        && sourceKey.trimmed().compare(destinationKey.trimmed(), Qt::CaseInsensitive) == 0)
        return false;
    const auto value = Read(sourceSection, sourceKey);
    if (!value || (failIfExist && IsKeyExist(destinationSection, destinationKey))) return false;
    return WriteString(destinationSection, destinationKey, *value);
}

bool CIni::MoveSection(const QString& source, const QString& destination, bool failIfExist) const
{
    // The source is deleted only after a successful copy. If the delete fails, the copy stays and
    // false is returned.
    return CopySection(source, destination, failIfExist) && DeleteSection(source);
}

bool CIni::MoveKey(const QString& sourceSection, const QString& sourceKey, const QString& destinationSection,
    const QString& destinationKey, bool failIfExist) const
{
    return CopyKey(sourceSection, sourceKey, destinationSection, destinationKey, failIfExist)
        && DeleteKey(sourceSection, sourceKey);
}

// Given "a\0b\0\0c", the callback sees "a" and "b" and never "c". A last item without a terminator
// is still passed.
bool CIni::ParseDNTString(QStringView list, const std::function<bool(QStringView)>& callback)
{
    while (!list.isEmpty() && list.front() != QChar(u'\0')) {
        const qsizetype end = list.indexOf(QChar(u'\0'));
        const QStringView item = end < 0 ? list : list.left(end);
        if (!callback(item)) return false;
        list = end < 0 ? QStringView() : list.mid(end + 1);
    }
    return true;
}

// Unlike QString::trimmed, only these four characters are stripped; other Unicode spaces stay.
void CIni::TrimString(QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto isTrimmed = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (first < last && isTrimmed(text.at(first))) ++first;
    while (last > first && isTrimmed(text.at(last - 1))) --last;
    text = text.mid(first, last - first);
}
