#include "CDockBar.h"
#include "CDockContext.h"
#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "CToolBar.h"
#include "SyntheticInput.h"
#include "SysColors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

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

    // Presses at from in wnd, moves to to and lets go there, as a person drags; during runs while
    // the button is still held at to.
    static void Drag(CWnd& wnd, CPoint from, CPoint to, const std::function<void()>& during = {})
    {
        QTimer::singleShot(0, [&wnd, from, to, during] {
            SimulateMouse(&wnd, WM_MOUSEMOVE, from + CPoint(10, 10), MK_LBUTTON);
            SimulateMouse(&wnd, WM_MOUSEMOVE, to, MK_LBUTTON);
            if (during) during();
            SimulateMouse(&wnd, WM_LBUTTONUP, to);
        });
        SimulateMouse(&wnd, WM_LBUTTONDOWN, from);
        PumpMessages();
    }

    CMiniDockFrameWnd* FloatingFrame() const
    {
        return frame.toolbar.IsFloating() ? dynamic_cast<CMiniDockFrameWnd*>(frame.toolbar.GetParent()->GetParent()) : nullptr;
    }

    // The gripper, where a press grabs the bar rather than a button.
    static constexpr CPoint kGripper { 5, 15 };
    // The caption of a floating frame, in the frame's client coordinates.
    static constexpr CPoint kCaption { 10, -CMiniDockFrameWnd::kCaptionHeight / 2 };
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
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper);
    ASSERT_TRUE(frame.toolbar.IsFloating());
    CWnd* floating = frame.toolbar.GetParent()->GetParent();
    CRect floatingClient;
    floating->GetClientRect(&floatingClient);
    EXPECT_EQ(floatingClient.Size(), frame.toolbar.CalcFixedLayout(false, true));
    EXPECT_EQ(InFrame(frame.pane).top, 0) << "the pane takes the emptied top";

    // Its buttons still command the frame.
    CRect button;
    frame.toolbar.GetItemRect(0, &button);
    SimulateMouse(&frame.toolbar, WM_LBUTTONDOWN, button.CenterPoint());
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, button.CenterPoint());
    EXPECT_EQ(frame.commands, 1);

    SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper);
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
    SimulateMouse(&second, WM_LBUTTONUP, kGripper);
    ASSERT_TRUE(second.IsFloating());
    EXPECT_EQ(InFrame(frame.toolbar), firstPlace) << "the neighbour stays where it was";
    frame.MoveWindow(60, 50, 500, 400);
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&second, WM_LBUTTONUP, kGripper);
    PumpMessages();
    EXPECT_EQ(top->VisibleRows(), sharedRow);
    EXPECT_EQ(InFrame(frame.toolbar), firstPlace);
    EXPECT_EQ(InFrame(second), secondPlace);

    // Floated again and dragged onto the left side, it belongs there now: the top keeps no place
    // for it, and the double clicks take it between the left side and floating.
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&second, WM_LBUTTONUP, kGripper);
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
    SimulateMouse(&second, WM_LBUTTONUP, kGripper);
    SimulateMouse(&second, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&second, WM_LBUTTONUP, kGripper);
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
    SimulateMouse(&frame.toolbar, WM_RBUTTONUP, CPoint(200, 200));
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, CPoint(200, 200));
    PumpMessages();
    EXPECT_EQ(frame.toolbar.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
}

// Floating, the bar sits in a small tool window of exactly its size, which the window manager
// neither frames nor lets the operator resize; the caption is drawn by the frame itself, with
// the bar's own title.
TEST_F(DockingTest, AFloatingToolbarSitsInAFixedFramelessToolWindowCaptionedWithItsTitle)
{
    frame.toolbar.SetWindowText(QStringLiteral("Tools"));
    SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper);
    CMiniDockFrameWnd* floating = FloatingFrame();
    ASSERT_NE(floating, nullptr);
    QWidget* window = floating->ClientWidget()->window();
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";

    CRect client;
    floating->GetClientRect(&client);
    EXPECT_EQ(client.Size(), frame.toolbar.CalcFixedLayout(false, true));
    CRect place;
    floating->GetWindowRect(&place);
    EXPECT_EQ(place.Size(), CSize(client.Width() + 2 * CMiniDockFrameWnd::kBorder,
                                client.Height() + 2 * CMiniDockFrameWnd::kBorder + CMiniDockFrameWnd::kCaptionHeight));
    EXPECT_EQ(QSize(place.Width(), place.Height()), window->minimumSize());

    EXPECT_EQ(floating->GetWindowText(), QStringLiteral("Tools"));
    const QImage shown = window->grab().toImage();
    const QRgb caption = shown.pixel(floating->CloseButtonRect().left - 3, CMiniDockFrameWnd::kBorder + 2);
    EXPECT_EQ(RGB(qRed(caption), qGreen(caption), qBlue(caption)), GetSysColor(COLOR_ACTIVECAPTION));
}

