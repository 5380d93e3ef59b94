/*
 * Turns text-like message objects into the strings the canvas shows: their own text, zero-padded
 * counter values, and date and time fields. Date and time come either from the CanvasClock's local
 * time or from today plus a day offset through GetDateAfterDays. CanvasText serves standalone
 * objects. GroupMemberText serves members of a date/time group, whose year, month and day follow
 * the group's offset rather than the clock.
 */
#include "CanvasTexts.h"

#include "DateAfterDays.h"
#include "MsgObjectType.h"

namespace {

struct LocalFields
{
    int year = 0;
    int month = 0;
    int day = 0;
    // With %02d these defaults print as "-1" for an invalid clock.
    int hour = -1;
    int minute = -1;
};

LocalFields Local(const QDateTime& now)
{
    LocalFields fields;
    if (!now.isValid()) return fields;
    // Converting first makes the fields local whatever time spec the clock value carries.
    const QDateTime local = now.toLocalTime();
    fields.year = local.date().year();
    fields.month = local.date().month();
    fields.day = local.date().day();
    fields.hour = local.time().hour();
    fields.minute = local.time().minute();
    return fields;
}

QString CounterText(const _VRX_COUNTER_INFO& counter)
{
    // A digit count outside 1..7 falls back to 8. Digits 3 with cur 7 give "007"; digits 0 with
    // cur 7 give "00000007".
    const int digits = counter.digits >= 1 && counter.digits <= 7 ? counter.digits : 8;
    return QString::asprintf("%0*d", digits, counter.cur);
}

} // namespace

int DayOfYearOf(const QDateTime& now)
{
    return now.toLocalTime().date().dayOfYear();
}

std::optional<QString> CanvasText(const MsgObject& object, const _VRX_COUNTER_INFO& counter, const CanvasClock& clock)
{
    const LocalFields t = Local(clock.now);
    int year = 0;
    int month = 0;
    int day = 0;
    switch (object.type) {
    case OBJ_TEXT:
        return object.text;
    case OBJ_COUNTER:
        return CounterText(counter);
    case OBJ_YEAR:
        // Two-digit year: 2025 gives "25" and 2005 gives "05".
        return QString::asprintf("%02d", t.year % 100);
    case OBJ_MONTH:
        return QString::asprintf("%02d", t.month);
    case OBJ_DAY:
        return QString::asprintf("%02d", t.day);
    case OBJ_HOUR:
        return QString::asprintf("%02d", t.hour);
    case OBJ_MINUTE:
        return QString::asprintf("%02d", t.minute);
    case OBJ_EXPIRY_YEAR:
    case OBJ_EXPIRY_MONTH:
    case OBJ_EXPIRY_DAY:
        // All three expiry types compute the whole offset date and then pick one field.
        GetDateAfterDays(object.days, year, month, day);
        if (object.type == OBJ_EXPIRY_YEAR) return QString::asprintf("%02d", year % 100);
        return QString::asprintf("%02d", object.type == OBJ_EXPIRY_MONTH ? month : day);
    case OBJ_DAY_OF_YEAR:
        // This reads clock.dayOfYear, not clock.now, so the caller must fill it in; 45 gives
        // "045".
        return QString::asprintf("%03d", clock.dayOfYear);
    default:
        // Any other type gets nothing, and PaintObject then draws no text for it.
        return std::nullopt;
    }
}

QString GroupMemberText(const MsgObject& member, int groupDays, const CanvasClock& clock)
{
    int year = 0;
    int month = 0;
    int day = 0;
    switch (member.type) {
    case OBJ_YEAR:
    case OBJ_YEAR_DIGIT:
    case OBJ_MONTH:
    case OBJ_DAY:
        // The offset date is computed only for the types that show it.
        GetDateAfterDays(groupDays, year, month, day);
        break;
    default:
        break;
    }
    switch (member.type) {
    case OBJ_YEAR:
        // The %.2d precision pads to two digits, so month 3 gives "03".
        return QString::asprintf("%.2d", year % 100);
    case OBJ_YEAR_DIGIT:
        // Only the last digit of the year shows: 2025 gives "5".
        return QString::asprintf("%.1d", year % 10);
    case OBJ_MONTH:
        return QString::asprintf("%.2d", month);
    case OBJ_DAY:
        return QString::asprintf("%.2d", day);
    case OBJ_HOUR:
        return QString::asprintf("%.2d", Local(clock.now).hour);
    case OBJ_MINUTE:
        return QString::asprintf("%.2d", Local(clock.now).minute);
    default:
        // Literal members keep the text they were built with.
        return member.text;
    }
}
