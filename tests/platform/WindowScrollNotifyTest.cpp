/*
 * Checks scroll bars and notifications. It covers creation order and client size with borders and
 * bars, how SetScrollInfo clamps values and shows or hides a bar, a wheel passing on to the
 * parent, the scroll codes sent while a thumb is dragged, and WM_NOTIFY going to the owner or
 * reflected back to the child. ScrollingWnd logs its create, size, vertical scroll and wheel calls
 * as text that the tests compare.
 */
#include "CWnd.h"
#include "QtPrinting.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

namespace {

class ScrollingWnd : public CWnd
{
public:
    QStringList log;
    int OnCreate(LPCREATESTRUCT cs) override
    {
        log << "Create";
        return CWnd::OnCreate(cs);
    }
    void OnSize(UINT, int cx, int cy) override { log << QString("Size %1 %2").arg(cx).arg(cy); }
    void OnVScroll(UINT code, UINT pos, CScrollBar*) override { log << QString("V %1 %2").arg(code).arg(pos); }
    bool OnMouseWheel(UINT, short delta, CPoint) override
    {
        log << QString("Wheel %1").arg(delta);
        return true;
    }
};

TEST(WindowScrollBars, CreateSendsCreateThenSizeWithTheBarsOutsideTheClientArea)
{
    ScrollingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(WS_EX_CLIENTEDGE, QString(), QString(), WS_VSCROLL | WS_BORDER, CRect(0, 0, 200, 100), nullptr, 0));
    // 1 pixel of border and 2 of edge on each side, 17 for the vertical bar.
    EXPECT_EQ(wnd.log, (QStringList { "Create", "Size 177 94" }));
    // The width is 200, less 6 for border and edge and 17 for the bar, which is 177. The height is
    // 100 less 6, which is 94.
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 177, 94));
}

TEST(WindowScrollBars, SetScrollInfoKeepsWin32RangeAndPageRules)
{
    struct Case
    {
        const char* name;
        SCROLLINFO in;
        int min, max;
        UINT page;
        int pos;
        bool shown;
    };
    // Builds a SCROLLINFO with every field set, so no case leaves a field unset.
    auto info = [](UINT mask, int mn, int mx, UINT page, int pos) {
        SCROLLINFO si;
        si.fMask = mask;
        si.nMin = mn;
        si.nMax = mx;
        si.nPage = page;
        si.nPos = pos;
        return si;
    };
    // Worked cases: with 0 to 99 and a page of 10, the last position is 99 - 9 = 90. A range of 0
    // to 9 holds 10 positions, so a page of 50 shrinks to 10, leaves no room to scroll, puts the
    // position at 0 and hides the bar. A reversed range becomes 0 to 0.
    const Case cases[] = {
        { "position within range", info(SIF_ALL, 0, 99, 10, 40), 0, 99, 10, 40, true },
        { "position clamped to max - (page - 1)", info(SIF_ALL, 0, 99, 10, 95), 0, 99, 10, 90, true },
        { "position clamped to min", info(SIF_ALL, 5, 99, 10, -3), 5, 99, 10, 5, true },
        { "page larger than range shrinks to it and hides", info(SIF_ALL, 0, 9, 50, 3), 0, 9, 10, 0, false },
        { "no page: position up to max", info(SIF_ALL, 0, 20, 0, 20), 0, 20, 0, 20, true },
        { "empty range hides", info(SIF_ALL, 0, 0, 0, 0), 0, 0, 0, 0, false },
        { "inverted range collapses", info(SIF_ALL, 10, 5, 0, 7), 0, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(wnd.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
        SCROLLINFO in = c.in;
        // SetScrollInfo returns the position after clamping.
        const int returned = wnd.SetScrollInfo(SB_VERT, &in);
        SCROLLINFO out;
        ASSERT_TRUE(wnd.GetScrollInfo(SB_VERT, &out));
        EXPECT_EQ(returned, c.pos) << c.name;
        EXPECT_EQ(out.nMin, c.min) << c.name;
        EXPECT_EQ(out.nMax, c.max) << c.name;
        EXPECT_EQ(out.nPage, c.page) << c.name;
        EXPECT_EQ(out.nPos, c.pos) << c.name;
        CRect client;
        wnd.GetClientRect(&client);
        // A shown vertical bar takes 17 of the 100 pixels of width.
        EXPECT_EQ(client.Width(), c.shown ? 83 : 100) << c.name;
    }
}

TEST(WindowScrollBars, DisableNoScrollKeepsAShownBarAndPageOnlyDoesNotShowIt)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 199;
    si.nPage = 100;
    wnd.SetScrollInfo(SB_VERT, &si);
    // The limit is the last position a page can start at: 199 - (100 - 1) = 100.
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 100);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 83);

    // SIF_DISABLENOSCROLL keeps the shown bar although the range is now empty, so the width stays
    // 83.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    si.nMax = 0;
    si.nPage = 0;
    wnd.SetScrollInfo(SB_VERT, &si);
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 83);

    // With a range of 0 to 0 there is nowhere to go, so the position stays at 0.
    EXPECT_EQ(wnd.SetScrollPos(SB_VERT, 50), 0);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);

    CWnd fresh;
    ASSERT_TRUE(fresh.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
    SCROLLINFO none;
    // A window that never had a bar gives no scroll information.
    EXPECT_FALSE(fresh.GetScrollInfo(SB_HORZ, &none));
    si.fMask = SIF_PAGE;
    si.nPage = 5;
    // A page alone, without a range, does not show the bar, so the height stays 100.
    fresh.SetScrollInfo(SB_HORZ, &si);
    fresh.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 100);
}

