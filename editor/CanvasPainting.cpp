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

void DrawStrip(CDC& dc, const CRect& strip)
{
    const CBrush brush(kStripColor);
    dc.FillRect(strip, &brush);
    const int width = strip.Width();
    const int height = strip.Height();

    // Only the part of the centre line and the guide grid that the context can show is drawn;
    // a line's pixels are the same whichever part of it is drawn.
    CRect visible;
    dc.GetClipBox(&visible);
    const int first = std::max(visible.left, 0);
    const int end = std::min(visible.right, width);
    if (first >= end) return;

    CPen previous = dc.SelectObject(CPen(PS_SOLID, 2, kCentreLineColor));
    dc.MoveTo(first, height / 2);
    dc.LineTo(end, height / 2);

    dc.SelectObject(CPen(PS_SOLID, 1, kGuideColor));
    for (const int y : CanvasGeometry::GuideRows(height)) {
        dc.MoveTo(first, y);
        dc.LineTo(end, y);
    }
    for (const int x : CanvasGeometry::GuideColumns(first, end)) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, height);
    }
    dc.SelectObject(previous);
}

// Whether anything an object draws, its selection frame included, can land in the visible area.
// Shapes reach past their rectangle by their pen; a group draws at its members' places. The frame
// widens the visible area rather than the object, whose edges a file may put anywhere, and the
// test keeps an object with no width, as a vertical line, that the frame still shows.
bool Reaches(const ObjectDrawing& drawing, const MsgObject& object, double scale, CRect visible)
{
    visible.InflateRect(kFrameReach, kFrameReach);
    const CRect reach
        = IsShape(object.type) ? drawing.ShapeReach(object) : CanvasGeometry::ObjectPixels(object, scale);
    return reach.left < visible.right && reach.right > visible.left && reach.top < visible.bottom
        && reach.bottom > visible.top;
}

// PaintCanvas onto a strip already measured.
void PaintStripAndObjects(CDC& dc, const CRect& strip, const CDravixDoc& doc, double scale, const CanvasClock& clock,
    int handleSize)
{
    DrawStrip(dc, strip);
    const ObjectDrawing drawing(doc, scale);
    CRect visible;
    dc.GetClipBox(&visible);
    for (const MsgObject& object : doc.Objects()) {
        if (!Reaches(drawing, object, scale, visible)) continue;
        PaintObject(dc, drawing, object, doc.GetCounterInfo(object.id), clock);
        CRectTracker tracker;
        tracker.m_rect = object.tracker.m_rect;
        CanvasGeometry::UnitsToScreen(tracker.m_rect, scale);
        tracker.m_nHandleSize = handleSize;
        tracker.m_nStyle = object.id == doc.SelectedId() ? CRectTracker::solidLine | CRectTracker::resizeInside : 0;
        tracker.Draw(&dc);
    }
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
    PaintStripAndObjects(dc, CanvasGeometry::StripPixels(scale, CanvasGeometry::MessageRight(doc.Objects())), doc,
        scale, clock, handleSize);
}

void PaintCanvasPart(CDC& picture, const CRect& visible, COLORREF background, const CDravixDoc& doc, double scale,
    const CanvasClock& clock, int handleSize)
{
    // Nothing beyond the strip's end is drawn; copying from past the picture gives white.
    const CRect strip = CanvasGeometry::StripPixels(scale, CanvasGeometry::MessageRight(doc.Objects()));
    const int end = std::min(visible.right, strip.Width());
    const int width = std::max(end - visible.left, 1);
    CBitmap bitmap;
    if (!picture.CreateCompatibleDC(nullptr)
        || !bitmap.CreateCompatibleBitmap(&picture, width, std::max(visible.Height(), 1)))
        return;
    picture.SelectObject(bitmap);
    picture.SetWindowOrg(visible.left, visible.top);
    // A window wholly past the strip gets one white column, as copying from past it gives.
    picture.FillSolidRect(CRect(visible.left, visible.top, visible.left + width, visible.bottom),
        end > visible.left ? background : RGB(255, 255, 255));
    picture.SetBkMode(TRANSPARENT);
    PaintStripAndObjects(picture, strip, doc, scale, clock, handleSize);
}
