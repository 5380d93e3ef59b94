#include "CanvasGeometry.h"

namespace CanvasGeometry {

namespace {

int Divide(int value, double scale)
{
    return static_cast<int>(value / scale);
}

} // namespace

void UnitsToScreen(CRect& rect, double scale)
{
    if (scale < 0.01) return;
    rect = CRect(Divide(rect.left, scale), Divide(rect.top, scale), Divide(rect.right, scale),
        Divide(rect.bottom, scale));
}

void AddRulerOffset(CRect& rect)
{
    rect.OffsetRect(kRulerSize, kRulerSize);
}

CPoint ScreenToUnits(CPoint pixel, CPoint scroll, double scale)
{
    return { static_cast<int>((pixel.x + scroll.x - kRulerSize) * scale),
        static_cast<int>((pixel.y + scroll.y - kRulerSize) * scale) };
}

CRect StripPixels(double scale)
{
    CRect strip(0, 0, static_cast<int>(kCanvasWidth * scale), kStripUnits);
    UnitsToScreen(strip, scale);
    return strip;
}

CSize ScrollExtent(double scale)
{
    const CRect strip = StripPixels(scale);
    return { kRulerSize + strip.Width(), kRulerSize + strip.Height() };
}

std::vector<int> GuideRows(int stripHeight)
{
    std::vector<int> rows { 0 };
    for (int y = kFirstGridRow; y <= stripHeight; y += kGridStep)
        rows.push_back(y);
    rows.push_back(stripHeight);
    return rows;
}

std::vector<int> GuideColumns(int stripWidth)
{
    std::vector<int> columns;
    for (int x = 0; x < stripWidth; x += kGridStep)
        columns.push_back(x);
    return columns;
}

} // namespace CanvasGeometry