TEST(WindowScrollBars, ShowingABarSendsSizeAndAnUnhandledWheelGoesToTheParent)
{
    ScrollingWnd parent;
    ASSERT_TRUE(parent.Create(QString(), QString(), 0, CRect(0, 0, 300, 300), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 1));
    parent.log.clear();
    parent.ShowScrollBar(SB_VERT);
    // Showing the bar shrinks the client area, and OnSize reports it: 300 - 17 = 283 wide.
    EXPECT_EQ(parent.log, QStringList { "Size 283 300" });
    parent.log.clear();
    // The child has no wheel handler of its own, and the wheel reaches the parent's.
    SimulateWheel(&child, CPoint(5, 5), 120);
    EXPECT_EQ(parent.log, QStringList { "Wheel 120" });
}

// A window that follows its thumb as it is dragged, as the canvas does.
class ThumbFollowingWnd : public ScrollingWnd
{
public:
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override
    {
        ScrollingWnd::OnVScroll(code, pos, bar);
        // Moving the position on each SB_THUMBTRACK is what makes GetScrollPos follow the thumb
        // during the drag.
        if (code == SB_THUMBTRACK) SetScrollPos(SB_VERT, static_cast<int>(pos));
    }
};

TEST(WindowScrollBars, DraggingTheThumbReportsEachPlaceItReachesThenWhereItWasLeft)
{
    ThumbFollowingWnd wnd;
    ASSERT_TRUE(wnd.Create(QString(), QString(), WS_VSCROLL, CRect(0, 0, 200, 300), nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 999;
    info.nPage = 100;
    wnd.SetScrollInfo(SB_VERT, &info);
    QScrollBar* bar = nullptr;
    // Finds the toolkit's visible vertical scroll bar in the window, so the drag can be sent to it
    // directly.
    for (QScrollBar* candidate : wnd.ClientWidget()->window()->findChildren<QScrollBar*>())
        if (candidate->orientation() == Qt::Vertical && candidate->isVisible()) bar = candidate;
    ASSERT_NE(bar, nullptr);
    // The thumb's rectangle comes from the bar's style, so the press lands on the thumb whatever
    // sizes the style uses.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = option.sliderValue = bar->value();
    const QPoint thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    const auto mouse = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    wnd.log.clear();
    mouse(QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    mouse(QEvent::MouseMove, thumb + QPoint(0, 40), Qt::LeftButton);
    mouse(QEvent::MouseMove, thumb + QPoint(0, 80), Qt::LeftButton);
    const int during = wnd.GetScrollPos(SB_VERT);
    mouse(QEvent::MouseButtonRelease, thumb + QPoint(0, 80), Qt::NoButton);
    // SB_THUMBTRACK at each move, then SB_THUMBPOSITION and SB_ENDSCROLL where it was left.
    ASSERT_GT(during, 0);
    // The codes are the Win32 values: 5 is SB_THUMBTRACK, 4 is SB_THUMBPOSITION and 8 is
    // SB_ENDSCROLL. The first track, 40 pixels down, stops short of the position reached at 80,
    // and the last three entries all carry that position.
    ASSERT_EQ(wnd.log.size(), 4);
    EXPECT_TRUE(wnd.log[0].startsWith("V 5 "));
    EXPECT_LT(wnd.log[0].section(' ', 2).toInt(), during);
    EXPECT_EQ(wnd.log.mid(1),
        (QStringList { QString("V 5 %1").arg(during), QString("V 4 %1").arg(during), QString("V 8 %1").arg(during) }));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), during);
}

// An owner that keeps what reaches it as WM_NOTIFY.
class OwnerWnd : public CWnd
{
public:
    struct Seen
    {
        HWND from;
        UINT_PTR id;
        UINT code;
        int payload;
    };
    std::vector<Seen> seen;
    bool OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The payload is the int right after the header, which matches the Block layout the test
        // sends. The 42 set below is what SendNotifyToOwner returns.
        const int payload = reinterpret_cast<const int*>(header + 1)[0];
        seen.push_back({ header->hwndFrom, header->idFrom, header->code, payload });
        *result = 42;
        return true;
    }
};

