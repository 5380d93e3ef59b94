/*
 * Runs BuildDateGroup over a table of format strings and modes and checks the MsgObject it
 * returns. Each group is built at (100, 75), its own fields are compared, and its members are then
 * walked left to right: each member's rect must start where the previous one ended. The table
 * gives each member's width, or asks for the member's own text to be measured through
 * ObjectDrawing and scaled by the mode. The document's ids must advance by exactly one per group.
 */
#include "DateGroupBuilder.h"

#include "CDravixDoc.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A width in the table: digits in units, or the text extent of the member's own text.
constexpr int kExtent = -1;

// One expected member: its object type, its text, and a width in units or kExtent.
struct Member
{
    int type;
    const char16_t* text;
    int width;
};

// One format with its mode, the height every member and the group must have, and the members in
// order.
struct Case
{
    const char16_t* format;
    int mode;
    int height;
    std::vector<Member> members;
};

// Widths before the mode: 124 for two digits, 62 for one; literals their text extent, all
// then doubled in mode 6 and halved in mode 2.
const Case kCases[] = {
    { u"YYYY-MM-DD", 0, 150,
        { { OBJ_TEXT, u"20", kExtent }, { OBJ_YEAR, u"00", 124 }, { OBJ_TEXT, u"-", kExtent },
            { OBJ_MONTH, u"00", 124 }, { OBJ_TEXT, u"-", kExtent }, { OBJ_DAY, u"00", 124 } } },
    { u"YY/MM/DD", 6, 300,
        { { OBJ_YEAR, u"00", 248 }, { OBJ_TEXT, u"/", kExtent }, { OBJ_MONTH, u"00", 248 },
            { OBJ_TEXT, u"/", kExtent }, { OBJ_DAY, u"00", 248 } } },
    { u"HH:NN", 2, 75, { { OBJ_HOUR, u"00", 62 }, { OBJ_TEXT, u":", kExtent }, { OBJ_MINUTE, u"00", 62 } } },
    { u"DDMMYY", 0, 150, { { OBJ_DAY, u"00", 124 }, { OBJ_MONTH, u"00", 124 }, { OBJ_YEAR, u"00", 124 } } },
    { u"MMM DD", 0, 150, { { OBJ_TEXT, u" ", kExtent }, { OBJ_DAY, u"00", 124 } } },
    { u"DD DD", 0, 150, { { OBJ_DAY, u"00", 124 }, { OBJ_TEXT, u" ", kExtent } } },
    { u"", 6, 300, {} },
    { u"Date", 0, 150, { { OBJ_TEXT, u"ate", kExtent } } },
    { u"YYY", 0, 150, { { OBJ_YEAR, u"00", 124 } } },
    { u"Y.HH", 1, 75, { { OBJ_YEAR_DIGIT, u"0", 31 }, { OBJ_TEXT, u".", kExtent }, { OBJ_HOUR, u"00", 62 } } },
};

// Mode 6 doubles the measured extent and modes 0 and 3 keep it. Every other mode halves it with
// integer division, so an extent of 9 becomes 4. Table digit widths follow the same rule: in mode
// 1 a single digit is 62 / 2 = 31.
int ScaledExtent(const ObjectDrawing& measure, const QString& text, int mode)
{
    // A default MsgObject supplies the font used for the measurement.
    const MsgObject defaultFont;
    const int extent = measure.GetTextSize(text, &defaultFont).cx;
    // A zero extent would make every literal member zero wide and hide a misplaced edge.
    EXPECT_GT(extent, 0) << text.toStdString();
    if (mode == 6) return 2 * extent;
    if (mode == 0 || mode == 3) return extent;
    return extent / 2;
}

TEST(DateGroupBuilder, LaysOutOneMemberPerTokenAndLiteralRunEdgeToEdge)
{
    CDravixDoc doc;
    const ObjectDrawing measure(doc);
    const int x = 100;
    const int y = 75;
    for (const Case& c : kCases) {
        const QString format = QString::fromUtf16(c.format);
        SCOPED_TRACE(format.toStdString());
        // The next id is read before building, so the test can check that the group took it and
        // that only one id was used.
        const int id = doc.NextId();
        const MsgObject group = BuildDateGroup(doc, x, y, c.mode, format);

        EXPECT_EQ(doc.NextId(), id + 1);
        EXPECT_EQ(group.id, id);
        EXPECT_EQ(group.type, OBJ_DATETIME_GROUP);
        EXPECT_EQ(group.memberFlag, 1);
        EXPECT_EQ(group.name, doc.GetObjectName(OBJ_DATETIME_GROUP));
        // The mode is kept in the group's cursor field.
        EXPECT_EQ(group.cursor, c.mode);
        EXPECT_EQ(group.text, format);
        EXPECT_EQ(group.charCount, static_cast<unsigned>(format.size()));
        EXPECT_EQ(group.drag, 1);
        EXPECT_EQ(group.days, 0);

        ASSERT_EQ(group.members.size(), c.members.size());
        // Members are expected edge to edge from x, each starting where the previous one ended.
        int left = x;
        for (size_t i = 0; i < c.members.size(); ++i) {
            const Member& want = c.members[i];
            const MsgObject& got = group.members[i];
            const QString text = QString::fromUtf16(want.text);
            const int width = want.width == kExtent ? ScaledExtent(measure, text, c.mode) : want.width;
            EXPECT_EQ(got.type, want.type) << i;
            EXPECT_EQ(got.text, text) << i;
            EXPECT_EQ(got.charCount, static_cast<unsigned>(text.size())) << i;
            EXPECT_EQ(got.tracker.m_rect, CRect(left, y, left + width, y + c.height)) << i;
            EXPECT_EQ(got.memberFlag, kGroupMember);
            EXPECT_EQ(got.id, 0);
            EXPECT_EQ(got.cursor, 0);
            EXPECT_EQ(got.drag, 0);
            EXPECT_TRUE(got.name.isEmpty());
            left += width;
        }
        // The group spans from x to the end of its last member; the empty format leaves a
        // zero-width rect at x.
        EXPECT_EQ(group.tracker.m_rect, CRect(x, y, left, y + c.height));
    }
    EXPECT_EQ(doc.Objects().size(), 1u) << "the builder adds nothing to the document";
}

} // namespace
