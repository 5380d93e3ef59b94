#include "MessageFileReader.h"

#include "AnsiCodePage.h"
#include "CharsToString.h"
#include "FileSystem.h"
#include "MessageFolder.h"
#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "PrintLineMode.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A number the way a scanf conversion of that width reads it: leading blanks skipped, then an
// optional sign and digits, at most width characters in all; no digits read as 0.
int ReadNumber(std::string_view field, int width, int base = 10)
{
    std::size_t i = 0;
    while (i < field.size() && IsBlank(field[i]))
        ++i;
    field = field.substr(i, static_cast<std::size_t>(width));
    bool negative = false;
    std::size_t at = 0;
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) negative = field[at++] == '-';
    long value = 0;
    for (; at < field.size(); ++at) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(field[at])));
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) break;
        value = value * base + digit;
    }
    return static_cast<int>(negative ? -value : value);
}

// The first blank-delimited word, as a scanf "%s" reads it.
std::string_view FirstWord(std::string_view field)
{
    std::size_t start = 0;
    while (start < field.size() && IsBlank(field[start]))
        ++start;
    std::size_t end = start;
    while (end < field.size() && !IsBlank(field[end]))
        ++end;
    return field.substr(start, end - start);
}

// Image files live in the message folder: a name carrying folders is cut to its last part. A name
// of a file that the save itself writes is no image: copying that "image" in would replace the
// message's own file with an old one.
QString PlainFileName(std::string_view word)
{
    const std::size_t slash = word.find_last_of("/\\");
    if (slash != std::string_view::npos) word.remove_prefix(slash + 1);
    if (word == "." || word == "..") return {};
    const QString name = FromAnsi(word);
    return IsSavedFileName(name) ? QString() : name;
}

// Takes the next line off the bytes, without its end: CR LF, LF or a bare CR.
std::string_view NextLine(std::string_view& bytes)
{
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view line = bytes.substr(0, end);
    const bool crLf = bytes.substr(end, 2) == "\r\n";
    bytes.remove_prefix(std::min(bytes.size(), end + (crLf ? 2 : 1)));
    return line;
}

class Line
{
public:
    explicit Line(std::string_view text)
    {
        std::size_t start = 0;
        while (true) {
            const std::size_t caret = text.find('^', start);
            m_fields.push_back(text.substr(start, caret == std::string_view::npos ? caret : caret - start));
            if (caret == std::string_view::npos) break;
            start = caret + 1;
        }
    }

    // A field the line does not have is empty.
    std::string_view Field(const LineField& field) const
    {
        const auto index = static_cast<std::size_t>(field.number - 1);
        return index < m_fields.size() ? m_fields[index] : std::string_view();
    }
    // A number read as its field's kind and width.
    int Number(const LineField& field) const
    {
        switch (field.kind) {
        case FieldKind::Hex:
            return ReadNumber(Field(field), field.Width(), 16);
        // A sign makes no sense in an unsigned field and would wrap around, so it reads as 0.
        case FieldKind::Unsigned:
            return std::max(ReadNumber(Field(field), field.Width()), 0);
        default:
            return ReadNumber(Field(field), field.Width());
        }
    }
    unsigned Count(const LineField& field) const { return static_cast<unsigned>(Number(field)); }

private:
    std::vector<std::string_view> m_fields;
};


// Face and style of a text-like line (fields 20 and 21).
void ReadFont(const Line& line, MsgObject& object)
{
    object.font.SetFaceName(FromAnsi(line.Field(Fields::Face)));
    const int style = line.Number(Fields::Style);
    object.font.lfWeight = (style & 1) ? kBoldWeight : FW_NORMAL;
    object.font.lfItalic = (style & 2) ? 1 : 0;
    object.font.lfUnderline = (style & 4) ? 1 : 0;
}

// The inverse of the writer's storing of x in printer columns.
void RestoreX(MsgObject& object)
{
    CRect& rect = object.tracker.m_rect;
    const int left = rect.left;
    const int width = rect.right - rect.left;
    switch (StoredX(object.type, object.memberFlag == kGroupMember)) {
    case XStorage::InColumns:
        rect.left = 2 * left;
        rect.right = 2 * left + 2 * width;
        break;
    case XStorage::LeftInColumns:
        rect.left = 2 * left;
        rect.right = 2 * left + width;
        break;
    case XStorage::AsIs:
        break;
    }
}

MsgObject* FindTopLevel(std::vector<MsgObject>& objects, int id)
{
    const auto found = std::find_if(objects.begin(), objects.end(), [id](const MsgObject& o) { return o.id == id; });
    return found == objects.end() ? nullptr : &*found;
}