struct ReflectingChild : CWnd
{
    UINT reflected = 0;
    bool OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override
    {
        if (message != WM_NOTIFY) return false;
        // Keeps the code of a notification that came back to this child and answers it with 7.
        reflected = reinterpret_cast<const NMHDR*>(lParam)->code;
        *result = 7;
        return true;
    }
};

TEST(WindowNotify, NotificationReachesTheOwnerWithItsHeaderAndPayload)
{
    OwnerWnd parent;
    OwnerWnd owner;
    ASSERT_TRUE(parent.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(owner.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
    CWnd grid;
    ASSERT_TRUE(grid.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 50, 50), &parent, 1101));

    struct Block
    {
        NMHDR hdr;
        int row;
    } block { {}, 5 };
    // The header starts zeroed, yet the parent sees the sender and its ID 1101 filled in. With no
    // owner set, the parent receives the notification.
    EXPECT_EQ(grid.SendNotifyToOwner(static_cast<UINT>(-176), &block.hdr), 42);
    ASSERT_EQ(parent.seen.size(), 1u);
    EXPECT_EQ(parent.seen[0].from, &grid);
    EXPECT_EQ(parent.seen[0].id, 1101u);
    EXPECT_EQ(parent.seen[0].code, static_cast<UINT>(-176));
    EXPECT_EQ(parent.seen[0].payload, 5);

    // Once an owner is set, the notification goes only to it, and the parent's count stays at 1.
    grid.SetOwner(&owner);
    grid.SendNotifyToOwner(1, &block.hdr);
    EXPECT_EQ(parent.seen.size(), 1u);
    EXPECT_EQ(owner.seen.size(), 1u);
}

TEST(WindowNotify, UnhandledNotificationIsReflectedToTheChildThatSentIt)
{
    CWnd parent;
    ASSERT_TRUE(parent.Create(QString(), QString(), 0, CRect(0, 0, 100, 100), nullptr, 0));
    ReflectingChild tree;
    ASSERT_TRUE(tree.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 50, 50), &parent, 3));
    NMHDR hdr;
    // The parent is a plain CWnd, so the notification comes back to the child, and the child's 7
    // is the result.
    EXPECT_EQ(tree.SendNotifyToOwner(0x1234, &hdr), 7);
    EXPECT_EQ(tree.reflected, 0x1234u);
}

} // namespace
