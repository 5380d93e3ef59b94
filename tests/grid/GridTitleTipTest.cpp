/*
 * Checks when a title tip appears and where the presses it takes end up. ShownWidth measures a
 * text the way the tip is expected to size it, so the first test can set a cell edge exactly at
 * that width and one pixel short of it. The second test puts a PressLog window under the tip and
 * checks that presses the tip takes arrive there, with the second left press as a double click.
 * Show takes mouse capture and Hide gives it back; the tests check this alongside visibility.
 */
#include "CClientDC.h"
#include "CTitleTip.h"
#include "GridFixture.h"

namespace {

class TitleTipTest : public PropertyGridTest
{
protected:
    // The width of a text as the tip shows it: a space on either side, in the grid's font.
    int ShownWidth(const QString& text)
    {
        CClientDC dc(grid.get());
        // WM_GETFONT may give no font; the context's own font then measures the text.
        if (const auto* font = reinterpret_cast<const CFont*>(grid->SendMessage(WM_GETFONT))) dc.SelectObject(*font);
        return dc.GetTextExtent(" " + text + " ").cx;
    }
    CTitleTip tip;
};

TEST_F(TitleTipTest, ShownOnlyOverACellTooNarrowForItsText)
{
    tip.Hide();
    // A Hide before SetParentWnd or Show must not create the window.
    EXPECT_FALSE(::IsWindow(&tip)) << "hiding a tip never made does nothing";
    tip.SetParentWnd(grid.get());

    const int width = ShownWidth("some text");
    tip.Show(CRect(10, 40, 10 + width, 70), "some text");
    // A cell exactly as wide as the padded text needs no tip.
    EXPECT_FALSE(tip.IsWindowVisible()) << "the text fits";

    tip.Show(CRect(10, 40, 10 + width - 1, 70), "some text");
    ASSERT_TRUE(tip.IsWindowVisible());
    CRect shown;
    tip.GetWindowRect(&shown);
    CPoint corner(10, 40);
    grid->ClientToScreen(&corner);
    // The tip stands at the cell's top-left corner in screen coordinates, as wide as the padded
    // text and as tall as the cell: 70 - 40 = 30.
    EXPECT_EQ(shown, CRect(corner.x, corner.y, corner.x + width, corner.y + 30));
    EXPECT_EQ(CWnd::GetCapture(), &tip);

    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_NE(CWnd::GetCapture(), &tip);
}

// A window that notes the presses it gets.
class PressLog : public CWnd
{
public:
    // Kept in arrival order, so the test checks both the kind and the sequence of the presses.
    std::vector<UINT> presses;
    void OnLButtonDown(UINT, CPoint) override { presses.push_back(WM_LBUTTONDOWN); }
    void OnLButtonDblClk(UINT, CPoint) override { presses.push_back(WM_LBUTTONDBLCLK); }
    void OnRButtonDown(UINT, CPoint) override { presses.push_back(WM_RBUTTONDOWN); }
};

TEST_F(TitleTipTest, PressesReachTheWindowBeneathAndTwoMakeADoubleClick)
{
    owner.ShowWindow(SW_SHOW);
    PressLog beneath;
    ASSERT_TRUE(beneath.Create(QString(), "beneath", WS_CHILD | WS_VISIBLE, CRect(400, 0, 600, 200), &owner, 5));
    tip.SetParentWnd(&beneath);
    // Fifty characters cannot fit in 30 pixels, so the tip shows.
    tip.Show(CRect(10, 10, 40, 40), QString(50, 'x'));
    ASSERT_TRUE(tip.IsWindowVisible());

    const MSG press { &tip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), {} };
    MSG first = press;
    // True means the tip took the press. The first press also hides the tip, yet the second press
    // is still taken and arrives as the double click.
    EXPECT_TRUE(tip.PreTranslateMessage(&first));
    EXPECT_FALSE(tip.IsWindowVisible());
    MSG second = press;
    EXPECT_TRUE(tip.PreTranslateMessage(&second));
    MSG right { &tip, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5), {} };
    EXPECT_TRUE(tip.PreTranslateMessage(&right));
    // Queued messages are delivered before the log is checked.
    PumpMessages();
    EXPECT_EQ(beneath.presses, (std::vector<UINT> { WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN }));
}

} // namespace
