#pragma once

#include "CRect.h"
#include "ImgContent.h"
#include "LOGFONTW.h"
#include "MsgObject.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_COUNTER_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <string>

// One line of "1.VRX": 22 '^'-separated fields ending in CR LF, in the ANSI code page.
// Every numeric field is clamped to the width the readers read, and a text field holds only what
// a line can carry (below), so no value can shift the fields of its line or spill into the next.

// What a line can carry of a text: each character that the code page holds as itself and whose
// bytes hold no '^' (the field separator) and no line end. A double-byte character can hold a
// '^' as its second byte, so characters are judged whole, by their bytes. The writer, the edits
// of the property grid and the names of pictures all go by this one rule.
bool LineCarries(QStringView character, const std::string& bytes);

// The text as a line carries it and a reopened message reads it: each character the line cannot
// carry becomes a '?'. The characters lost that way go to unkept, each once, in order.
QString LineText(const QString& text, QStringList* unkept = nullptr);

// Readers read no more than three digits of line number.
constexpr int kMaxMessageLines = 999;

// The width in digits of each of the 22 fields, from field 1. Fields 13, 20 and 22 hold a text in
// some lines; where a line does not use a field, it holds a zero of this width.
inline constexpr std::array<int, 22> kLineFieldWidths {
    3, 3, 5, 5, 5, 5, 1, 3, 3, 3, 3, 3, 3, 8, 8, 8, 8, 4, 4, 4, 3, 3 };

// How a field is written and read: "%0<width>u", "%0<width>d", "%1X" or "%s".
enum class FieldKind { Unsigned, Signed, Hex, Text };

// One field of a line: its place, counted from 1, and its kind.
struct LineField
{
    int number;
    FieldKind kind;

    constexpr int Width() const { return kLineFieldWidths[static_cast<std::size_t>(number - 1)]; }
    // The range of a number field: its digits, of which a minus sign takes one in a signed field.
    constexpr long long Highest() const { return Power10() - 1; }
    constexpr long long Lowest() const { return kind == FieldKind::Signed ? -(Power10() / 10 - 1) : 0; }

private:
    constexpr long long Power10() const
    {
        long long value = 1;
        for (int i = 0; i < Width(); ++i)
            value *= 10;
        return value;
    }
};

// The fields by what they hold. Fields 9 to 22 serve different values in lines of different kinds,
// so some places have more than one name.
namespace Fields {
// The header, the same in every line.
inline constexpr LineField LineNumber { 1, FieldKind::Unsigned };
inline constexpr LineField Type { 2, FieldKind::Unsigned };
inline constexpr LineField Left { 3, FieldKind::Signed };
inline constexpr LineField Top { 4, FieldKind::Signed };
inline constexpr LineField Right { 5, FieldKind::Signed };
inline constexpr LineField Bottom { 6, FieldKind::Signed };
inline constexpr LineField PrintLine { 7, FieldKind::Hex };
inline constexpr LineField Drag { 8, FieldKind::Signed };
// Character count of a text, a barcode or an image; digit count of a counter.
inline constexpr LineField CharCount { 9, FieldKind::Unsigned };
inline constexpr LineField PenWidth { 9, FieldKind::Signed };
inline constexpr LineField Symbology { 10, FieldKind::Signed };
inline constexpr LineField Threshold { 10, FieldKind::Unsigned };
inline constexpr LineField PenStyle { 10, FieldKind::Signed };
inline constexpr LineField TextHeight { 11, FieldKind::Signed };
inline constexpr LineField ShowText { 12, FieldKind::Signed };
// A barcode's data or an image's file name.
inline constexpr LineField Data { 13, FieldKind::Text };
inline constexpr LineField Days { 14, FieldKind::Signed };
inline constexpr LineField CounterMax { 14, FieldKind::Signed };
inline constexpr LineField CounterMin { 15, FieldKind::Signed };
inline constexpr LineField CounterCur { 16, FieldKind::Signed };
inline constexpr LineField MemberFlag { 17, FieldKind::Signed };
// The line number of a member's group.
inline constexpr LineField GroupLine { 18, FieldKind::Signed };
inline constexpr LineField Face { 20, FieldKind::Text };
inline constexpr LineField Style { 21, FieldKind::Signed };
inline constexpr LineField Text { 22, FieldKind::Text };
} // namespace Fields

// The side record a line carries, when its object has one.
struct LineSideRecords
{
    _VRX_COUNTER_INFO counter;
    _VRX_DRAW_INFO draw;
    _VRX_BARCODE_INFO barcode;
    ImgContent image;
};

// Style field: 1 for a weight of exactly 800, 2 for italic, 4 for underline.
int FontStyle(const LOGFONTW& font);

// How a line stores an object's x coordinates. A printer column is two editor units wide: counters,
// days of the year and the date parts of a group are stored in columns; a group's last digit of
// the year has its left in columns but keeps its width.
enum class XStorage { AsIs, InColumns, LeftInColumns };
XStorage StoredX(int type, bool groupMember);

// The rectangle as a line stores it.
CRect WrittenRect(const MsgObject& object, bool groupMember);

// Whether the line of a top-level object stores its rectangle as it is, no edge cut to its field.
bool LineHoldsRect(const MsgObject& object);

// The line of a top-level object.
std::string TopLevelLine(const MsgObject& object, int lineNumber, const LineSideRecords& side);

// The line of a member of a date/time group (types 1 and 3 to 8): it carries the group's line
// number, face and style.
std::string MemberLine(const MsgObject& member, int lineNumber, const MsgObject& group, int groupLine);
