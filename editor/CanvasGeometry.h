#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"

#include <vector>

// The canvas keeps objects in editor units; the screen shows them divided by the scale, beside
// rulers 30 pixels wide.
namespace CanvasGeometry {

constexpr int kRulerSize = 30;
// Height of the printable strip in units.
constexpr int kStripUnits = 304;
// Width of the off-screen picture and of the strip, in pixels.
constexpr int kCanvasWidth = 6000;
constexpr int kGridStep = 12;
constexpr int kFirstGridRow = 4;
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 6.0;
constexpr double kStartScale = 2.0;

// Each coordinate divided by the scale, truncated toward zero; a scale below 0.01 leaves the
// rectangle as it is.
void UnitsToScreen(CRect& rect, double scale);
void AddRulerOffset(CRect& rect);
// A point of the canvas window in units, through the scroll position.
CPoint ScreenToUnits(CPoint pixel, CPoint scroll, double scale);

// The strip in pixels at a scale: full bitmap width, 304 units high.
CRect StripPixels(double scale);
// What the canvas window scrolls over at a scale: the ruler bands and the whole strip beyond them.
CSize ScrollExtent(double scale);
// Rows of the guide grid within a strip H pixels high: 0, then 4, 16, 28, ... up to H, then H.
std::vector<int> GuideRows(int stripHeight);
// Columns of the guide grid: 0, 12, 24, ... below W.
std::vector<int> GuideColumns(int stripWidth);

} // namespace CanvasGeometry