// A drag on the floating frame's caption moves it; a double click there docks the bar back where
// it was, whether the toolkit reports it as one or as two quick clicks held by the drag.
TEST_F(DockingTest, TheFloatingCaptionMovesTheFrameAndADoubleClickThereDocksTheBarBack)
{
    CDockBar* top = frame.GetDockBar(AFX_IDW_DOCKBAR_TOP);
    const CRect docked = InFrame(frame.toolbar);
    for (const bool toolkitDoubleClick : { true, false }) {
        SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
        SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper);
        CMiniDockFrameWnd* floating = FloatingFrame();
        ASSERT_NE(floating, nullptr);
        CRect before;
        floating->GetWindowRect(&before);
        Drag(*floating, kCaption, kCaption + CPoint(150, 120));
        ASSERT_EQ(FloatingFrame(), floating) << "moved, not docked";
        CRect after;
        floating->GetWindowRect(&after);
        EXPECT_EQ(after, CRect(before.TopLeft() + CPoint(150, 120), before.Size()));

        if (toolkitDoubleClick) {
            SimulateMouse(floating, WM_LBUTTONDBLCLK, kCaption);
            SimulateMouse(floating, WM_LBUTTONUP, kCaption);
        } else {
            for (int i = 0; i < 2; ++i) {
                QTimer::singleShot(0, [&] { SimulateMouse(floating, WM_LBUTTONUP, kCaption); });
                SimulateMouse(floating, WM_LBUTTONDOWN, kCaption);
                PumpMessages();
            }
        }
        PumpMessages();
        EXPECT_EQ(frame.toolbar.m_pDockBar, top) << (toolkitDoubleClick ? "double click" : "two clicks");
        EXPECT_EQ(InFrame(frame.toolbar), docked);
    }
}

TEST_F(DockingTest, TheCloseBoxOfTheFloatingFrameHidesTheBar)
{
    SimulateMouse(&frame.toolbar, WM_LBUTTONDBLCLK, kGripper);
    SimulateMouse(&frame.toolbar, WM_LBUTTONUP, kGripper);
    CMiniDockFrameWnd* floating = FloatingFrame();
    ASSERT_NE(floating, nullptr);
    CPoint close = floating->CloseButtonRect().CenterPoint();
    CRect place;
    floating->GetWindowRect(&place);
    close.Offset(place.left, place.top);
    floating->ScreenToClient(&close);
    SimulateMouse(floating, WM_LBUTTONDOWN, close);
    SimulateMouse(floating, WM_LBUTTONUP, close);
    PumpMessages();
    EXPECT_FALSE(frame.toolbar.IsWindowVisible());
}

// Dragged by its gripper along its row, a docked bar shows its outline at the cursor and docks
// where it is let go; let go too near the far end, it stays whole inside the frame.
TEST_F(DockingTest, ADockedBarSlidesAlongItsRowToWhereItIsDropped)
{
    CRect client;
    frame.GetClientRect(&client);
    const int width = frame.toolbar.CalcFixedLayout(false, true).cx;
    struct Case
    {
        int dropAt;
        int expected;
    };
    for (const Case& slide : { Case { 0, 0 }, Case { 250, 250 }, Case { client.Width() - 20, client.Width() + 2 - width } }) {
        CRect start = InFrame(frame.toolbar);
        start.OffsetRect(300 - start.left, 0);
        frame.ClientToScreen(&start);
        frame.DockControlBar(&frame.toolbar, AFX_IDW_DOCKBAR_TOP, &start);
        ASSERT_EQ(InFrame(frame.toolbar).left, 300);

        // A little off the row's line still lands on the row.
        const CPoint to = kGripper + CPoint(slide.dropAt - 300, -4);
        CRect expectedOutline(to - kGripper, frame.toolbar.CalcFixedLayout(false, true));
        frame.toolbar.ClientToScreen(&expectedOutline);
        std::optional<CRect> outline;
        Drag(frame.toolbar, kGripper, to, [&] { outline = frame.toolbar.m_pDockContext->m_dragOutline.Shown(); });
        EXPECT_EQ(outline, expectedOutline) << "dropped at " << slide.dropAt;
        EXPECT_FALSE(frame.toolbar.m_pDockContext->m_dragOutline.Shown()) << "gone after the drop";

        EXPECT_EQ(frame.toolbar.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
        EXPECT_EQ(frame.GetDockBar(AFX_IDW_DOCKBAR_TOP)->VisibleRows().size(), 1u);
        const CRect bar = InFrame(frame.toolbar);
        EXPECT_EQ(bar.left, slide.expected) << "dropped at " << slide.dropAt;
        EXPECT_EQ(bar.top, -2);
    }
}

} // namespace
