/*
 * Checks that each canvas command sent through OnCmdMsg reaches exactly one matching
 * CanvasOperations call, and that tool, sizing and moving commands do nothing while the views
 * report they are not ready. RecordingCanvas logs every call by name. CanvasViews gives the
 * document that canvas, or null, together with a readiness flag. kForwarded pairs each command id
 * with the call name it should produce and whether it waits for readiness. The test walks the
 * table twice, ready and then not ready, and sends every command once more with no canvas.
 */
#include "CDravixDoc.h"
#include "CanvasOperations.h"
#include "CommandIds.h"
#include "DocumentViews.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every override appends its own name to calls, so comparing the whole list shows both which
// operation ran and that no other one ran with it.
class RecordingCanvas final : public CanvasOperations
{
public:
    // Names in call order; the test clears it before each command so only that command's calls are
    // compared.
    std::vector<std::string> calls;
    void OnToolSelect() override { calls.push_back("OnToolSelect"); }
    void OnToolLine() override { calls.push_back("OnToolLine"); }
    void OnToolRectangle() override { calls.push_back("OnToolRectangle"); }
    void OnToolEllipse() override { calls.push_back("OnToolEllipse"); }
    void CreateText() override { calls.push_back("CreateText"); }
    void OnToolDateTime() override { calls.push_back("OnToolDateTime"); }
    void OnToolMonth() override { calls.push_back("OnToolMonth"); }
    void OnToolDay() override { calls.push_back("OnToolDay"); }
    void OnToolHour() override { calls.push_back("OnToolHour"); }
    void OnToolMinute() override { calls.push_back("OnToolMinute"); }
    void OnToolExpiryYear() override { calls.push_back("OnToolExpiryYear"); }
    void OnToolExpiryMonth() override { calls.push_back("OnToolExpiryMonth"); }
    void OnToolExpiryDay() override { calls.push_back("OnToolExpiryDay"); }
    void OnToolDayOfYear() override { calls.push_back("OnToolDayOfYear"); }
    void OnCounter8() override { calls.push_back("OnCounter8"); }
    void OnCounter4() override { calls.push_back("OnCounter4"); }
    void CreateImage() override { calls.push_back("CreateImage"); }
    void CreateBarcode() override { calls.push_back("CreateBarcode"); }
    void OnZoomCycle() override { calls.push_back("OnZoomCycle"); }
    void OnZoomOut() override { calls.push_back("OnZoomOut"); }
    void OnZoomIn() override { calls.push_back("OnZoomIn"); }
    void OnHeightIncrease() override { calls.push_back("OnHeightIncrease"); }
    void OnHeightDecrease() override { calls.push_back("OnHeightDecrease"); }
    void OnWidthIncrease() override { calls.push_back("OnWidthIncrease"); }
    void OnWidthDecrease() override { calls.push_back("OnWidthDecrease"); }
    void OnMoveUp() override { calls.push_back("OnMoveUp"); }
    void OnMoveDown() override { calls.push_back("OnMoveDown"); }
    void OnMoveLeft() override { calls.push_back("OnMoveLeft"); }
    void OnMoveRight() override { calls.push_back("OnMoveRight"); }
};

// Stub views where only Canvas and IsReady carry state the test changes; every other hook is
// empty, so the document's view notifications have no effect here.
class CanvasViews final : public DocumentViews
{
public:
    // Set to the recorder for the checked send, then to null to check that a command with no
    // canvas is still taken.
    RecordingCanvas* canvas = nullptr;
    // Switched per pass so that commands marked as waiting for readiness should drop their call.
    bool ready = true;
    void SelectFirstObject() override { }
    CanvasOperations* Canvas() override { return canvas; }
    bool IsReady() const override { return ready; }
    void InitGrid() override { }
    void FillRootProperties() override { }
    void AddObjectItem() override { }
    void RebuildFromDocument() override { }
    void DeleteSelectedItem() override { }
};

