/*
 * Tests the message model's defaults and helpers: a new MsgObject and its Arial font, deep copies
 * of group members, face names cut to fit, band tops per print mode, date arithmetic against an
 * overridable clock, leap years and turning ANSI bytes into text.
 */
#include "CharsToString.h"
#include "Clock.h"
#include "DateAfterDays.h"
#include "MsgObject.h"
#include "MsgObjectType.h"
#include "PrintLineMode.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(MsgObject, NewRecordHasTheDefaultArialFont)
{
    const MsgObject object;
    EXPECT_EQ(object.id, 0);
    EXPECT_EQ(object.type, OBJ_NONE);
    EXPECT_EQ(object.drag, 0);
    EXPECT_TRUE(object.tracker.m_rect.IsRectNull());
    EXPECT_EQ(object.font.lfHeight, 150);
    EXPECT_EQ(object.font.lfWidth, 50);
    EXPECT_EQ(object.font.lfWeight, 400);
    EXPECT_EQ(object.font.lfCharSet, 1);
    EXPECT_EQ(object.font.lfClipPrecision, 8);
    EXPECT_EQ(object.font.lfPitchAndFamily, 0x20);
    EXPECT_EQ(object.font.FaceName(), QStringLiteral("Arial"));
}

TEST(MsgObject, CopyOfAGroupOwnsItsMembers)
{
    MsgObject group;
    group.type = OBJ_DATETIME_GROUP;
    MsgObject year;
    year.type = OBJ_YEAR;
    year.text = QStringLiteral("26");
    group.members = { year, year };

    // Members are held by value, so editing and shortening the copy leaves the original's two
    // members and their text alone.
    MsgObject copy = group;
    copy.members[0].text = QStringLiteral("27");
    copy.members.pop_back();
    EXPECT_EQ(group.members.size(), 2u);
    EXPECT_EQ(group.members[0].text, QStringLiteral("26"));
}

TEST(LOGFONTW, FaceNameIsCutTo31Characters)
{
    LOGFONTW font;
    // The face name buffer holds 31 characters plus the terminator at index 31.
    font.SetFaceName(QString(100, u'x'));
    EXPECT_EQ(font.FaceName(), QString(31, u'x'));
    EXPECT_EQ(font.lfFaceName[31], u'\0');

    // A character of two code units that would be split at the cut is left out whole.
    font.SetFaceName(QString(30, u'x') + QStringLiteral(u"\U0001F600"));
    // A cut at 31 would keep only the first half of the emoji's surrogate pair, so the whole pair
    // is dropped and 30 characters remain.
    EXPECT_EQ(font.FaceName(), QString(30, u'x'));
}

TEST(PrintLineMode, BandTopsOfEveryMode)
{
    // Modes 6, 7 and -1 give a top of 0, the same as modes 0 and 1.
    const int tops[][2] = { { 0, 0 }, { 1, 0 }, { 2, 75 }, { 3, 150 }, { 4, 150 }, { 5, 225 }, { 6, 0 }, { 7, 0 },
        { -1, 0 } };
    for (const auto& [mode, top] : tops)
        EXPECT_EQ(GetCursorTop(mode), top) << mode;
}

TEST(DateAfterDays, CountsCalendarDaysFromTheClock)
{
    const struct {
        const char* now;
        int days;
        int year, month, day;
    } cases[] = {
        { "2026-12-12T10:00:00", 0, 2026, 12, 12 },
        { "2026-12-31T23:59:59", 1, 2027, 1, 1 },
        { "2026-01-01T00:00:00", 366, 2027, 1, 2 },
        { "2028-02-28T12:00:00", 1, 2028, 2, 29 },
        { "2027-02-28T12:00:00", 1, 2027, 3, 1 },
        { "2026-03-01T08:00:00", -1, 2026, 2, 28 },
        // The clocks go forward at 02:00 on 29 March and back at 03:00 on 25 October in Berlin:
        // a late evening plus one day must still be the next calendar day.
        { "2026-03-28T23:30:00", 1, 2026, 3, 29 },
        { "2026-10-24T23:30:00", 1, 2026, 10, 25 },
        { "2026-10-25T00:30:00", 1, 2026, 10, 26 },
    };
    // TZ is saved so it can be restored afterwards, and tzset makes the C time functions use the
    // zone that is set for the daylight-saving cases.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    for (const auto& c : cases) {
        const QDateTime now = QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate);
        // Until Restore is called, the date arithmetic reads this fixed time instead of the system
        // clock.
        Clock::Override([now] { return now; });
        int year = 0, month = 0, day = 0;
        GetDateAfterDays(c.days, year, month, day);
        EXPECT_EQ(year, c.year) << c.now << " + " << c.days;
        EXPECT_EQ(month, c.month) << c.now << " + " << c.days;
        EXPECT_EQ(day, c.day) << c.now << " + " << c.days;
    }
    Clock::Restore();
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

TEST(DateAfterDays, LeapYears)
{
    // The century rule: 1900 and 2100 are not leap years, while 2000 is.
    const int years[][2] = { { 2024, 1 }, { 2026, 0 }, { 1900, 0 }, { 2000, 1 }, { 2100, 0 } };
    for (const auto& [year, leap] : years)
        EXPECT_EQ(IsLeapYear(year), leap == 1) << year;
}

TEST(CharsToString, TakesTheFirstBytesAsAnsiText)
{
    // The literal is split in two because "3" directly after "\xD0" would be read as part of the
    // hex escape.
    const std::string bytes = "12\xD6\xD0" "34";
    // The count is in bytes: four bytes give "12" and one character of two bytes, leaving "34"
    // unread.
    EXPECT_EQ(CharsToString(bytes, 4), QStringLiteral("12中"));
    // A count of zero or a negative count gives an empty string.
    EXPECT_EQ(CharsToString(bytes, 0), QString());
    EXPECT_EQ(CharsToString(bytes, -3), QString());
    // A count beyond the buffer never reads past it.
    EXPECT_EQ(CharsToString("ab", 40), QStringLiteral("ab"));
}
