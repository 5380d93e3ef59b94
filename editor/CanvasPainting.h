#pragma once

#include "CanvasTexts.h"
#include "CBrush.h"
#include "CDC.h"

class CDravixDoc;
class ObjectDrawing;

// Colours of the canvas.
constexpr COLORREF kStripColor = RGB(255, 255, 197);
constexpr COLORREF kCentreLineColor = RGB(255, 0, 0);
constexpr COLORREF kGuideColor = RGB(204, 201, 168);

// Everything the canvas shows, drawn onto an off-screen picture: the strip, its guide grid and
// centre line, then every object of the document from the root on, each with a selection frame
// when it is the selected one. Only what can land on the picture is drawn.
void PaintCanvas(CDC& dc, const CDravixDoc& doc, double scale, const CanvasClock& clock, int handleSize);

// One object as the canvas shows it, by its type: texts, counters (from their record) and the
// date and time parts (from the clock) as text, images, barcodes and shapes from their records,
// a date/time group by its members; the root and unknown types show nothing.
void PaintObject(CDC& dc, const ObjectDrawing& drawing, const MsgObject& object, const _VRX_COUNTER_INFO& counter,
    const CanvasClock& clock);

// The part of the canvas that a window shows, `visible` in canvas pixels (from the scroll
// position on), painted as PaintCanvas does onto a new off-screen picture in `picture` that
// holds just that part and keeps canvas coordinates: copying from (visible.left, visible.top)
// shows it, white past the strip's end, `background` elsewhere under the strip.
void PaintCanvasPart(CDC& picture, const CRect& visible, COLORREF background, const CDravixDoc& doc, double scale,
    const CanvasClock& clock, int handleSize);
