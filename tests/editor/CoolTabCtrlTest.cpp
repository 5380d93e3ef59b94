/*
 * Checks a CCoolTabCtrl hosted in a NotifySink parent: Make creates the parent, the control and
 * its child page windows and adds each as a page, and the tests then call UpdateLayout before
 * reading tab rects, the active page or page visibility. Clicks go through SimulateMouse, the
 * slide animation is stepped by sending WM_TIMER directly, FitTitle is checked on a memory DC, and
 * forwarded notifications are read from the parent's list of codes.
 */
#include "CCoolTabCtrl.h"
#include "CDC.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Collects the notifications that reach it.
class NotifySink : public CWnd
{
public:
    // The lParam is read as an NMHDR and only its code is kept; returning true marks every
    // notification as handled.
    bool OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
    {
        codes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
        return true;
    }
    // Codes are kept in arrival order, so a test can compare the whole list.
    std::vector<UINT> codes;
};

class CoolTabCtrlTest : public ::testing::Test
{
protected:
    // A control whose top tab strip is exactly 400 pixels wide (2 in at the left, 6 at the right).
    void Make(DWORD style, int pages)
    {
        ASSERT_TRUE(parent.Create(QString(), QString(), WS_OVERLAPPED, CRect(0, 0, 500, 300), nullptr, 0));
        // 408 pixels wide, so with 2 taken at the left and 6 at the right the strip is 400; four
        // equal tabs then get 100 each.
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 408, 200), &parent, 300));
        for (int i = 0; i < pages; ++i) {
            auto page = std::make_unique<CWnd>();
            // Pages get ids 400, 401, …; they are created visible, but the next test shows AddPage
            // hides them.
            ASSERT_TRUE(page->Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &tabs, 400 + static_cast<UINT>(i)));
            tabs.AddPage(page.get(), QStringLiteral("Page %1").arg(i));
            pageWindows.push_back(std::move(page));
        }
    }

    // Gives the page window's rect in the control's client coordinates, so it can be compared with
    // GetPageRect and the layout's numbers.
    CRect PageWindowRect(int index) const
    {
        CRect rect;
        pageWindows[static_cast<size_t>(index)]->GetWindowRect(&rect);
        tabs.ScreenToClient(&rect);
        return rect;
    }

    NotifySink parent;
    CCoolTabCtrl tabs;
    // Declared after tabs and parent, so the page windows are destroyed before the control and its
    // parent.
    std::vector<std::unique_ptr<CWnd>> pageWindows;
};

TEST_F(CoolTabCtrlTest, EqualTabsShareTheStripOneHundredPixelsApart)
{
    Make(TCS_UP | TCS_MONOSPACE, 4);
    tabs.UpdateLayout();
    for (int i = 0; i < 4; ++i) {
        const CRect tab = tabs.GetPageItem(i)->m_rect;
        // Tab 3, for example, starts at 2 + 300 = 302; a width of 99 leaves a one-pixel gap before
        // the next tab.
        EXPECT_EQ(tab.left, 2 + 100 * i) << i;
        EXPECT_EQ(tab.Width(), 99) << i;
        EXPECT_EQ(tab.top, 0);
        EXPECT_EQ(tab.bottom, 23);
    }
    // Index 4 is one past the last of four pages.
    EXPECT_EQ(tabs.GetPageItem(4), nullptr);
}

