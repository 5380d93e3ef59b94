#pragma once

// The canvas operations that the document's tool, zoom, size and nudge commands call, so that
// they work whichever pane has the focus. The canvas view implements them.
class CanvasOperations
{
public:
    virtual ~CanvasOperations() = default;

    virtual void OnToolSelect() = 0;
    virtual void OnToolLine() = 0;
    virtual void OnToolRectangle() = 0;
    virtual void OnToolEllipse() = 0;
    virtual void CreateText() = 0;
    virtual void OnToolDateTime() = 0;
    virtual void OnToolMonth() = 0;
    virtual void OnToolDay() = 0;
    virtual void OnToolHour() = 0;
    virtual void OnToolMinute() = 0;
    virtual void OnToolExpiryYear() = 0;
    virtual void OnToolExpiryMonth() = 0;
    virtual void OnToolExpiryDay() = 0;
    virtual void OnToolDayOfYear() = 0;
    virtual void OnCounter8() = 0;
    virtual void OnCounter4() = 0;
    virtual void CreateImage() = 0;
    virtual void CreateBarcode() = 0;
    virtual void OnZoomCycle() = 0;
    virtual void OnZoomOut() = 0;
    virtual void OnZoomIn() = 0;
    virtual void OnHeightIncrease() = 0;
    virtual void OnHeightDecrease() = 0;
    virtual void OnWidthIncrease() = 0;
    virtual void OnWidthDecrease() = 0;
    virtual void OnMoveUp() = 0;
    virtual void OnMoveDown() = 0;
    virtual void OnMoveLeft() = 0;
    virtual void OnMoveRight() = 0;
};
