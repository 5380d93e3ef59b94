#include "CanvasPainting.h"

#include "CDravixDoc.h"
#include "CRectTracker.h"
#include "CanvasGeometry.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"

#include <algorithm>

namespace {

// The selection frame lies one pixel outside the object's rectangle.
constexpr int kFrameReach = 2;

void DrawStrip(CDC& dc, double scale)
{
    const CRect strip = CanvasGeometry::StripPixels(scale);
    const CBrush brush(kStripColor);
    dc.FillRect(strip, &brush);
    const int width = strip.Width();
    const int height = strip.Height();

    CPen previous = dc.SelectObject(CPen(PS_SOLID, 2, kCentreLineColor));
    dc.MoveTo(0, height / 2);
    dc.LineTo(width, height / 2);

    // Only the part of the guide grid that the context can show is drawn; a line's pixels
    // are the same whichever part of it is drawn.
    CRect visible;
    dc.GetClipBox(&visible);
    const int first = std::max(visible.left, 0);
    const int end = std::min(visible.right, width);
    dc.SelectObject(CPen(PS_SOLID, 1, kGuideColor));
    if (first < end) {
        for (const int y : CanvasGeometry::GuideRows(height)) {
            dc.MoveTo(first, y);
            dc.LineTo(end, y);
        }
    }
    for (const int x : CanvasGeometry::GuideColumns(width)) {
        if (x < first || x >= end) continue;
        dc.MoveTo(x, 0);
        dc.LineTo(x, height);
    }
    dc.SelectObject(previous);
}

// An object's rectangle in pixels, normalised, with coordinates that a hand-edited file may put
// anywhere held where widening the rectangle cannot overflow.
CRect PixelExtent(const MsgObject& object, double scale)
{
    constexpr int kFar = 1 << 24;
    CRect pixels = object.tracker.m_rect;
    CanvasGeometry::UnitsToScreen(pixels, scale);
    pixels.NormalizeRect();
    return CRect(std::clamp(pixels.left, -kFar, kFar), std::clamp(pixels.top, -kFar, kFar),
        std::clamp(pixels.right, -kFar, kFar), std::clamp(pixels.bottom, -kFar, kFar));
}

// Whether anything an object draws, its selection frame included, can land in the visible area.
// Shapes reach past their rectangle by up to their pen width; a group draws at its members' places.
bool Reaches(const CDravixDoc& doc, const MsgObject& object, double scale, const CRect& visible)
{
    CRect reach = PixelExtent(object, scale);
    reach.InflateRect(kFrameReach, kFrameReach);
    for (const MsgObject& member : object.members)
        reach.UnionRect(reach, PixelExtent(member, scale));
    if (IsShape(object.type)) {
        const int pen = std::clamp(doc.GetDrawInfo(object.id).penWidth, 0, CanvasGeometry::kCanvasWidth);
        reach.InflateRect(pen, pen);
    }
    CRect overlap;
    return overlap.IntersectRect(reach, visible);
}

} // namespace

void PaintObject(CDC& dc, const ObjectDrawing& drawing, const MsgObject& object, const _VRX_COUNTER_INFO& counter,
    const CanvasClock& clock)
{
    switch (object.type) {
    case OBJ_IMAGE:
        drawing.DrawImageObject(&dc, object);
        return;
    case OBJ_BARCODE:
        drawing.DrawBarcodeObject(&dc, object);
        return;
    case OBJ_LINE:
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        drawing.DrawShapeObject(&dc, object);
        return;
    case OBJ_DATETIME_GROUP:
        for (MsgObject member : object.members) {
            member.text = GroupMemberText(member, object.days, clock);
            drawing.DrawTextObject(&dc, member);
        }
        return;
    default:
        break;
    }
    if (const auto text = CanvasText(object, counter, clock)) {
        MsgObject shown = object;
        shown.text = *text;
        drawing.DrawTextObject(&dc, shown);
    }
}

void PaintCanvas(CDC& dc, const CDravixDoc& doc, double scale, const CanvasClock& clock, int handleSize)
{
    DrawStrip(dc, scale);
    const ObjectDrawing drawing(doc, scale);
    CRect visible;
    dc.GetClipBox(&visible);
    for (const MsgObject& object : doc.Objects()) {
        if (!Reaches(doc, object, scale, visible)) continue;
        PaintObject(dc, drawing, object, doc.GetCounterInfo(object.id), clock);
        CRectTracker tracker;
        tracker.m_rect = object.tracker.m_rect;
        CanvasGeometry::UnitsToScreen(tracker.m_rect, scale);
        tracker.m_nHandleSize = handleSize;
        tracker.m_nStyle = object.id == doc.SelectedId() ? CRectTracker::solidLine | CRectTracker::resizeInside : 0;
        tracker.Draw(&dc);
    }
}

void PaintCanvasPart(CDC& picture, const CRect& visible, COLORREF background, const CDravixDoc& doc, double scale,
    const CanvasClock& clock, int handleSize)
{
    // Nothing beyond the canvas's width is drawn; copying from past the picture gives white.
    const int width = std::max(std::min(visible.right, CanvasGeometry::kCanvasWidth) - visible.left, 1);
    CBitmap bitmap;
    if (!picture.CreateCompatibleDC(nullptr)
        || !bitmap.CreateCompatibleBitmap(&picture, width, std::max(visible.Height(), 1)))
        return;
    picture.SelectObject(bitmap);
    picture.SetWindowOrg(visible.left, visible.top);
    picture.FillSolidRect(CRect(0, visible.top, CanvasGeometry::kCanvasWidth, visible.bottom), background);
    picture.SetBkMode(TRANSPARENT);
    PaintCanvas(picture, doc, scale, clock, handleSize);
}
