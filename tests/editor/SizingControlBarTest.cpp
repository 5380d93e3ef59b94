/*
 * Checks CSizingControlBar and CCoolBar inside a DockFrame with dock bars on every side. The
 * fixture holds the app, used for profile storage, the frame and two bars. MakeFrame must run
 * before Dock, which creates a bar, docks it in the top dock bar and pumps messages so the layout
 * settles before anything is measured. Tests cover default and stored sizes and their minimums,
 * how bars share a row and their edge styles, edge dragging within each bar's minimum, close
 * handling, notification forwarding, and floating and docking again.
 */
#include "CCoolBar.h"
#include "CDockBar.h"
#include "CDockContext.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

namespace {

// These ids also name each bar's profile section, for example Bars-SCBar-700.
constexpr UINT kFirstBar = 700;
constexpr UINT kSecondBar = 701;

// A frame with dock bars on every side and a pane filling the rest.
class DockFrame : public CFrameWnd
{
public:
    int OnCreate(LPCREATESTRUCT cs) override
    {
        // If the base creation fails, -1 is passed on before anything else is made.
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        pane.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST);
        // Dock bars for every side are created here; Dock needs them to place the bars.
        EnableDocking(CBRS_ALIGN_ANY);
        return 0;
    }
    CWnd pane;
};

class SizingControlBarTest : public ::testing::Test
{
protected:
    // The app is named before any test reads or writes profile values.
    void SetUp() override { app.m_pszAppName = QStringLiteral("SizingBarTest"); }