// One row of expectations: a command id, the name RecordingCanvas should log for it, and whether
// readiness gates it.
struct Forwarded
{
    UINT id;
    // Compared as a one-element vector against RecordingCanvas::calls.
    const char* operation;
    // True means no call is expected while IsReady is false; select and the three zoom commands
    // are false and act either way.
    bool waitsForReady;
};

// ID_TOOL_COUNTER expects OnCounter8, the same call as ID_TOOL_COUNTER8, so two ids lead to one
// operation.
constexpr Forwarded kForwarded[] = {
    { ID_TOOL_SELECT, "OnToolSelect", false },
    { ID_TOOL_LINE, "OnToolLine", true },
    { ID_TOOL_RECTANGLE, "OnToolRectangle", true },
    { ID_TOOL_ELLIPSE, "OnToolEllipse", true },
    { ID_TOOL_TEXT, "CreateText", true },
    { ID_TOOL_DATETIME, "OnToolDateTime", true },
    { ID_TOOL_MONTH, "OnToolMonth", true },
    { ID_TOOL_DAY, "OnToolDay", true },
    { ID_TOOL_HOUR, "OnToolHour", true },
    { ID_TOOL_MINUTE, "OnToolMinute", true },
    { ID_TOOL_EXPIRY_YEAR, "OnToolExpiryYear", true },
    { ID_TOOL_EXPIRY_MONTH, "OnToolExpiryMonth", true },
    { ID_TOOL_EXPIRY_DAY, "OnToolExpiryDay", true },
    { ID_TOOL_DAY_OF_YEAR, "OnToolDayOfYear", true },
    { ID_TOOL_COUNTER8, "OnCounter8", true },
    { ID_TOOL_COUNTER4, "OnCounter4", true },
    { ID_TOOL_COUNTER, "OnCounter8", true },
    { ID_TOOL_IMAGE, "CreateImage", true },
    { ID_TOOL_BARCODE, "CreateBarcode", true },
    { ID_ZOOM_CYCLE, "OnZoomCycle", false },
    { ID_ZOOM_OUT, "OnZoomOut", false },
    { ID_ZOOM_IN, "OnZoomIn", false },
    { ID_HEIGHT_INCREASE, "OnHeightIncrease", true },
    { ID_HEIGHT_DECREASE, "OnHeightDecrease", true },
    { ID_WIDTH_INCREASE, "OnWidthIncrease", true },
    { ID_WIDTH_DECREASE, "OnWidthDecrease", true },
    { ID_MOVE_UP, "OnMoveUp", true },
    { ID_MOVE_DOWN, "OnMoveDown", true },
    { ID_MOVE_LEFT, "OnMoveLeft", true },
    { ID_MOVE_RIGHT, "OnMoveRight", true },
};

} // namespace

TEST(CanvasForwarders, EachCommandCallsItsCanvasOperationAndTheToolsWaitForTheFrame)
{
    CDravixDoc doc;
    RecordingCanvas canvas;
    CanvasViews views;
    doc.SetDocumentViews(&views);
    // The same document serves both passes and every command, so each expectation also covers the
    // state left behind by the commands before it.
    for (const bool ready : { true, false }) {
        views.ready = ready;
        for (const Forwarded& f : kForwarded) {
            // Cleared for each command, so a call left over from the previous command would not
            // pass as this one's.
            canvas.calls.clear();
            views.canvas = &canvas;
            // The command is expected to count as handled whether or not anything acts on it.
            EXPECT_TRUE(doc.OnCmdMsg(f.id));
            // Worked case: ID_TOOL_LINE with ready false gives false || !true = false, so an empty
            // list is expected; ID_ZOOM_IN with ready false gives false || !false = true, so its
            // call is expected.
            const bool acts = ready || !f.waitsForReady;
            EXPECT_EQ(canvas.calls, acts ? std::vector<std::string> { f.operation } : std::vector<std::string> {})
                << f.id << " ready " << ready;
            // Without a canvas the command is taken and nothing happens.
            views.canvas = nullptr;
            // Only the return value is checked here, because with a null canvas the document has
            // no recorder to reach.
            EXPECT_TRUE(doc.OnCmdMsg(f.id));
        }
    }
}
