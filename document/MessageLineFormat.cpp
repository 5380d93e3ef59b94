#include "MessageLineFormat.h"

#include "AnsiCodePage.h"
#include "MsgObjectType.h"

#include <algorithm>
#include <cstdio>

namespace {

long long Power10(int width)
{
    long long value = 1;
    for (int i = 0; i < width; ++i)
        value *= 10;
    return value;
}

bool BreaksLine(char c)
{
    return c == '^' || c == '\r' || c == '\n';
}

// The text in the ANSI code page with every character that would break the line made a blank.
// A double-byte character can hold a '^' as its second byte, so characters are judged whole.
std::string TextBytes(const QString& text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        std::string bytes = text.toStdString();
        std::replace_if(bytes.begin(), bytes.end(), BreaksLine, ' ');
        return bytes;
    }
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const std::string character = ToAnsi(text.mid(i, length));
        i += length - 1;
        bytes += std::any_of(character.begin(), character.end(), BreaksLine) ? std::string(" ") : character;
    }
    return bytes;
}

// Fields of one line, joined by '^'.
class Fields
{
public:
    // "%0<width>u": 0 up to the largest value of width digits.
    Fields& Unsigned(long long value, int width) { return Put(std::clamp(value, 0LL, Power10(width) - 1), width); }
    // "%0<width>d": a minus sign takes one of the digits.
    Fields& Signed(long long value, int width)
    {
        return Put(std::clamp(value, -(Power10(width - 1) - 1), Power10(width) - 1), width);
    }
    // "%1X": one hexadecimal digit.
    Fields& Hex(int value)
    {
        Separate();
        m_line.push_back("0123456789ABCDEF"[std::clamp(value, 0, 15)]);
        return *this;
    }
    Fields& Text(const QString& text)
    {
        Separate();
        m_line += TextBytes(text);
        return *this;
    }
    Fields& Zeros(int count, int width)
    {
        for (int i = 0; i < count; ++i)
            Signed(0, width);
        return *this;
    }
    std::string Finish() { return m_line + "\r\n"; }

private:
    void Separate()
    {
        if (!m_line.empty()) m_line.push_back('^');
    }
    Fields& Put(long long value, int width)
    {
        Separate();
        char digits[32];
        std::snprintf(digits, sizeof digits, "%0*lld", width, value);
        m_line += digits;
        return *this;
    }

    std::string m_line;
};

Fields Header(const MsgObject& object, int lineNumber, const CRect& rect)
{
    Fields fields;
    fields.Unsigned(lineNumber, 3).Unsigned(object.type, 3);
    fields.Signed(rect.left, 5).Signed(rect.top, 5).Signed(rect.right, 5).Signed(rect.bottom, 5);
    fields.Hex(object.cursor).Signed(object.drag, 3);
    return fields;
}

// Fields 21 and 22 of the lines whose last fields carry nothing.
std::string EmptyTail(Fields& fields)
{
    return fields.Signed(0, 3).Signed(0, 3).Finish();
}

} // namespace

int FontStyle(const LOGFONTW& font)
{
    return (font.lfWeight == kBoldWeight ? 1 : 0) | (font.lfItalic ? 2 : 0) | (font.lfUnderline ? 4 : 0);
}

XStorage StoredX(int type, bool groupMember)
{
    if (!groupMember) return type == OBJ_COUNTER || type == OBJ_DAY_OF_YEAR ? XStorage::InColumns : XStorage::AsIs;
    if (type == OBJ_YEAR_DIGIT) return XStorage::LeftInColumns;
    return IsDatePart(type) ? XStorage::InColumns : XStorage::AsIs;
}

CRect WrittenRect(const MsgObject& object, bool groupMember)
{
    CRect rect = object.tracker.m_rect;
    const long long left = rect.left;
    const long long width = static_cast<long long>(rect.right) - left;
    switch (StoredX(object.type, groupMember)) {
    case XStorage::InColumns:
        rect.left = static_cast<int>(left / 2);
        rect.right = static_cast<int>(std::clamp(left / 2 + width / 2, -99999LL, 99999LL));
        break;
    case XStorage::LeftInColumns:
        rect.left = static_cast<int>(left / 2);
        rect.right = static_cast<int>(std::clamp(left / 2 + width, -99999LL, 99999LL));
        break;
    case XStorage::AsIs: break;
    }
    return rect;
}

std::string TopLevelLine(const MsgObject& object, int lineNumber, const LineSideRecords& side)
{
    Fields fields = Header(object, lineNumber, WrittenRect(object, false));
    const QString face = object.font.FaceName();
    const int style = FontStyle(object.font);
    switch (object.type) {
    case OBJ_MESSAGE:
        return fields.Zeros(5, 3).Zeros(4, 8).Zeros(3, 4).Signed(0, 3).Text(object.text).Finish();
    case OBJ_TEXT:
        fields.Unsigned(object.charCount, 3).Zeros(4, 3).Zeros(4, 8).Zeros(2, 4);
        return fields.Text(face).Signed(style, 3).Text(object.text).Finish();
    case OBJ_DATETIME_GROUP:
        fields.Zeros(5, 3).Signed(object.days, 8).Zeros(3, 8).Zeros(2, 4);
        return fields.Text(face).Signed(style, 3).Text(object.text).Finish();
    case OBJ_EXPIRY_YEAR:
    case OBJ_EXPIRY_MONTH:
    case OBJ_EXPIRY_DAY:
        fields.Zeros(5, 3).Signed(object.days, 8).Zeros(3, 8).Zeros(3, 4);
        return fields.Signed(0, 3).Text(object.text).Finish();
    case OBJ_COUNTER:
        fields.Unsigned(side.counter.digits, 3).Zeros(4, 3);
        fields.Signed(side.counter.max, 8).Signed(side.counter.min, 8).Signed(side.counter.cur, 8).Signed(0, 8);
        return EmptyTail(fields.Zeros(3, 4));
    case OBJ_BARCODE:
        fields.Unsigned(object.charCount, 3).Signed(side.barcode.symbology, 3).Signed(side.barcode.textHeight, 3);
        fields.Signed(side.barcode.showText, 3).Text(side.barcode.data);
        return EmptyTail(fields.Zeros(4, 8).Zeros(3, 4));
    case OBJ_IMAGE:
        fields.Unsigned(object.charCount, 3).Unsigned(side.image.threshold, 3).Zeros(2, 3).Text(side.image.fileName);
        return EmptyTail(fields.Zeros(4, 8).Zeros(3, 4));
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        fields.Signed(side.draw.penWidth, 3).Signed(side.draw.penStyle, 3).Zeros(3, 3);
        return EmptyTail(fields.Zeros(4, 8).Zeros(3, 4));
    default:
        // Date parts and the day of the year print from their digit strips; their line holds no text.
        return EmptyTail(fields.Zeros(5, 3).Zeros(4, 8).Zeros(3, 4));
    }
}

std::string MemberLine(const MsgObject& member, int lineNumber, const MsgObject& group, int groupLine)
{
    Fields fields = Header(member, lineNumber, WrittenRect(member, true));
    if (member.type == OBJ_TEXT)
        fields.Unsigned(member.charCount, 3).Zeros(4, 3);
    else
        fields.Zeros(5, 3);
    fields.Zeros(3, 8).Signed(kGroupMember, 8).Signed(groupLine, 4).Signed(0, 4);
    return fields.Text(group.font.FaceName()).Signed(FontStyle(group.font), 3).Text(member.text).Finish();
}
