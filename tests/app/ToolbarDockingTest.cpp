#include "EditorApp.h"

#include "CDockBar.h"
#include "SyntheticInput.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A point of the bar where a press grabs the bar, not a button: its first separator.
CPoint GrabPoint(CToolBar& bar)
{
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetItemID(i) != 0) continue;
        CRect separator;
        bar.GetItemRect(i, &separator);
        return separator.CenterPoint();
    }
    return CPoint(2, 2);
}

} // namespace

// Both toolbars may be dragged to another side of the frame, floated and docked again.
TEST(ToolbarDocking, EachToolbarDocksOnAnotherSideAndFloatsAndComesBack)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame& frame = *editor.Frame();
    PumpMessages();
    for (CToolBar* bar : { &frame.StandardToolBar(), &frame.ObjectToolBar() }) {
        ASSERT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_TOP));
        const CPoint grab = GrabPoint(*bar);
        CRect client;
        frame.GetClientRect(&client);
        CPoint leftEdge(0, client.Height() / 2);
        frame.ClientToScreen(&leftEdge);
        bar->ScreenToClient(&leftEdge);
        QTimer::singleShot(0, [&] {
            SimulateMouse(bar, WM_MOUSEMOVE, grab + CPoint(10, 10), MK_LBUTTON);
            SimulateMouse(bar, WM_MOUSEMOVE, leftEdge, MK_LBUTTON);
            SimulateMouse(bar, WM_LBUTTONUP, leftEdge);
        });
        SimulateMouse(bar, WM_LBUTTONDOWN, grab);
        PumpMessages();
        EXPECT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
        CRect barRect;
        CRect canvas;
        bar->GetWindowRect(&barRect);
        editor.Canvas()->GetWindowRect(&canvas);
        EXPECT_GT(barRect.Height(), barRect.Width()) << "standing up on the left side";
        EXPECT_GE(canvas.left, barRect.right) << "the panes make room";

        // A double click floats it in a window of its own; another docks it where it was.
        SimulateMouse(bar, WM_LBUTTONDBLCLK, GrabPoint(*bar));
        PumpMessages();
        EXPECT_TRUE(bar->IsFloating());
        SimulateMouse(bar, WM_LBUTTONDBLCLK, GrabPoint(*bar));
        PumpMessages();
        EXPECT_FALSE(bar->IsFloating());
        EXPECT_EQ(bar->m_pDockBar, frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT));
    }
}
