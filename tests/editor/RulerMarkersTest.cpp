/*
 * Checks marker handling in CRulerWnd. The fixture makes a ReportSink parent and a horizontal
 * ruler 200 × 30 holding marker 7 at position 100, drawn in kMarker on kBack. Tests read pixels
 * through WindowImage and drive presses, moves and releases with SimulateMouse. They compare the
 * MarkerReports decoded from each notification, then use FindMarker to see whether the release
 * stored the new position. Reports go to the parent unless SetNotifyTarget names another window.
 */
#include "CRulerWnd.h"
#include "SyntheticInput.h"
#include "WindowImage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// The defaulted comparison lets whole report lists be compared in one check.
struct MarkerReport
{
    UINT code;
    int action;
    int id;
    int position;
    int start;
    bool operator==(const MarkerReport&) const = default;
};

// Collects the marker reports that reach it.
class ReportSink : public CWnd
{
public:
    bool OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The ints after the header are read in order; the first, third, fourth and fifth are kept
        // and the second is not recorded.
        const int* values = reinterpret_cast<const int*>(header + 1);
        reports.push_back({ header->code, values[0], values[2], values[3], values[4] });
        return true;
    }
    std::vector<MarkerReport> reports;
};

class RulerMarkers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(QString(), QString(), WS_OVERLAPPED, CRect(0, 0, 300, 100), nullptr, 0));
        ASSERT_TRUE(ruler.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), &parent, 1100));
        ruler.SetStyle(RWS_HORIZONTAL | RWS_TICKS_BOTTOM_RIGHT);
        ruler.SetBackColor(kBack);
        // Marker with position 100 and id 7; the argument order is shown by
        // FindMarker(9)->position giving 20 after AddMarker(20, 9, …).
        ruler.AddMarker(100, 7, 0, kMarker);
    }

    // A press at the first point, moves through the others with the button held, a release at
    // the last.
    void Drag(std::initializer_list<CPoint> points)
    {
        // The list must hold at least one point; with a single point the press and release fall on
        // it and no move is sent.
        SimulateMouse(&ruler, WM_LBUTTONDOWN, *points.begin());
        for (auto point = points.begin() + 1; point != points.end(); ++point)
            SimulateMouse(&ruler, WM_MOUSEMOVE, *point, MK_LBUTTON);
        SimulateMouse(&ruler, WM_LBUTTONUP, *(points.end() - 1));
    }

    static constexpr COLORREF kBack = RGB(215, 215, 215);
    static constexpr COLORREF kMarker = RGB(255, 0, 0);
    ReportSink parent;
    CRulerWnd ruler;
};

} // namespace

TEST_F(RulerMarkers, MarkerIsDrawnAtItsPositionLessTheOffset)
{
    // A second WindowImage is taken here, so each read reflects the current painting.
    EXPECT_EQ(WindowImage(ruler).GetPixel(100, 10), kMarker);
    EXPECT_EQ(WindowImage(ruler).GetPixel(110, 10), kBack);
    // With offset 40, position 100 is drawn at x 60.
    ruler.SetMarkerOffset(40);
    ruler.Invalidate();
    const WindowImage moved(ruler);
    EXPECT_EQ(moved.GetPixel(60, 10), kMarker);
    EXPECT_EQ(moved.GetPixel(100, 10), kBack);
}

TEST_F(RulerMarkers, DragReportsEachMoveAndTheReleaseThenStoresThePosition)
{
    // The press at 102 is close enough to the marker at 100 to pick it up.
    SimulateMouse(&ruler, WM_LBUTTONDOWN, CPoint(102, 15));
    SimulateMouse(&ruler, WM_MOUSEMOVE, CPoint(130, 15), MK_LBUTTON);
    // While the button is held the new place shows inverted; the marker has not moved yet.
    const WindowImage dragging(ruler);
    // 40 is 255 − 215, the background inverted channel by channel.
    EXPECT_EQ(dragging.GetPixel(130, 5), RGB(40, 40, 40));
    EXPECT_EQ(dragging.GetPixel(100, 10), kMarker);
    // A move across the ruler is no move; beyond the ruler the marker stops at its last pixel.
    SimulateMouse(&ruler, WM_MOUSEMOVE, CPoint(130, 20), MK_LBUTTON);
    // 260 lies beyond the 200-pixel ruler, so the position is clamped to 199.
    SimulateMouse(&ruler, WM_MOUSEMOVE, CPoint(260, 15), MK_LBUTTON);
    SimulateMouse(&ruler, WM_LBUTTONUP, CPoint(260, 15));

    // Every report carries the start position 100; the move to (130, 20) added none.
    const std::vector<MarkerReport> expected { { RULER_NOTIFY_MARKER, RULER_MARKER_DRAGGING, 7, 130, 100 },
        { RULER_NOTIFY_MARKER, RULER_MARKER_DRAGGING, 7, 199, 100 }, { RULER_NOTIFY_MARKER, RULER_MARKER_RELEASED, 7, 199, 100 } };
    EXPECT_EQ(parent.reports, expected);
    ASSERT_NE(ruler.FindMarker(7), nullptr);
    EXPECT_EQ(ruler.FindMarker(7)->position, 199);
    const WindowImage after(ruler);
    EXPECT_EQ(after.GetPixel(199, 10), kMarker);
    EXPECT_EQ(after.GetPixel(130, 5), kBack);
}

