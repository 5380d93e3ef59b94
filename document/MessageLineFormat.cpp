/*
 * Builds the lines of "1.VRX" from message objects and holds the rules the reader shares: which
 * characters a text field can carry, how the style field packs a font, and how x coordinates are
 * stored in printer columns. TopLevelLine and MemberLine start from Header, which fills the fields
 * every line shares, then set the fields of the object's type on a LineBuilder, which joins them
 * with '^'. Edges pass through StoredEdges, which halves x for objects stored in columns;
 * WrittenRect clamps the result, while LineHoldsRect tells whether any edge would be cut.
 */
#include "MessageLineFormat.h"

#include "AnsiCodePage.h"
#include "MsgObjectType.h"

#include <algorithm>
#include <cstdio>

namespace {

bool BreaksLine(char c)
{
    // '^' separates fields and CR or LF ends a line, so none of them may appear among a field's
    // bytes.
    return c == '^' || c == '\r' || c == '\n';
}

// The text's bytes as a line carries them.
std::string TextBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    ForEachAnsiCharacter(text, [&bytes](QStringView character, const std::string& encoded) {
        // Each character is judged whole: one the line cannot carry becomes a single '?' byte,
        // even when its encoding had two bytes.
        bytes += LineCarries(character, encoded) ? encoded : std::string("?");
    });
    return bytes;
}

// The 22 fields of one line, each a zero of its width until it is set.
class LineBuilder
{
public:
    LineBuilder()
    {
        // Unset fields stay as zeros of their width, for example "00000" for a width-5 field.
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            m_fields[i] = std::string(static_cast<std::size_t>(kLineFieldWidths[i]), '0');
    }

    // A number is clamped to what its field can show; in a signed field a minus sign takes one of
    // the digits.
    LineBuilder& Set(const LineField& field, long long value)
    {
        std::string& text = At(field);
        if (field.kind == FieldKind::Hex) {
            // A hex field is a single digit: values below 0 become '0' and values above 15 become
            // 'F', so 20 is written as 'F'.
            text = std::string(1, "0123456789ABCDEF"[std::clamp(value, 0LL, 15LL)]);
            return *this;
        }
        char digits[32];
        // Zero-padded to the width, with the sign counted in it: in the width-5 signed Left field,
        // -123 becomes "-0123", -123456 is clamped to "-9999" and 123456 to "99999".
        std::snprintf(
            digits, sizeof digits, "%0*lld", field.Width(), std::clamp(value, field.Lowest(), field.Highest()));
        text = digits;
        return *this;
    }
    LineBuilder& Set(const LineField& field, const QString& text)
    {
        // A text field takes the carried bytes at whatever length they have; no width applies.
        At(field) = TextBytes(text);
        return *this;
    }
    // Face and style of a text-like line.
    LineBuilder& SetFont(const LOGFONTW& font)
    {
        return Set(Fields::Face, font.FaceName()).Set(Fields::Style, FontStyle(font));
    }

    std::string Finish() const
    {
        // The 22 fields give 21 separators, followed by CR LF.
        std::string line = m_fields.front();
        for (std::size_t i = 1; i < m_fields.size(); ++i)
            line += '^' + m_fields[i];
        return line + "\r\n";
    }

private:
    std::string& At(const LineField& field) { return m_fields[static_cast<std::size_t>(field.number - 1)]; }

    std::array<std::string, kLineFieldWidths.size()> m_fields;
};

LineBuilder Header(const MsgObject& object, int lineNumber, const CRect& rect)
{
    LineBuilder line;
    // The edges passed in are already converted to their stored form by the caller.
    line.Set(Fields::LineNumber, lineNumber).Set(Fields::Type, object.type);
    line.Set(Fields::Left, rect.left)
        .Set(Fields::Top, rect.top)
        .Set(Fields::Right, rect.right)
        .Set(Fields::Bottom, rect.bottom);
    line.Set(Fields::PrintLine, object.cursor).Set(Fields::Drag, object.drag);
    return line;
}

} // namespace

bool LineCarries(QStringView character, const std::string& bytes)
{
    // A single ASCII byte is carried when it is not a separator or line end and decodes to the
    // same one character.
    if (bytes.size() == 1 && static_cast<unsigned char>(bytes.front()) < 0x80)
        return !BreaksLine(bytes.front()) && character.size() == 1 && character.front() == QLatin1Char(bytes.front());
    // For other bytes, the round trip through the code page must give the character back, so a
    // character the code page replaces with a substitute fails.
    return std::none_of(bytes.begin(), bytes.end(), BreaksLine) && FromAnsi(bytes) == character;
}

QString LineText(const QString& text, QStringList* unkept)
{
    QString carried;
    carried.reserve(text.size());
    ForEachAnsiCharacter(text, [&](QStringView character, const std::string& bytes) {
        if (LineCarries(character, bytes)) {
            carried += character;
            return;
        }
        carried += u'?';
        // Each lost character is listed once, in the order it first appears.
        if (unkept && !unkept->contains(character)) unkept->append(character.toString());
    });
    return carried;
}