TEST_F(CoolTabCtrlTest, AddedPagesStayHiddenUntilTheLayoutShowsTheFirst)
{
    Make(TCS_DOWN, 3);
    for (const auto& page : pageWindows) EXPECT_FALSE(page->GetStyle() & WS_VISIBLE);
    // -1 means no page is active; layout has not run yet.
    EXPECT_EQ(tabs.GetActivePage(), -1);

    tabs.UpdateLayout();
    EXPECT_EQ(tabs.GetActivePage(), 0);
    EXPECT_TRUE(pageWindows[0]->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(pageWindows[1]->GetStyle() & WS_VISIBLE);
    // Bottom tabs leave 2 pixels above the page area and 23 below it; the window sits 2 in.
    CRect area;
    tabs.GetPageRect(&area);
    EXPECT_EQ(area, CRect(2, 2, 406, 177));
    // The window sits 2 pixels inside the page area on every side: 2 + 2 = 4, 406 − 2 = 404, 177 −
    // 2 = 175.
    EXPECT_EQ(PageWindowRect(0), CRect(4, 4, 404, 175));
}

TEST_F(CoolTabCtrlTest, AClickOnATabShowsItsPageAndHidesTheOther)
{
    Make(TCS_UP, 3);
    tabs.UpdateLayout();
    const CRect second = tabs.GetPageItem(1)->m_rect;
    // Both press and release land on the centre of tab 1; the test then checks that the page
    // changes.
    SimulateMouse(&tabs, WM_LBUTTONDOWN, second.CenterPoint());
    SimulateMouse(&tabs, WM_LBUTTONUP, second.CenterPoint());
    EXPECT_EQ(tabs.GetActivePage(), 1);
    EXPECT_FALSE(pageWindows[0]->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(pageWindows[1]->GetStyle() & WS_VISIBLE);

    // A click beside the tabs changes nothing.
    SimulateMouse(&tabs, WM_LBUTTONDOWN, CPoint(300, 100));
    SimulateMouse(&tabs, WM_LBUTTONUP, CPoint(300, 100));
    EXPECT_EQ(tabs.GetActivePage(), 1);
}

TEST_F(CoolTabCtrlTest, AControlWithoutPagesIgnoresClicks)
{
    // With no pages there is no tab to hit, so the active page stays -1.
    Make(TCS_UP, 0);
    tabs.UpdateLayout();
    SimulateMouse(&tabs, WM_LBUTTONDOWN, CPoint(10, 10));
    SimulateMouse(&tabs, WM_LBUTTONUP, CPoint(10, 10));
    EXPECT_EQ(tabs.GetActivePage(), -1);
}

TEST_F(CoolTabCtrlTest, APageSlidesInFromTheLeftAndSettlesAfterTenSteps)
{
    Make(TCS_UP | TCS_ANIMATE, 2);
    tabs.UpdateLayout();
    // Width 400, so step is 40. The first tick shows the page with its right edge at 10. Ticks two
    // to ten put it at 400 − 40 × counter, which is 40 through 360. The eleventh tick lands on the
    // final rect.
    const CRect final(4, 25, 404, 196);
    const int step = final.Width() / 10;
    // Sending the timer message directly makes each step happen exactly when the test asks for it.
    auto tick = [this] { tabs.SendMessage(WM_TIMER, 100); };

    tick();
    EXPECT_TRUE(pageWindows[0]->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(PageWindowRect(0).right, 10);
    for (int counter = 9; counter >= 1; --counter) {
        tick();
        EXPECT_EQ(PageWindowRect(0).right, final.Width() - counter * step) << counter;
    }
    tick();
    EXPECT_EQ(PageWindowRect(0), final);

    // Activating the active page again starts nothing.
    tabs.SetActivePage(0);
    // Gives any timer the chance to fire; the rect staying put shows no slide was started.
    PumpMessagesFor(60);
    EXPECT_EQ(PageWindowRect(0), final);
}

TEST_F(CoolTabCtrlTest, LongTitlesAreCutAndEndInDots)
{
    Make(TCS_UP, 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const QString fits = QStringLiteral("Short");
    // A title exactly as wide as the width allowed comes back unchanged.
    EXPECT_EQ(CCoolTabCtrl::FitTitle(dc, fits, dc.GetTextExtent(fits).cx), fits);
    const QString title = QStringLiteral("A title far too long for its tab");
    const QString fitted = CCoolTabCtrl::FitTitle(dc, title, dc.GetTextExtent(title).cx / 2);
    EXPECT_TRUE(fitted.endsWith(QStringLiteral("..."))) << fitted.toStdString();
    EXPECT_LT(fitted.size(), title.size());
    // Whatever precedes the three dots is a prefix of the original title.
    EXPECT_TRUE(title.startsWith(fitted.chopped(3)));
}

TEST_F(CoolTabCtrlTest, NotificationsOfAPageGoOnToTheParent)
{
    Make(TCS_UP, 1);
    NMHDR header {};
    // The page's owner is the control, so its notification goes first to the control, which must
    // pass it on to the parent sink.
    pageWindows[0]->SetOwner(&tabs);
    pageWindows[0]->SendNotifyToOwner(1234, &header);
    EXPECT_EQ(parent.codes, std::vector<UINT> { 1234 });
}

} // namespace
