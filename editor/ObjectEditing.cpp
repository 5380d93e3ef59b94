#include "ObjectEditing.h"

#include "MsgObjectType.h"

#include <algorithm>

namespace ObjectEditing {

namespace {

bool IsGroupWithMembers(const MsgObject& object)
{
    return object.type == OBJ_DATETIME_GROUP && !object.members.empty();
}

// Changes the group's right edge and lays its members out again by their former shares.
void ChangeGroupWidth(MsgObject& object, int delta)
{
    const std::vector<float> ratios = MemberRatios(object);
    object.tracker.m_rect.right += delta;
    RelayMembers(object, ratios);
}

} // namespace

std::vector<float> MemberRatios(const MsgObject& group)
{
    const CRect& rect = group.tracker.m_rect;
    const int width = rect.right - rect.left;
    std::vector<float> ratios;
    ratios.reserve(group.members.size());
    for (const MsgObject& member : group.members) {
        const CRect& m = member.tracker.m_rect;
        ratios.push_back(width == 0 ? 1.0F / static_cast<float>(group.members.size())
                                    : static_cast<float>((m.right - m.left) * 1.0 / width));
    }
    return ratios;
}

void RelayMembers(MsgObject& group, const std::vector<float>& ratios)
{
    const CRect& rect = group.tracker.m_rect;
    const int width = rect.right - rect.left;
    int left = rect.left;
    for (size_t i = 0; i < group.members.size() && i < ratios.size(); ++i) {
        CRect& m = group.members[i].tracker.m_rect;
        m = CRect(left, rect.top, static_cast<int>(static_cast<float>(left) + static_cast<float>(width) * ratios[i]),
            rect.bottom);
        left = m.right;
    }
}

void Move(MsgObject& object, int dx, int dy)
{
    object.tracker.m_rect.OffsetRect(dx, dy);
    for (MsgObject& member : object.members)
        member.tracker.m_rect.OffsetRect(dx, dy);
}

bool MoveLeft(MsgObject& object)
{
    const CRect& rect = object.tracker.m_rect;
    // A line drawn leftwards keeps its left edge in its end point.
    const int left = std::min(rect.left, rect.right);
    if (left <= 0) return false;
    Move(object, -std::min(left, kStep), 0);
    return true;
}

void ChangeHeight(MsgObject& object, int delta)
{
    object.tracker.m_rect.bottom += delta;
    for (MsgObject& member : object.members)
        member.tracker.m_rect.bottom += delta;
}

void Widen(MsgObject& object)
{
    if (!IsGroupWithMembers(object)) {
        object.tracker.m_rect.right += kStep;
        return;
    }
    ChangeGroupWidth(object, kStep);
    // The shares are cut down to whole units; with enough room left over the members take one
    // unit more in all, each starting where the one before it now ends.
    const int slack = object.tracker.m_rect.right - object.members.back().tracker.m_rect.right;
    if (slack <= static_cast<int>(object.members.size())) return;
    int left = object.tracker.m_rect.left;
    for (MsgObject& member : object.members) {
        CRect& m = member.tracker.m_rect;
        m.left = left;
        m.right += 1;
        left = m.right;
    }
}

void Narrow(MsgObject& object)
{
    if (!IsGroupWithMembers(object)) {
        object.tracker.m_rect.right -= kStep;
        return;
    }
    ChangeGroupWidth(object, -kStep);
    object.tracker.m_rect.right = object.members.back().tracker.m_rect.right;
}

} // namespace ObjectEditing