// Reads one line into the content; a line of a type this system does not know is dropped.
// Every value is read as the writer would store it again, so that opening, saving and opening
// a damaged file gives the same message as the first opening.
void ReadLine(std::string_view text, int id, MessageFileContent& content)
{
    const Line line(text);
    MsgObject object;
    object.id = id;
    object.type = line.Number(Fields::Type);
    object.tracker.m_rect = CRect(
        line.Number(Fields::Left), line.Number(Fields::Top), line.Number(Fields::Right), line.Number(Fields::Bottom));
    object.cursor = line.Number(Fields::PrintLine);
    object.drag = line.Number(Fields::Drag);

    // Only a date/time group has members, and the writer writes members for nothing else: a
    // line that claims another object as its group stands on its own. A member of no object at
    // all is dropped.
    MsgObject* group = nullptr;
    if (IsGroupMemberType(object.type) && line.Number(Fields::MemberFlag) == kGroupMember) {
        MsgObject* claimed = FindTopLevel(content.objects, line.Number(Fields::GroupLine) - 1);
        if (!claimed) return;
        if (claimed->type == OBJ_DATETIME_GROUP) group = claimed;
    }
    if (group) object.memberFlag = kGroupMember;

    switch (object.type) {
    case OBJ_MESSAGE:
        object.text = FromAnsi(line.Field(Fields::Text));
        break;
    case OBJ_TEXT:
        object.charCount = line.Count(Fields::CharCount);
        // A member's line carries its group's face and style.
        if (group)
            object.font = group->font;
        else
            ReadFont(line, object);
        object.text = FromAnsi(line.Field(Fields::Text));
        break;
    case OBJ_DATETIME_GROUP:
        object.days = line.Number(Fields::Days);
        ReadFont(line, object);
        object.text = FromAnsi(line.Field(Fields::Text));
        // The line keeps no count; a group counts the characters of its format, as when it is built.
        object.charCount = static_cast<unsigned>(object.text.size());
        break;
    case OBJ_YEAR:
    case OBJ_MONTH:
    case OBJ_DAY:
    case OBJ_HOUR:
    case OBJ_MINUTE:
    case OBJ_YEAR_DIGIT:
        // A date part on its own has a placeholder for its text and no face: it keeps the default
        // font and counts two digits, whatever the line holds where they would stand.
        if (group) {
            object.font = group->font;
            object.text = FromAnsi(line.Field(Fields::Text)).left(2);
        } else {
            object.text = QStringLiteral("00");
        }
        object.charCount = static_cast<unsigned>(object.text.size());
        break;
    case OBJ_EXPIRY_YEAR:
    case OBJ_EXPIRY_MONTH:
    case OBJ_EXPIRY_DAY:
        // The line of an expiry part has no face; it keeps the default font.
        object.days = line.Number(Fields::Days);
        object.text = FromAnsi(line.Field(Fields::Text)).left(2);
        object.charCount = static_cast<unsigned>(object.text.size());
        break;
    case OBJ_DAY_OF_YEAR:
        object.text = QStringLiteral("000");
        object.charCount = 3;
        break;
    case OBJ_COUNTER: {
        object.charCount = line.Count(Fields::CharCount);
        object.text = QString(static_cast<qsizetype>(object.charCount), u'0');
        const _VRX_COUNTER_INFO counter { id, static_cast<std::int32_t>(object.charCount),
            line.Number(Fields::CounterMax), line.Number(Fields::CounterMin), line.Number(Fields::CounterCur) };
        content.counters.push_back(counter);
        break;
    }
    case OBJ_IMAGE: {
        object.charCount = line.Count(Fields::CharCount);
        ImgContent image;
        image.id = id;
        image.threshold = line.Number(Fields::Threshold);
        image.fileName = PlainFileName(FirstWord(line.Field(Fields::Data)));
        content.images.push_back(image);
        break;
    }
    case OBJ_BARCODE: {
        object.charCount = line.Count(Fields::CharCount);
        _VRX_BARCODE_INFO barcode;
        barcode.id = id;
        barcode.symbology = line.Number(Fields::Symbology);
        barcode.textHeight = line.Number(Fields::TextHeight);
        barcode.showText = line.Number(Fields::ShowText);
        barcode.data = CharsToString(FirstWord(line.Field(Fields::Data)), static_cast<int>(object.charCount));
        // No barcode is taller than the strip; a damaged line must not ask for millions of rows.
        barcode.height = std::clamp(object.tracker.m_rect.Height(), 0, kStripHeight);
        barcode.width = object.tracker.m_rect.Width();
        content.barcodes.push_back(barcode);
        break;
    }
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        content.shapes.push_back({ id, line.Number(Fields::PenWidth), line.Number(Fields::PenStyle) });
        break;
    default:
        return;
    }

    RestoreX(object);
    if (group)
        group->members.push_back(std::move(object));
    else
        content.objects.push_back(std::move(object));
}

} // namespace

MessageFileContent ReadMessageText(std::string_view bytes)
{
    MessageFileContent content;
    int id = 0;
    while (!bytes.empty()) {
        const std::string_view text = NextLine(bytes);
        if (!text.empty()) ReadLine(text, id, content);
        ++id;
    }
    content.lineCount = id;
    return content;
}

int CountMessageLines(std::string_view bytes)
{
    int lines = 0;
    for (; !bytes.empty(); ++lines)
        NextLine(bytes);
    return lines;
}

void PeekMessageFileText(const QString& path, QString& output)
{
    const auto bytes = FileSystem::ReadFile(path, kMaxMessageFileBytes);
    if (!bytes) return;
    std::string_view rest(*bytes);
    const std::string_view first = NextLine(rest);
    const Line line(first);
    if (first.empty() || line.Number(Fields::Type) != OBJ_MESSAGE) {
        output = QStringLiteral("Null");
        return;
    }
    output = FromAnsi(FirstWord(line.Field(Fields::Text)));
}
