/*
 * Converts between editor units and canvas pixels and sizes the printable strip, the scroll area
 * and the guide grid. Pixels are units divided by the scale, and only AddRulerOffset and
 * ScreenToUnits account for the ruler bands. MessageRight feeds StripPixels, which ScrollExtent
 * builds on, and the grid helpers take pixel sizes of that strip.
 */
#include "CanvasGeometry.h"

#include <algorithm>

namespace CanvasGeometry {

namespace {

int Divide(int value, double scale)
{
    // Truncates toward zero: 5 at scale 2.0 gives 2, and -5 gives -2.
    return static_cast<int>(value / scale);
}

} // namespace

void UnitsToScreen(CRect& rect, double scale)
{
    // This guard keeps a zero or near-zero scale from being divided by.
    if (scale < 0.01) return;
    rect = CRect(Divide(rect.left, scale), Divide(rect.top, scale), Divide(rect.right, scale),
        Divide(rect.bottom, scale));
}

void AddRulerOffset(CRect& rect)
{
    rect.OffsetRect(kRulerSize, kRulerSize);
}

CRect ObjectPixels(const MsgObject& object, double scale)
{
    CRect pixels = object.tracker.m_rect;
    UnitsToScreen(pixels, scale);
    pixels.NormalizeRect();
    // The unit bound is applied after scaling, so it limits pixels.
    const auto held = [](int value) { return std::clamp(value, -kFarthestUnit, kFarthestUnit); };
    pixels = CRect(held(pixels.left), held(pixels.top), held(pixels.right), held(pixels.bottom));
    // Empty rectangles count too: a vertical line is one.
    for (const MsgObject& member : object.members) {
        // Recursion lets nested members widen the group's pixels as well.
        const CRect more = ObjectPixels(member, scale);
        pixels = CRect(std::min(pixels.left, more.left), std::min(pixels.top, more.top),
            std::max(pixels.right, more.right), std::max(pixels.bottom, more.bottom));
    }
    return pixels;
}

CPoint ScreenToUnits(CPoint pixel, CPoint scroll, double scale)
{
    // Undoes the screen mapping. For example, pixel x 130 with scroll 0 at scale 2 gives (130 + 0
    // - 30) * 2 = 200 units.
    return { static_cast<int>((pixel.x + scroll.x - kRulerSize) * scale),
        static_cast<int>((pixel.y + scroll.y - kRulerSize) * scale) };
}

int MessageRight(const std::vector<MsgObject>& objects)
{
    int right = 0;
    for (const MsgObject& object : objects) {
        const CRect& rect = object.tracker.m_rect;
        // Both edges count because a line drawn leftwards has right below left. Starting from 0
        // makes an empty message, or one wholly left of 0, give 0.
        right = std::max({ right, rect.left, rect.right, MessageRight(object.members) });
    }
    return std::min(right, kFarthestUnit);
}

CRect StripPixels(double scale, int messageRight)
{
    const int least = static_cast<int>(kCanvasWidth * scale);
    // At scale 2 with messageRight 4000, least is 12000 and 4000 + 3000 is 7000, so the strip is
    // 12000 by 304 units, which is 6000 by 152 pixels.
    CRect strip(0, 0, std::max(least, std::clamp(messageRight, 0, kFarthestUnit) + kNewObjectRoom), kStripUnits);
    UnitsToScreen(strip, scale);
    return strip;
}

CSize ScrollExtent(double scale, int messageRight)
{
    const CRect strip = StripPixels(scale, messageRight);
    return { kRulerSize + strip.Width(), kRulerSize + strip.Height() };
}

std::vector<int> GuideRows(int stripHeight)
{
    std::vector<int> rows { 0 };
    // For height 152 this gives 0, 4, 16, ... 148, then 152. A height below 4 gives only 0 and the
    // height.
    for (int y = kFirstGridRow; y <= stripHeight; y += kGridStep)
        rows.push_back(y);
    rows.push_back(stripHeight);
    return rows;
}

std::vector<int> GuideColumns(int first, int end)
{
    std::vector<int> columns;
    // This rounds first up to a multiple of 12, so first 25 starts at 36. A negative first starts
    // at 0.
    for (int x = (std::max(first, 0) + kGridStep - 1) / kGridStep * kGridStep; x < end; x += kGridStep)
        columns.push_back(x);
    return columns;
}

} // namespace CanvasGeometry
