#pragma once

#include "MsgObject.h"

#include <vector>

// The rules by which the canvas moves and stretches an object in editor units. The members of
// a date/time group keep rectangles of their own, so every change of a group moves or lays
// out its members with it.
namespace ObjectEditing {

// The step of the arrow keys and of the nudge and size commands, in units.
constexpr int kStep = 4;

// Each member's share of the group's width, taken before the group changes. A group of no
// width gives every member an equal share.
std::vector<float> MemberRatios(const MsgObject& group);
// Lays the members out again edge to edge across the group's width by their shares, each as
// high as the group.
void RelayMembers(MsgObject& group, const std::vector<float>& ratios);

// Moves the object and its members.
void Move(MsgObject& object, int dx, int dy);
// Moves the object left by the step, or less to stop at the strip's origin; false when its
// left edge is there already.
bool MoveLeft(MsgObject& object);
// Moves the bottom of the object and its members; nothing stops it passing the top.
void ChangeHeight(MsgObject& object, int delta);
// Widens the object by the step. A group lays its members out again and, when more room is
// left after its last member than it has members, grows its members by one unit.
void Widen(MsgObject& object);
// Narrows the object by the step; a group ends exactly at its last member.
void Narrow(MsgObject& object);

} // namespace ObjectEditing
