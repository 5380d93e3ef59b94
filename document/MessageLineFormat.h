#pragma once

#include "CRect.h"
#include "ImgContent.h"
#include "LOGFONTW.h"
#include "MsgObject.h"
#include "_VRX_BARCODE_INFO.h"
#include "_VRX_COUNTER_INFO.h"
#include "_VRX_DRAW_INFO.h"

#include <string>

// One line of "1.VRX": 22 '^'-separated fields ending in CR LF, in the ANSI code page.
// Every numeric field is clamped to the width the readers read, and a '^' or a line end inside a
// text field becomes a blank, so no value can shift the fields of its line or spill into the next.

// Readers read no more than three digits of line number.
constexpr int kMaxMessageLines = 999;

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

// The line of a top-level object.
std::string TopLevelLine(const MsgObject& object, int lineNumber, const LineSideRecords& side);

// The line of a member of a date/time group (types 1 and 3 to 8): it carries the group's line
// number, face and style.
std::string MemberLine(const MsgObject& member, int lineNumber, const MsgObject& group, int groupLine);
