#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "MsgObject.h"

#include <vector>

// The canvas keeps objects in editor units; the screen shows them divided by the scale, beside
// rulers 30 pixels wide.
namespace CanvasGeometry {

constexpr int kRulerSize = 30;
// Height of the printable strip in units.
constexpr int kStripUnits = 304;
// The strip is never narrower than this many pixels, however short the message.
constexpr int kCanvasWidth = 6000;
// Strip past the message's rightmost object, in units: room for the next object a tool places
// there, or a shape dragged out beside it.
constexpr int kNewObjectRoom = 3000;
// Objects that endless nudging or a hand-edited file put farther right count as standing here,
// so the strip's pixels cannot overflow.
constexpr int kFarthestUnit = 1 << 24;
constexpr int kGridStep = 12;
constexpr int kFirstGridRow = 4;
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 6.0;
constexpr double kStartScale = 2.0;

// Each coordinate divided by the scale, truncated toward zero; a scale below 0.01 leaves the
// rectangle as it is.
void UnitsToScreen(CRect& rect, double scale);
void AddRulerOffset(CRect& rect);
// Where an object shows on the canvas, in canvas pixels: its rectangle at the scale, put in
// order, together with its members' rectangles, held within kFarthestUnit either way.
CRect ObjectPixels(const MsgObject& object, double scale);
// A point of the canvas window in units, through the scroll position.
CPoint ScreenToUnits(CPoint pixel, CPoint scroll, double scale);

// The farthest right, in units, that an object of the message reaches (a group's members
// included), at least 0 and at most kFarthestUnit.
int MessageRight(const std::vector<MsgObject>& objects);
// The strip in pixels at a scale, 304 units high, for a message reaching `messageRight` units:
// past the message by room for a new object, and never narrower than kCanvasWidth pixels.
CRect StripPixels(double scale, int messageRight);
// What the canvas window scrolls over: the ruler bands and the whole strip beyond them.
CSize ScrollExtent(double scale, int messageRight);
// Rows of the guide grid within a strip H pixels high: 0, then 4, 16, 28, ... up to H, then H.
std::vector<int> GuideRows(int stripHeight);
// Columns of the guide grid, every 12 pixels from 0, that lie from `first` up to `end` (excluded).
std::vector<int> GuideColumns(int first, int end);

} // namespace CanvasGeometry