int FontStyle(const LOGFONTW& font)
{
    // Bold is set only for a weight equal to kBoldWeight; any other weight writes as not bold.
    return (font.lfWeight == kBoldWeight ? 1 : 0) | (font.lfItalic ? 2 : 0) | (font.lfUnderline ? 4 : 0);
}

XStorage StoredX(int type, bool groupMember)
{
    // At top level only counters and the day of the year are stored in columns.
    if (!groupMember) return type == OBJ_COUNTER || type == OBJ_DAY_OF_YEAR ? XStorage::InColumns : XStorage::AsIs;
    if (type == OBJ_YEAR_DIGIT) return XStorage::LeftInColumns;
    return IsDatePart(type) ? XStorage::InColumns : XStorage::AsIs;
}

namespace {

// The edges as a line stores them, before they are fitted to their fields.
std::array<long long, 4> StoredEdges(const MsgObject& object, bool groupMember)
{
    const CRect& rect = object.tracker.m_rect;
    const long long left = rect.left;
    // The width is computed in long long, so right minus left cannot overflow an int.
    const long long width = static_cast<long long>(rect.right) - left;
    switch (StoredX(object.type, groupMember)) {
    case XStorage::InColumns:
        // Left 101 and width 30 store as 50 and 65; the reader doubles these back to 100 and 130.
        return { left / 2, rect.top, left / 2 + width / 2, rect.bottom };
    case XStorage::LeftInColumns:
        return { left / 2, rect.top, left / 2 + width, rect.bottom };
    case XStorage::AsIs:
        break;
    }
    return { left, rect.top, rect.right, rect.bottom };
}

} // namespace

CRect WrittenRect(const MsgObject& object, bool groupMember)
{
    const std::array<long long, 4> edges = StoredEdges(object, groupMember);
    // Clamped to five digits here; Header's Set then clamps again to each field's range, so a left
    // of -50000 is written as -9999.
    const auto fitted = [](long long edge) { return static_cast<int>(std::clamp(edge, -99999LL, 99999LL)); };
    return CRect(fitted(edges[0]), fitted(edges[1]), fitted(edges[2]), fitted(edges[3]));
}

bool LineHoldsRect(const MsgObject& object)
{
    // Unclamped top-level edges are compared with each field's own range.
    const std::array<long long, 4> edges = StoredEdges(object, false);
    const LineField fields[] = { Fields::Left, Fields::Top, Fields::Right, Fields::Bottom };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i] < fields[i].Lowest() || edges[i] > fields[i].Highest()) return false;
    }
    return true;
}

std::string TopLevelLine(const MsgObject& object, int lineNumber, const LineSideRecords& side)
{
    LineBuilder line = Header(object, lineNumber, WrittenRect(object, false));
    switch (object.type) {
    case OBJ_MESSAGE:
        line.Set(Fields::Text, object.text);
        break;
    case OBJ_TEXT:
        line.Set(Fields::CharCount, object.charCount).SetFont(object.font).Set(Fields::Text, object.text);
        break;
    case OBJ_DATETIME_GROUP:
        line.Set(Fields::Days, object.days).SetFont(object.font).Set(Fields::Text, object.text);
        break;
    case OBJ_EXPIRY_YEAR:
    case OBJ_EXPIRY_MONTH:
    case OBJ_EXPIRY_DAY:
        line.Set(Fields::Days, object.days).Set(Fields::Text, object.text);
        break;
    case OBJ_COUNTER:
        // A counter's digit count comes from its side record, not from object.charCount.
        line.Set(Fields::CharCount, side.counter.digits);
        line.Set(Fields::CounterMax, side.counter.max).Set(Fields::CounterMin, side.counter.min);
        line.Set(Fields::CounterCur, side.counter.cur);
        break;
    case OBJ_BARCODE:
        line.Set(Fields::CharCount, object.charCount).Set(Fields::Symbology, side.barcode.symbology);
        line.Set(Fields::TextHeight, side.barcode.textHeight).Set(Fields::ShowText, side.barcode.showText);
        line.Set(Fields::Data, side.barcode.data);
        break;
    case OBJ_IMAGE:
        line.Set(Fields::CharCount, object.charCount).Set(Fields::Threshold, side.image.threshold);
        line.Set(Fields::Data, side.image.fileName);
        break;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        line.Set(Fields::PenWidth, side.draw.penWidth).Set(Fields::PenStyle, side.draw.penStyle);
        break;
    default:
        // Date parts and the day of the year print from their digit strips; their line holds no text.
        break;
    }
    return line.Finish();
}

std::string MemberLine(const MsgObject& member, int lineNumber, const MsgObject& group, int groupLine)
{
    LineBuilder line = Header(member, lineNumber, WrittenRect(member, true));
    // Only text members carry a character count; date parts leave that field as zeros.
    if (member.type == OBJ_TEXT) line.Set(Fields::CharCount, member.charCount);
    // The reader subtracts one from GroupLine to find the group's id.
    line.Set(Fields::MemberFlag, kGroupMember).Set(Fields::GroupLine, groupLine);
    // A member line carries its group's face and style, and the reader gives the member the
    // group's font back.
    return line.SetFont(group.font).Set(Fields::Text, member.text).Finish();
}
