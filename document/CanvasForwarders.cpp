/*
 * Binds each tool, zoom, resize and nudge command id to a CanvasOperations member through a
 * constant table. RegisterCanvasForwarders gives each entry to OnCommand as a lambda. At run time
 * the lambda looks up the views and the canvas, so SetDocumentViews may be called after
 * registration. Each lambda captures this, so the document must outlive the registered handlers.
 * ID_TOOL_COUNTER and ID_TOOL_COUNTER8 both lead to OnCounter8.
 */
#include "CDravixDoc.h"

#include "CanvasOperations.h"
#include "CommandIds.h"
#include "DocumentViews.h"

namespace {

using Operation = void (CanvasOperations::*)();

struct Forwarder
{
    UINT id;
    // The creating tools wait for the main frame's ready flag; select and zoom never wait.
    bool needsReady;
    Operation operation;
};

constexpr Forwarder kForwarders[] = {
    { ID_TOOL_SELECT, false, &CanvasOperations::OnToolSelect },
    { ID_TOOL_LINE, true, &CanvasOperations::OnToolLine },
    { ID_TOOL_RECTANGLE, true, &CanvasOperations::OnToolRectangle },
    { ID_TOOL_ELLIPSE, true, &CanvasOperations::OnToolEllipse },
    { ID_TOOL_TEXT, true, &CanvasOperations::CreateText },
    { ID_TOOL_DATETIME, true, &CanvasOperations::OnToolDateTime },
    { ID_TOOL_MONTH, true, &CanvasOperations::OnToolMonth },
    { ID_TOOL_DAY, true, &CanvasOperations::OnToolDay },
    { ID_TOOL_HOUR, true, &CanvasOperations::OnToolHour },
    { ID_TOOL_MINUTE, true, &CanvasOperations::OnToolMinute },
    { ID_TOOL_EXPIRY_YEAR, true, &CanvasOperations::OnToolExpiryYear },
    { ID_TOOL_EXPIRY_MONTH, true, &CanvasOperations::OnToolExpiryMonth },
    { ID_TOOL_EXPIRY_DAY, true, &CanvasOperations::OnToolExpiryDay },
    { ID_TOOL_DAY_OF_YEAR, true, &CanvasOperations::OnToolDayOfYear },
    { ID_TOOL_COUNTER8, true, &CanvasOperations::OnCounter8 },
    { ID_TOOL_COUNTER4, true, &CanvasOperations::OnCounter4 },
    { ID_TOOL_COUNTER, true, &CanvasOperations::OnCounter8 },
    { ID_TOOL_IMAGE, true, &CanvasOperations::CreateImage },
    { ID_TOOL_BARCODE, true, &CanvasOperations::CreateBarcode },
    { ID_ZOOM_CYCLE, false, &CanvasOperations::OnZoomCycle },
    { ID_ZOOM_OUT, false, &CanvasOperations::OnZoomOut },
    { ID_ZOOM_IN, false, &CanvasOperations::OnZoomIn },
    { ID_HEIGHT_INCREASE, true, &CanvasOperations::OnHeightIncrease },
    { ID_HEIGHT_DECREASE, true, &CanvasOperations::OnHeightDecrease },
    { ID_WIDTH_INCREASE, true, &CanvasOperations::OnWidthIncrease },
    { ID_WIDTH_DECREASE, true, &CanvasOperations::OnWidthDecrease },
    { ID_MOVE_UP, true, &CanvasOperations::OnMoveUp },
    { ID_MOVE_DOWN, true, &CanvasOperations::OnMoveDown },
    { ID_MOVE_LEFT, true, &CanvasOperations::OnMoveLeft },
    { ID_MOVE_RIGHT, true, &CanvasOperations::OnMoveRight },
};

} // namespace

void CDravixDoc::RegisterCanvasForwarders()
{
    for (const Forwarder& forwarder : kForwarders)
        OnCommand(forwarder.id, [this, forwarder] {
            // Without views, as in tests, the command does nothing.
            if (!m_views) return;
            if (forwarder.needsReady && !m_views->IsReady()) return;
            // When the views have no canvas, the command is dropped silently; otherwise the member
            // is called through its pointer.
            if (CanvasOperations* canvas = m_views->Canvas()) (canvas->*forwarder.operation)();
        });
}
