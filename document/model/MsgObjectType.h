#pragma once

// The type codes of message objects. Codes 9 to 12 and 16 to 24 are never used; 0 marks no object.
enum MsgObjectType : int {
    OBJ_NONE = 0,
    OBJ_TEXT = 1,
    OBJ_COUNTER = 2,
    OBJ_YEAR = 3,
    OBJ_MONTH = 4,
    OBJ_DAY = 5,
    OBJ_HOUR = 6,
    OBJ_MINUTE = 7,
    OBJ_YEAR_DIGIT = 8,
    OBJ_EXPIRY_YEAR = 13,
    OBJ_EXPIRY_MONTH = 14,
    OBJ_EXPIRY_DAY = 15,
    OBJ_DAY_OF_YEAR = 25,
    OBJ_IMAGE = 26,
    OBJ_BARCODE = 27,
    OBJ_LINE = 28,
    OBJ_RECTANGLE = 29,
    OBJ_ELLIPSE = 30,
    OBJ_MESSAGE = 31,
    OBJ_DATETIME_GROUP = 32,
};

// Number of type names, one per code from 0 to OBJ_DATETIME_GROUP.
constexpr int kObjectTypeCount = 33;

// The parts of the present date and time (year, month, day, hour, minute, last digit of the year).
constexpr bool IsDatePart(int type)
{
    return type >= OBJ_YEAR && type <= OBJ_YEAR_DIGIT;
}

// The parts of the date a number of days after today.
constexpr bool IsExpiryPart(int type)
{
    return type >= OBJ_EXPIRY_YEAR && type <= OBJ_EXPIRY_DAY;
}

// What a date/time group is made of: literal texts and date parts. Each member has a line of its
// own in the message file, after its group's; an expiry part is never a member.
constexpr bool IsGroupMemberType(int type)
{
    return type == OBJ_TEXT || IsDatePart(type);
}

// The variable objects: the printer fills them in at print time from their digit strip.
constexpr bool HasDigitStrip(int type)
{
    return type == OBJ_COUNTER || IsDatePart(type) || IsExpiryPart(type) || type == OBJ_DAY_OF_YEAR;
}

// Lines, rectangles and ellipses: drawn with a pen from their draw record.
constexpr bool IsShape(int type)
{
    return type == OBJ_LINE || type == OBJ_RECTANGLE || type == OBJ_ELLIPSE;
}
