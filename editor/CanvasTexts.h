#pragma once

#include "MsgObject.h"
#include "_VRX_COUNTER_INFO.h"

#include <QDateTime>

#include <optional>

// The local time that the date and time objects show. An invalid time reads as year, month and
// day 0 and hour and minute -1.
struct CanvasClock
{
    QDateTime now;
    int dayOfYear = 0;
};

// The local date's day of the year, 1 on 1 January. Counted in calendar days, not in spans of
// 86400 seconds from New Year, so the night a daylight-saving change moves the clocks never
// shows the previous day.
int DayOfYearOf(const QDateTime& now);

// What a text-like object shows on the canvas: its own text, a counter's current value, or
// the clock's date and time. Nothing for objects that are not drawn as text.
std::optional<QString> CanvasText(const MsgObject& object, const _VRX_COUNTER_INFO& counter, const CanvasClock& clock);
// What a member of a date/time group shows; year, month and day come from the group's day offset.
QString GroupMemberText(const MsgObject& member, int groupDays, const CanvasClock& clock);
