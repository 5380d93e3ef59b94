/*
 * Checks that a scroll view sizes its bars to the whole, pages by the window's size and moves for
 * scroll codes.
 */
#include "CScrollView.h"

#include <gtest/gtest.h>

namespace {

class WideView : public CScrollView
{
public:
    void OnDraw(CDC*) override { }
};

TEST(ScrollView, BarsShowTheWholeWithAPageOfTheWindowAndScrollByCodes)
{
    WideView view;
    ASSERT_TRUE(view.Create(QString(), QString(), 0, CRect(0, 0, 400, 300), nullptr, 0));
    // A 6000 by 200 whole in a 400 by 300 window needs only the horizontal bar. Its 17 pixels
    // leave 283 of height, and the range runs 0 to 5999.
    view.SetScrollSizes(MM_TEXT, CSize(6000, 200), CSize(400, 400), CSize(1, 1));
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 400, 283)) << "only the horizontal bar is needed";
    SCROLLINFO info;
    ASSERT_TRUE(view.GetScrollInfo(SB_HORZ, &info));
    EXPECT_EQ(info.nMax, 5999);
    EXPECT_EQ(info.nPage, 400u);

    // A page of 400 and a line of 1 give 401. SB_BOTTOM stops at 6000 minus 400.
    view.SendMessage(WM_HSCROLL, SB_PAGEDOWN);
    view.SendMessage(WM_HSCROLL, SB_LINEDOWN);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(401, 0));
    view.SendMessage(WM_HSCROLL, SB_BOTTOM);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(5600, 0)) << "the last page ends at the whole's end";

    // A window as wide as the whole needs no bar and shows it from the start.
    view.MoveWindow(0, 0, 6000, 300);
    view.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 300);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
}

} // namespace
