/*
 * Checks the text each message object type shows on the canvas. The fixture pins the system clock
 * to one time and passes a different view clock, so date fields, expiry offsets, counter padding
 * and group members each compare against fixed strings.
 */
#include "CanvasTexts.h"

#include "Clock.h"
#include "MsgObjectType.h"

#include <gtest/gtest.h>

namespace {

// Builds a bare object; text and days stay empty and zero unless a case sets them.
MsgObject Object(int type, const char* text = "", int days = 0)
{
    MsgObject object;
    object.type = type;
    object.text = QString::fromLatin1(text);
    object.days = days;
    return object;
}

class CanvasTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pins today to 7 March 2025, 09:05, so expiry and group texts never depend on the day the
        // test runs; TearDown restores the real clock.
        Clock::Override([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 5)); });
    }
    void TearDown() override { Clock::Restore(); }

    // The view clock differs from the pinned today in every field checked, so each expectation
    // shows which clock a type reads.
    CanvasClock clock { QDateTime(QDate(2024, 12, 31), QTime(23, 4)), 366 };
};

} // namespace

TEST_F(CanvasTexts, EachTypeShowsItsValue)
{
    const struct {
        int type;
        int days;
        const char* shown;
    } cases[] = {
        { OBJ_YEAR, 0, "24" },
        { OBJ_MONTH, 0, "12" },
        { OBJ_DAY, 0, "31" },
        { OBJ_HOUR, 0, "23" },
        { OBJ_MINUTE, 0, "04" },
        { OBJ_DAY_OF_YEAR, 0, "366" },
        // Expiry dates count from the clock's today, not from the view's time.
        { OBJ_EXPIRY_YEAR, 300, "26" },
        { OBJ_EXPIRY_MONTH, 30, "04" },
        { OBJ_EXPIRY_DAY, 1, "08" },
    };
    // For example, expiry year with 300 days: 7 March 2025 plus 300 days falls in 2026, giving
    // "26".
    for (const auto& c : cases)
        EXPECT_EQ(CanvasText(Object(c.type, "", c.days), {}, clock), QString::fromLatin1(c.shown)) << c.type;
    EXPECT_EQ(CanvasText(Object(OBJ_TEXT, "abc"), {}, clock), QStringLiteral("abc"));
    // Types with no canvas text, including the bare numbers 9 and 20, give no value rather than an
    // empty string.
    for (const int type : std::initializer_list<int> { OBJ_YEAR_DIGIT, OBJ_IMAGE, OBJ_MESSAGE, OBJ_DATETIME_GROUP, 9, 20 })
        EXPECT_FALSE(CanvasText(Object(type), {}, clock).has_value()) << type;
}

TEST_F(CanvasTexts, CounterShowsItsDigitsAndEightOutsideOneToSeven)
{
    const struct {
        int digits;
        const char* shown;
    } cases[] = { { 1, "7" }, { 4, "0007" }, { 7, "0000007" }, { 8, "00000007" }, { 0, "00000007" }, { 12, "00000007" } };
    // Digit counts outside 1 to 7 fall back to 8, so 0 and 12 pad the value 7 exactly as 8 does.
    for (const auto& c : cases) {
        _VRX_COUNTER_INFO counter { 1, c.digits, 99999999, 0, 7 };
        EXPECT_EQ(CanvasText(Object(OBJ_COUNTER), counter, clock), QString::fromLatin1(c.shown)) << c.digits;
    }
}

TEST_F(CanvasTexts, GroupMembersAndAnInvalidClock)
{
    // Group members take their dates from the pinned today plus the offset (7 March plus 30 days
    // is 6 April, so "04"), while the hour still comes from the view clock.
    EXPECT_EQ(GroupMemberText(Object(OBJ_YEAR), 0, clock), "25");
    EXPECT_EQ(GroupMemberText(Object(OBJ_YEAR_DIGIT), 0, clock), "5");
    EXPECT_EQ(GroupMemberText(Object(OBJ_MONTH), 30, clock), "04");
    EXPECT_EQ(GroupMemberText(Object(OBJ_DAY), 0, clock), "07");
    EXPECT_EQ(GroupMemberText(Object(OBJ_HOUR), 0, clock), "23");
    EXPECT_EQ(GroupMemberText(Object(OBJ_TEXT, "-"), 0, clock), "-");
    // A default CanvasClock holds no valid time; these strings fix how each field formats that
    // case.
    const CanvasClock broken;
    EXPECT_EQ(CanvasText(Object(OBJ_YEAR), {}, broken), "00");
    EXPECT_EQ(CanvasText(Object(OBJ_HOUR), {}, broken), "-1");
    EXPECT_EQ(GroupMemberText(Object(OBJ_MINUTE), 0, broken), "-01");
}
