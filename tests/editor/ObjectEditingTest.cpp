/*
 * Checks the ObjectEditing helpers on MsgObjects made by two helpers: Object builds a text object
 * with only a rect, and Group builds a datetime group whose members are laid edge to edge. Moves,
 * height changes, widening and narrowing are applied, and the object's rect, and for groups every
 * member's rect, are compared. For groups, member widths follow each member's share of the group
 * as returned by MemberRatios.
 */
#include "ObjectEditing.h"

#include "MsgObjectType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Only type and rect are set; every other field keeps its default.
MsgObject Object(CRect rect)
{
    MsgObject object;
    object.type = OBJ_TEXT;
    object.tracker.m_rect = rect;
    return object;
}

// A group from its left edge, its right edge and its members' widths, laid edge to edge.
MsgObject Group(int left, int right, const std::vector<int>& widths)
{
    // The group's rect is given apart from its members, so the two may differ, as in Group(0, 100,
    // {30, 30, 30}) whose members cover only 90.
    MsgObject group = Object({ left, 0, right, 150 });
    group.type = OBJ_DATETIME_GROUP;
    int x = left;
    for (const int width : widths) {
        MsgObject member = Object({ x, 0, x + width, 150 });
        member.memberFlag = kGroupMember;
        group.members.push_back(member);
        x += width;
    }
    return group;
}

// Gives the members' rects in order, for comparison as one vector.
std::vector<CRect> MemberRects(const MsgObject& group)
{
    std::vector<CRect> rects;
    for (const MsgObject& member : group.members)
        rects.push_back(member.tracker.m_rect);
    return rects;
}

TEST(ObjectEditing, MoveLeftStopsAtTheOriginAndTakesTheMembersAlong)
{
    const struct {
        CRect before;
        bool moved;
        CRect after;
    } cases[] = {
        { { 2, 0, 50, 150 }, true, { 0, 0, 48, 150 } },
        { { 0, 0, 48, 150 }, false, { 0, 0, 48, 150 } },
        { { 4, 0, 50, 150 }, true, { 0, 0, 46, 150 } },
        { { 10, 5, 50, 150 }, true, { 6, 5, 46, 150 } },
        { { -3, 0, 50, 150 }, false, { -3, 0, 50, 150 } },
        // A line drawn leftwards has its left edge in its end point.
        { { 40, 0, 2, 150 }, true, { 38, 0, 0, 150 } },
    };
    // MoveLeft shifts by 4 but not past 0, taking the smaller of left and right as the edge: left
    // 2 moves by 2, left 4 or 10 by 4, left 0 or -3 not at all. For {40, 0, 2, 150} the edge is 2,
    // so both x values drop by 2.
    for (const auto& c : cases) {
        MsgObject object = Object(c.before);
        EXPECT_EQ(ObjectEditing::MoveLeft(object), c.moved) << c.before.left;
        EXPECT_EQ(object.tracker.m_rect, c.after) << c.before.left;
    }

    // Moved by 4, from 6 to 2; each member moves by the same 4.
    MsgObject group = Group(6, 100, { 30, 20 });
    EXPECT_TRUE(ObjectEditing::MoveLeft(group));
    EXPECT_EQ(group.tracker.m_rect, CRect(2, 0, 96, 150));
    EXPECT_EQ(MemberRects(group), (std::vector<CRect> { { 2, 0, 32, 150 }, { 32, 0, 52, 150 } }));
}

TEST(ObjectEditing, UpDownAndHeightHaveNoLimits)
{
    MsgObject group = Group(0, 60, { 60 });
    // A dy of -4 takes the top below 0 with no clamping, and the member moves with the group.
    ObjectEditing::Move(group, 0, -4);
    EXPECT_EQ(group.tracker.m_rect, CRect(0, -4, 60, 146));
    EXPECT_EQ(group.members[0].tracker.m_rect, CRect(0, -4, 60, 146));
    MsgObject flat = Object({ 0, 10, 60, 12 });
    ObjectEditing::ChangeHeight(flat, -4);
    EXPECT_EQ(flat.tracker.m_rect, CRect(0, 10, 60, 8)) << "the bottom may pass the top";
    // The group's bottom was 146 after the move; +4 makes it 150, and the member's bottom follows.
    ObjectEditing::ChangeHeight(group, 4);
    EXPECT_EQ(group.members[0].tracker.m_rect.bottom, 150);
}

TEST(ObjectEditing, WideningAGroupRelaysItsMembersAndSpendsSlackOfMoreThanOneUnitEach)
{
    // Widths 32, 32, 29 of 96: shares 1/3, 1/3, 0.302; at 100 the members end at 33, 66, 96,
    // leaving 4 > 3 units, so each member's right grows by 1.
    MsgObject roomy = Group(0, 96, { 32, 32, 29 });
    // The group grows by 4 units, from 96 to 100 wide.
    ObjectEditing::Widen(roomy);
    EXPECT_EQ(roomy.tracker.m_rect, CRect(0, 0, 100, 150));
    EXPECT_EQ(MemberRects(roomy), (std::vector<CRect> { { 0, 0, 34, 150 }, { 34, 0, 67, 150 }, { 67, 0, 97, 150 } }));

    // Widths 32, 32, 30: the last member ends at 97, leaving 3 units: nothing is added.
    MsgObject tight = Group(0, 96, { 32, 32, 30 });
    ObjectEditing::Widen(tight);
    EXPECT_EQ(MemberRects(tight), (std::vector<CRect> { { 0, 0, 33, 150 }, { 33, 0, 66, 150 }, { 66, 0, 97, 150 } }));

    MsgObject plain = Object({ 10, 0, 20, 150 });
    // A plain object and a group without members both just grow 4 on the right.
    ObjectEditing::Widen(plain);
    EXPECT_EQ(plain.tracker.m_rect, CRect(10, 0, 24, 150));
    MsgObject empty = Group(10, 20, {});
    ObjectEditing::Widen(empty);
    EXPECT_EQ(empty.tracker.m_rect, CRect(10, 0, 24, 150));
}

TEST(ObjectEditing, NarrowingAGroupEndsItAtItsLastMember)
{
    // Shares 0.3 each of 96: 28, 56, 84.
    MsgObject group = Group(0, 100, { 30, 30, 30 });
    // Narrowing takes 4 off, from 100 to 96. Each member's width is truncated before adding up, so
    // 0.3 × 96 = 28.8 gives 28, and the group is cut back to 84 rather than 96.
    ObjectEditing::Narrow(group);
    EXPECT_EQ(MemberRects(group), (std::vector<CRect> { { 0, 0, 28, 150 }, { 28, 0, 56, 150 }, { 56, 0, 84, 150 } }));
    EXPECT_EQ(group.tracker.m_rect, CRect(0, 0, 84, 150));
}

TEST(ObjectEditing, AGroupOfNoWidthSharesItsWidthEqually)
{
    // Both members have zero width, so the ratios cannot come from widths and are split evenly;
    // widening to 4 gives each 2.
    MsgObject group = Group(50, 50, { 0, 0 });
    EXPECT_EQ(ObjectEditing::MemberRatios(group), (std::vector<float> { 0.5F, 0.5F }));
    ObjectEditing::Widen(group);
    EXPECT_EQ(MemberRects(group), (std::vector<CRect> { { 50, 0, 52, 150 }, { 52, 0, 54, 150 } }));
}

} // namespace