    void MakeFrame(int width, int height = 400)
    {
        ASSERT_TRUE(frame.Create(QString(), QStringLiteral("Frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height)));
        frame.ShowWindow(SW_SHOW);
    }

    // Makes the bar and docks it in the top dock bar as a row of its own or in the first row.
    void Dock(CSizingControlBar& bar, UINT id, const CRect* place = nullptr)
    {
        // The bar is created as a child of the frame. A null place lets the frame choose the row;
        // a screen rect drops the bar at that place.
        ASSERT_TRUE(bar.Create(QStringLiteral("Bar"), &frame, id));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, place);
        // Layout and pending messages run now, so sizes can be read at once afterwards.
        frame.RecalcLayout();
        PumpMessages();
    }

    // Both bars in one top row, the second dropped the offset to the right of the first's left.
    void DockSideBySide(int offset)
    {
        Dock(first, kFirstBar);
        CRect beside = InDockBar(first);
        // DockControlBar takes a screen rect, so the first bar's place is converted before being
        // shifted right.
        frame.GetDockBar(AFX_IDW_DOCKBAR_TOP)->ClientToScreen(&beside);
        beside.OffsetRect(offset, 0);
        Dock(second, kSecondBar, &beside);
    }

    // Gives a bar's window rect in the top dock bar's client coordinates.
    CRect InDockBar(CWnd& bar) const
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        frame.GetDockBar(AFX_IDW_DOCKBAR_TOP)->ScreenToClient(&rect);
        return rect;
    }

    int FrameWidth() const
    {
        CRect client;
        frame.GetClientRect(&client);
        return client.Width();
    }

    // The app is declared first, so it is built before the frame and bars and outlives them.
    CWinApp app;
    DockFrame frame;
    CCoolBar first;
    CCoolBar second;
};

TEST_F(SizingControlBarTest, ANewBarIsTwoHundredSquareAndStoredSizesNeverGoBelowTheMinimums)
{
    // Never created, so these are the sizes the constructor sets.
    const CSizingControlBar fresh;
    EXPECT_EQ(CCoolBar().CaptionFaceName(), QStringLiteral("宋体")) << "found through the Ming face installed for it";
    EXPECT_EQ(fresh.m_szHorz, CSize(200, 200));
    EXPECT_EQ(fresh.m_szVert, CSize(200, 200));
    EXPECT_EQ(fresh.m_szFloat, CSize(200, 200));

    MakeFrame(600);
    Dock(first, kFirstBar);
    const QString section = QStringLiteral("Bars-SCBar-%1").arg(kFirstBar);
    for (const char* key : { "sizeHorzCX", "sizeHorzCY", "sizeVertCX", "sizeVertCY", "sizeFloatCX", "sizeFloatCY" })
        ASSERT_TRUE(app.WriteProfileInt(section, QLatin1String(key), 5));
    // Every stored size is 5 except the float width, which is raised to 250.
    ASSERT_TRUE(app.WriteProfileInt(section, QStringLiteral("sizeFloatCX"), 250));
    first.LoadState(QStringLiteral("Bars"));
    // Sizes of 5 are raised to 33 wide and 32 high, while 250 stays because it is above the
    // minimum.
    EXPECT_EQ(first.m_szHorz, CSize(33, 32));
    EXPECT_EQ(first.m_szVert, CSize(33, 32));
    EXPECT_EQ(first.m_szFloat, CSize(250, 32));

    // Saved and loaded again through every bar of the frame.
    first.m_szVert = CSize(120, 300);
    // Saves every bar of the frame. Overwriting with (1, 1) and loading again shows that the saved
    // (120, 300) comes back unchanged.
    CSizingControlBar::GlobalSaveState(&frame, QStringLiteral("Bars"));
    first.m_szVert = CSize(1, 1);
    CSizingControlBar::GlobalLoadState(&frame, QStringLiteral("Bars"));
    EXPECT_EQ(first.m_szVert, CSize(120, 300));
}

TEST_F(SizingControlBarTest, ALoneBarFillsItsTopRowFromTwoPixelsLeftOfTheFrame)
{
    MakeFrame(600);
    Dock(first, kFirstBar);
    const int width = FrameWidth();
    // The bar reaches 2 pixels past each side of the frame's client area: left -2, width + 4.
    EXPECT_EQ(first.m_szHorz.cx, width + 4);
    const CRect place = InDockBar(first);
    EXPECT_EQ(place.left, -2);
    EXPECT_EQ(place.Width(), width + 4);
    EXPECT_EQ(place.Height(), 200);
    EXPECT_EQ(first.GetSCBStyle() & SCBS_EDGEALL, SCBS_EDGEBOTTOM) << "the edge towards the middle of the frame";
}

TEST_F(SizingControlBarTest, TwoBarsShareTheRowAndTheEdgeBetweenThemMovesLengthAcross)
{
    MakeFrame(600);
    DockSideBySide(300);
    const std::vector<CControlBar*> row = frame.GetDockBar(AFX_IDW_DOCKBAR_TOP)->RowOf(&first);
    ASSERT_EQ(row, (std::vector<CControlBar*> { &first, &second }));
    const int width = FrameWidth();
    // From -2 to width + 2 with the second bar starting 2 pixels inside the first: (width + 4) + 2
    // = width + 6.
    EXPECT_EQ(first.m_szHorz.cx + second.m_szHorz.cx, width + 6) << "each overlaps by two pixels";
    EXPECT_EQ(InDockBar(second).left, InDockBar(first).right - 2);
    EXPECT_EQ(first.GetSCBStyle() & SCBS_EDGEALL, SCBS_EDGEBOTTOM | SCBS_EDGERIGHT);
    EXPECT_EQ(second.GetSCBStyle() & SCBS_EDGEALL, SCBS_EDGEBOTTOM | SCBS_EDGELEFT);

    // The first bar's right edge, dragged 40 pixels right, takes 40 from the second bar.
    const int firstBefore = first.m_szHorz.cx;
    const int secondBefore = second.m_szHorz.cx;
    // The edges lie in the frame around the client area.
    CRect client;
    first.GetClientRect(&client);
    // Client coordinates outside the client area: 2 pixels right of it, halfway down, on the right
    // edge in the non-client frame.
    const CPoint onEdge(client.right + 2, client.Height() / 2);
    // WM_NCHITTEST takes screen coordinates, so the point is converted before the check.
    EXPECT_EQ(first.SendMessage(WM_NCHITTEST, 0, [&] {
        CPoint screen = onEdge;
        first.ClientToScreen(&screen);
        return MAKELPARAM(screen.x, screen.y);
    }()), static_cast<LRESULT>(HTRIGHT));
    SimulateMouse(&first, WM_LBUTTONDOWN, onEdge);
    // The press on the edge must start tracking before the move means anything.
    ASSERT_TRUE(first.IsTracking());
    SimulateMouse(&first, WM_MOUSEMOVE, onEdge + CPoint(40, 0), MK_LBUTTON);
    SimulateMouse(&first, WM_LBUTTONUP, onEdge + CPoint(40, 0));
    EXPECT_FALSE(first.IsTracking());
    EXPECT_EQ(first.m_szHorz.cx, firstBefore + 40);
    EXPECT_EQ(second.m_szHorz.cx, secondBefore - 40);

    // The bottom edge makes the whole row thicker.
    SimulateMouse(&first, WM_LBUTTONDOWN, CPoint(client.Width() / 2, client.bottom + 2));
    SimulateMouse(&first, WM_MOUSEMOVE, CPoint(client.Width() / 2, client.bottom + 32), MK_LBUTTON);
    SimulateMouse(&first, WM_LBUTTONUP, CPoint(client.Width() / 2, client.bottom + 32));
    EXPECT_EQ(first.m_szHorz.cy, 230);
    EXPECT_EQ(second.m_szHorz.cy, 230);
}

TEST_F(SizingControlBarTest, AnEdgeStopsWhereTheBarsOnEitherSideRunOutOfLength)
{
    MakeFrame(500);
    DockSideBySide(200);
    // The first bar cannot give anything, the second only ten pixels.
    first.m_szMinHorz.cx = first.m_szHorz.cx;
    second.m_szMinHorz.cx = second.m_szHorz.cx - 10;
    const int firstBefore = first.m_szHorz.cx;
    const int secondBefore = second.m_szHorz.cx;

    CRect client;
    first.GetClientRect(&client);
    const CPoint onEdge(client.right + 2, client.Height() / 2);
    const auto drag = [&](int dx) {
        SimulateMouse(&first, WM_LBUTTONDOWN, onEdge);
        ASSERT_TRUE(first.IsTracking());
        SimulateMouse(&first, WM_MOUSEMOVE, onEdge + CPoint(dx, 0), MK_LBUTTON);
        SimulateMouse(&first, WM_LBUTTONUP, onEdge + CPoint(dx, 0));
        PumpMessages();
    };
    // Moving left would shrink the first bar below its minimum, so nothing changes.
    drag(-30);
    EXPECT_EQ(first.m_szHorz.cx, firstBefore);
    EXPECT_EQ(second.m_szHorz.cx, secondBefore);
    // Moving 30 right asks the second bar for 30 but it can give only 10, so the edge stops after
    // 10.
    drag(30);
    EXPECT_EQ(first.m_szHorz.cx, firstBefore + 10);
    EXPECT_EQ(second.m_szHorz.cx, secondBefore - 10);
}

TEST_F(SizingControlBarTest, CloseIsIgnoredButTheCloseButtonHidesTheBar)
{
    MakeFrame(600);
    Dock(first, kFirstBar);
    // The window survives WM_CLOSE and stays visible.
    first.SendMessage(WM_CLOSE);
    ASSERT_TRUE(IsWindow(&first));
    EXPECT_TRUE(first.GetStyle() & WS_VISIBLE);

    // The button sits in the gripper strip at the client's top, 14 pixels left of the client.
    CRect window;
    first.GetWindowRect(&window);
    const CRect button = first.CloseButtonRect();
    CPoint client(0, 0);
    first.ClientToScreen(&client);
    // The button rect is relative to the bar's window, so the window's left is added before
    // comparing with the screen point 14 left of the client area.
    EXPECT_EQ(button.left + window.left, client.x - 14);
    EXPECT_EQ(button.top + window.top, client.y);
    const CPoint onButton = window.TopLeft() + button.CenterPoint();
    ASSERT_EQ(first.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(onButton.x, onButton.y)), static_cast<LRESULT>(HTCLOSE));
    // A non-client button release on HTCLOSE hides the bar.
    first.SendMessage(WM_NCLBUTTONUP, HTCLOSE, MAKELPARAM(onButton.x, onButton.y));
    EXPECT_FALSE(first.GetStyle() & WS_VISIBLE);
}

