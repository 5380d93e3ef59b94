#include "CanvasPainting.h"

#include "CDravixDoc.h"
#include "CRectTracker.h"
#include "CanvasGeometry.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"

namespace {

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

    dc.SelectObject(CPen(PS_SOLID, 1, kGuideColor));
    for (const int y : CanvasGeometry::GuideRows(height)) {
        dc.MoveTo(0, y);
        dc.LineTo(width, y);
    }
    for (const int x : CanvasGeometry::GuideColumns(width)) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, height);
    }
    dc.SelectObject(previous);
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
    for (const MsgObject& object : doc.Objects()) {
        PaintObject(dc, drawing, object, doc.GetCounterInfo(object.id), clock);
        CRectTracker tracker;
        tracker.m_rect = object.tracker.m_rect;
        CanvasGeometry::UnitsToScreen(tracker.m_rect, scale);
        tracker.m_nHandleSize = handleSize;
        tracker.m_nStyle = object.id == doc.SelectedId() ? CRectTracker::solidLine | CRectTracker::resizeInside : 0;
        tracker.Draw(&dc);
    }
}
