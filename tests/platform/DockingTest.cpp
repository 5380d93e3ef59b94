#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CToolBar.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

constexpr UINT kButtonCommand = 120;

// A frame with dock bars on every side, a toolbar docked at the top and a pane filling the rest.
class DockingFrame : public CFrameWnd
{
public:
    DockingFrame()
    {
        OnCommand(kButtonCommand, [this] { ++commands; });
    }
    int OnCreate(LPCREATESTRUCT cs) override
    {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        pane.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST);
        toolbar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, CRect(), AFX_IDW_TOOLBAR);
        toolbar.SetButtons({ kButtonCommand, 0, kButtonCommand });
        toolbar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&toolbar);
        return 0;
    }
    CWnd pane;
    CToolBar toolbar;
    int commands = 0;
};

class DockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(QString(), QStringLiteral("Frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        frame.ShowWindow(SW_SHOW);
        PumpMessages();
    }

    CRect InFrame(CWnd& wnd) const
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    }

    // The gripper, where a press grabs the bar rather than a button.
    static constexpr CPoint kGripper { 5, 15 };
    DockingFrame frame;
};

TEST_F(DockingTest, ADockedToolbarSitsInTheTopDockBarAboveThePane)
{
    CDockBar* top = frame.GetDockBar(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(frame.toolbar.m_pDockBar, top);
    EXPECT_EQ(frame.toolbar.GetParent(), top);
    EXPECT_EQ(frame.GetControlBar(AFX_IDW_TOOLBAR), &frame.toolbar);
    const CRect bar = InFrame(frame.toolbar);
    EXPECT_EQ(bar.top, -2) << "tucked under the frame's edge";
    EXPECT_EQ(bar.Height(), CToolBar::kButtonHeight + 2 * CToolBar::kBorder);
    EXPECT_EQ(InFrame(frame.pane).top, bar.bottom);
}

TEST_F(DockingTest, ADoubleClickFloatsTheToolbarAndAnotherDocksItBack)
{
    SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
    ASSERT_TRUE(frame.toolbar.IsFloating());
    CWnd* floating = frame.toolbar.GetParent()->GetParent();
    CRect floatingRect;
    floating->GetWindowRect(&floatingRect);
    EXPECT_EQ(floatingRect.Size(), frame.toolbar.CalcFixedLayout(false, true));
    EXPECT_EQ(InFrame(frame.pane).top, 0) << "the pane takes the emptied top";

    // Its buttons still command the frame.
    CRect button;
    frame.toolbar.GetItemRect(0, &button);
    SimulateMouse(&frame.toolbar, WM_LBUTTONDOWN, button.CenterPoint());
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, button.CenterPoint());
    EXPECT_EQ(frame.commands, 1);

    SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
    PumpMessages();
    EXPECT_FALSE(frame.toolbar.IsFloating());
    EXPECT_EQ(frame.toolbar.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
}

// A bar floated from a row shared with another keeps its place there: it docks back behind its
// neighbour at the same spot, even after the frame has moved meanwhile.
TEST_F(DockingTest, AFloatedToolbarDocksBackIntoItsPlaceInASharedRow)
{
    CToolBar second;
    ASSERT_TRUE(second.CreateEx(
        &frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, CRect(), AFX_IDW_TOOLBAR));
    second.SetButtons({ kButtonCommand });
    second.EnableDocking(CBRS_ALIGN_ANY);
    CRect beside;
    frame.toolbar.GetWindowRect(&beside);
    beside.OffsetRect(beside.Width() + 40, 0);
    frame.DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &beside);
    CDockBar* top = frame.GetDockBar(AFX_IDW_DOCKBAR_TOP);
    const std::vector<std::vector<CControlBar*>> sharedRow { { &frame.toolbar, &second } };
    ASSERT_EQ(top->VisibleRows(), sharedRow);
    const CRect firstPlace = InFrame(frame.toolbar);
    const CRect secondPlace = InFrame(second);

    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    ASSERT_TRUE(second.IsFloating());
    EXPECT_EQ(InFrame(frame.toolbar), firstPlace) << "the neighbour stays where it was";
    frame.MoveWindow(60, 50, 500, 400);
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    PumpMessages();
    EXPECT_EQ(top->VisibleRows(), sharedRow);
    EXPECT_EQ(InFrame(frame.toolbar), firstPlace);
    EXPECT_EQ(InFrame(second), secondPlace);

    // Floated again and dragged onto the left side, it belongs there now: the top keeps no place
    // for it, and the double clicks take it between the left side and floating.
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    ASSERT_TRUE(second.IsFloating());
    CPoint leftEdge(0, 200);
    frame.ClientToScreen(&leftEdge);
    second.ScreenToClient(&leftEdge);
    QTimer::singleShot(0, [&] {
        SimulateMouse(&second, WM_MOUSEMOVE, kGripper + CPoint(10, 10), MK_LBUTTON);
        SimulateMouse(&second, WM_MOUSEMOVE, leftEdge, MK_LBUTTON);
        SimulateMouse(&second, WM_LBUTTONUP, leftEdge);
    });
    SimulateMouse(&second, WM_LBUTTONDOWN, kGripper);
    PumpMessages();
    ASSERT_EQ(second.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(top->m_arrBars.size(), 3u) << "the first bar's row alone";
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    PumpMessages();
    EXPECT_EQ(second.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
}

TEST_F(DockingTest, TwoQuickClicksOnTheGripperFloatTheToolbar)
{
    // Each press holds the mouse until its release, as a person's clicks would.
    const auto click = [&] {
        QTimer::singleShot(0, [&] { SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper); });
        SimulateMouse(&frame.toolbar, WM_LBUTTONDOWN, kGripper);
        PumpMessages();
    };
    click();
    EXPECT_FALSE(frame.toolbar.IsFloating()) << "one click moves nothing";
    click();
    EXPECT_TRUE(frame.toolbar.IsFloating());
}

TEST_F(DockingTest, DraggingTheToolbarToTheLeftEdgeDocksItThereStandingUp)
{
    CPoint start = kGripper;
    CPoint leftEdge(0, 200);
    frame.ClientToScreen(&leftEdge);
    frame.toolbar.ScreenToClient(&leftEdge);
    QTimer::singleShot(0, [&] {
        SimulateMouse(&frame.toolbar, WM_MOUSEMOVE, start + CPoint(10, 10), MK_LBUTTON);
        SimulateMouse(&frame.toolbar, WM_MOUSEMOVE, leftEdge, MK_LBUTTON);
        SimulateMouse(&frame.toolbar, WM_LBUTTONUP, leftEdge);
    });
    SimulateMouse(&frame.toolbar, WM_LBUTTONDOWN, start);
    PumpMessages();
    EXPECT_EQ(frame.toolbar.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
    const CRect bar = InFrame(frame.toolbar);
    EXPECT_EQ(bar.Width(), CToolBar::kButtonWidth + 2 * CToolBar::kBorder);
    EXPECT_GT(bar.Height(), bar.Width());
    EXPECT_EQ(InFrame(frame.pane).left, bar.right);
}

TEST_F(DockingTest, ARightPressLeavesTheDraggedToolbarWhereItWas)
{
    QTimer::singleShot(0, [&] {
        SimulateMouse(&frame.toolbar, WM_MOUSEMOVE, CPoint(200, 200), MK_LBUTTON);
        SimulateMouse(&frame.toolbar, WM_RBUTTONDOWN, CPoint(200, 200), MK_LBUTTON);
    });
    SimulateMouse(&frame.toolbar, WM_LBUTTONDOWN, kGripper);
    PumpMessages();
    EXPECT_EQ(frame.toolbar.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
}

} // namespace
