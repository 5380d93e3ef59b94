/*
 * Checks the rectangle tracker in two ways. HitTest is run on a styled and an unstyled tracker.
 * Track runs its own loop until the button is released or Escape is pressed, fed either by
 * messages posted before the call or by synthetic input from a zero timer that fires inside that
 * loop.
 */
#include "CRectTracker.h"
#include "CWnd.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

TEST(RectTracker, HitTestFindsHandlesInsideAndNothingOutside)
{
    CRectTracker tracker;
    tracker.m_rect = CRect(10, 10, 70, 50);
    tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
    tracker.m_nHandleSize = 6;
    CRect trueRect;
    // With a handle size of 6 and resizeInside, the true rectangle grows by one on each side, so
    // (10,10,70,50) becomes (9,9,71,51).
    tracker.GetTrueRect(&trueRect);
    EXPECT_EQ(trueRect, CRect(9, 9, 71, 51));

    struct Case
    {
        CPoint point;
        int hit;
    };
    const Case cases[] = {
        { { 9, 9 }, CRectTracker::hitTopLeft },
        { { 70, 9 }, CRectTracker::hitTopRight },
        { { 70, 50 }, CRectTracker::hitBottomRight },
        { { 9, 50 }, CRectTracker::hitBottomLeft },
        { { 40, 10 }, CRectTracker::hitTop },
        { { 69, 30 }, CRectTracker::hitRight },
        { { 40, 49 }, CRectTracker::hitBottom },
        { { 10, 30 }, CRectTracker::hitLeft },
        { { 40, 30 }, CRectTracker::hitMiddle },
        { { 71, 30 }, CRectTracker::hitNothing },
        { { 8, 8 }, CRectTracker::hitNothing },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;

    // The records' trackers have no style: only the inside counts, and it ends at right - 1.
    CRectTracker plain;
    plain.m_rect = CRect(10, 10, 70, 50);
    EXPECT_EQ(plain.HitTest(CPoint(10, 10)), CRectTracker::hitMiddle);
    EXPECT_EQ(plain.HitTest(CPoint(70, 20)), CRectTracker::hitNothing);
}

// Counts the mouse moves that reach the window's own handler.
class RecordingWnd : public CWnd
{
public:
    int moves = 0;
    void OnMouseMove(UINT, CPoint) override { ++moves; }
};

class RectTrackerDrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wnd.Create(QString(), QString(), 0, CRect(0, 0, 200, 200), nullptr, 0));
        tracker.m_rect = CRect(20, 20, 60, 50);
        tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeInside;
        tracker.m_nHandleSize = 6;
    }
    RecordingWnd wnd;
    CRectTracker tracker;
};

TEST_F(RectTrackerDrag, DragOfTheInsideMovesTheRectangleWhileTheLoopRuns)
{
    // These are posted before Track starts and wait in the queue for its loop. The press at
    // (40,30) and the release at (45,55) shift the rectangle by (5,25), so (20,20,60,50) ends at
    // (25,45,65,75).
    wnd.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(35, 40));
    wnd.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(45, 55));
    wnd.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(45, 55));
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(40, 30)));
    EXPECT_EQ(tracker.m_rect, CRect(25, 45, 65, 75));
    EXPECT_EQ(wnd.moves, 0) << "the tracker takes the mouse while it runs";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(RectTrackerDrag, SyntheticMouseDragsAHandleAndTheResultIsNormalised)
{
    // The mouse moves while Track waits: a timer stands in for the operator's hand.
    QTimer::singleShot(0, [this] {
        SimulateMouse(&wnd, WM_MOUSEMOVE, CPoint(10, 10));
        SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(5, 8));
    });
    // The press at (59,49) takes the bottom-right handle. The release at (5,8) is 54 left and 41
    // up, so right and bottom become 6 and 9, giving (20,20,6,9). Without the third argument that
    // becomes (6,9,20,20).
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(59, 49)));
    EXPECT_EQ(tracker.m_rect, CRect(6, 9, 20, 20)) << "the bottom-right handle went past the top left";

    tracker.m_rect = CRect(20, 20, 60, 50);
    QTimer::singleShot(0, [this] { SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(5, 8)); });
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(59, 49), true));
    EXPECT_EQ(tracker.m_rect, CRect(20, 20, 6, 9)) << "kept inverted when allowed";
}

TEST_F(RectTrackerDrag, EscapeOrNoMovementLeavesTheRectangle)
{
    wnd.SetFocus();
    QTimer::singleShot(0, [this] {
        SimulateMouse(&wnd, WM_MOUSEMOVE, CPoint(90, 90));
        SimulateKey(VK_ESCAPE);
    });
    // Escape ends the loop with false and puts back the starting rectangle, even after the move to
    // (90,90).
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(40, 30)));
    EXPECT_EQ(tracker.m_rect, CRect(20, 20, 60, 50));

    // A release at the press point is no movement, which also returns false.
    wnd.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 30));
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(40, 30)));
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(150, 150))) << "a press beside the tracker tracks nothing";
}

} // namespace