TEST_F(SizingControlBarTest, ACoolBarHandsItsChildsNotificationsToItsCreator)
{
    class Sink : public DockFrame
    {
    public:
        bool OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
        {
            // Codes other than 77 go to the base handler.
            if (reinterpret_cast<const NMHDR*>(lParam)->code != 77) return DockFrame::OnNotify(0, lParam, result);
            ++received;
            return true;
        }
        int received = 0;
    } sink;
    ASSERT_TRUE(sink.Create(QString(), QString(), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300)));
    // The bar is created in sink and never docked; its child's notification still reaches sink.
    ASSERT_TRUE(first.Create(QStringLiteral("Bar"), &sink, kFirstBar));
    CWnd child;
    ASSERT_TRUE(child.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(), &first, 5));
    NMHDR header {};
    child.SendNotifyToOwner(77, &header);
    EXPECT_EQ(sink.received, 1);
}

TEST_F(SizingControlBarTest, ABarFloatsInItsOwnFrameAndDocksBackWhereItWas)
{
    MakeFrame(600);
    Dock(first, kFirstBar);
    // The float size set here becomes the client size of the floating frame, the bar's parent's
    // parent.
    first.m_szFloat = CSize(150, 90);
    first.m_pDockContext->ToggleDocking();
    ASSERT_TRUE(first.IsFloating());
    CRect floating;
    first.GetParent()->GetParent()->GetClientRect(&floating);
    EXPECT_EQ(floating.Size(), CSize(150, 90));
    EXPECT_EQ(frame.GetDockBar(AFX_IDW_DOCKBAR_TOP)->GetDockedCount(), 0);

    // A second toggle docks the bar back in the top dock bar, again at the full row width of
    // FrameWidth() + 4.
    first.m_pDockContext->ToggleDocking();
    PumpMessages();
    EXPECT_FALSE(first.IsFloating());
    EXPECT_EQ(first.m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(InDockBar(first).Width(), FrameWidth() + 4);
}

} // namespace