TEST_F(RulerMarkers, NoReportWithoutAMarkerUnderThePressOrWithoutAMove)
{
    // The press at 150 is over no marker, so this drag reports nothing.
    Drag({ CPoint(150, 15), CPoint(170, 15) });
    // Dragged away and back: moves are reported, the release is not.
    Drag({ CPoint(100, 15), CPoint(110, 15), CPoint(100, 15) });
    // Both reports come from the second drag's moves to 110 and back to 100.
    ASSERT_EQ(parent.reports.size(), 2u);
    EXPECT_EQ(parent.reports.back().action, RULER_MARKER_DRAGGING);
    EXPECT_EQ(ruler.FindMarker(7)->position, 100);
}

TEST_F(RulerMarkers, ReportsGoToTheNotifyTargetInsteadOfTheParent)
{
    ReportSink target;
    ASSERT_TRUE(target.Create(QString(), QString(), WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    ruler.SetNotifyTarget(&target);
    // The move to 90 and the release give the two reports the target receives.
    Drag({ CPoint(100, 15), CPoint(90, 15) });
    EXPECT_TRUE(parent.reports.empty());
    EXPECT_EQ(target.reports.size(), 2u);
}

TEST_F(RulerMarkers, MarkersAreFoundAndRemovedById)
{
    // AddMarker gives 1 for the second marker; RemoveMarker gives 0 for id 7 and -1 once it is
    // gone.
    EXPECT_EQ(ruler.AddMarker(20, 9, 0, 0), 1);
    EXPECT_EQ(ruler.RemoveMarker(7), 0);
    EXPECT_EQ(ruler.RemoveMarker(7), -1);
    EXPECT_EQ(ruler.FindMarker(7), nullptr);
    EXPECT_EQ(ruler.FindMarker(9)->position, 20);
    ruler.RemoveAllMarkers();
    EXPECT_EQ(ruler.FindMarker(9), nullptr);
}

TEST_F(RulerMarkers, VerticalRulerDrawsAndDragsItsMarkersDownwards)
{
    CRulerWnd vertical;
    // A vertical ruler 30 × 100 below the horizontal one, under the same parent.
    ASSERT_TRUE(vertical.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 30, 130), &parent, 1101));
    vertical.SetStyle(RWS_VERTICAL | RWS_TICKS_BOTTOM_RIGHT);
    vertical.SetBackColor(kBack);
    vertical.AddMarker(50, 3, 0, kMarker);
    EXPECT_EQ(WindowImage(vertical).GetPixel(10, 50), kMarker);
    EXPECT_EQ(WindowImage(vertical).GetPixel(10, 60), kBack);

    // Press at y 52 near the marker at 50; the move lands outside the ruler's width, but only y
    // counts, so the position becomes 80.
    SimulateMouse(&vertical, WM_LBUTTONDOWN, CPoint(15, 52));
    SimulateMouse(&vertical, WM_MOUSEMOVE, CPoint(40, 80), MK_LBUTTON);
    SimulateMouse(&vertical, WM_LBUTTONUP, CPoint(40, 80));
    ASSERT_EQ(parent.reports.size(), 2u);
    EXPECT_EQ(parent.reports.back(), (MarkerReport { RULER_NOTIFY_MARKER, RULER_MARKER_RELEASED, 3, 80, 50 }));
    EXPECT_EQ(WindowImage(vertical).GetPixel(10, 80), kMarker);
}
