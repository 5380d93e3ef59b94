/*
 * Checks how windows receive messages. It covers synthetic mouse and key input turned into handler
 * calls with their flags, SendMessage against PostMessage, posted messages to destroyed windows,
 * windows that destroy and delete themselves inside their own handlers, timers, focus, capture,
 * key state, and children ending with their parent. RecordingWnd writes each handler call as text,
 * and each check compares what Take returns, which also empties the log. The fixture makes a
 * top-level window and, inside it, a child with ID 7.
 */
#include "CEdit.h"
#include "CWnd.h"
#include "QtPrinting.h"
#include "SyntheticInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>

namespace {

// A window that writes down each handler call with its arguments.
class RecordingWnd : public CWnd
{
public:
    QStringList log;

    void OnLButtonDown(UINT flags, CPoint p) override { Add("LDown", flags, p); }
    void OnLButtonUp(UINT flags, CPoint p) override { Add("LUp", flags, p); }
    void OnLButtonDblClk(UINT flags, CPoint p) override { Add("LDbl", flags, p); }
    void OnRButtonDown(UINT flags, CPoint p) override { Add("RDown", flags, p); }
    void OnRButtonUp(UINT flags, CPoint p) override { Add("RUp", flags, p); }
    void OnMouseMove(UINT flags, CPoint p) override { Add("Move", flags, p); }
    bool OnMouseWheel(UINT flags, short delta, CPoint) override
    {
        log << QString("Wheel %1 %2").arg(flags).arg(delta);
        return true;
    }
    void OnKeyDown(UINT c, UINT n, UINT f) override { AddKey("KeyDown", c, n, f); }
    void OnKeyUp(UINT c, UINT n, UINT f) override { AddKey("KeyUp", c, n, f); }
    void OnChar(UINT c, UINT n, UINT f) override { AddKey("Char", c, n, f); }
    void OnSysKeyDown(UINT c, UINT n, UINT f) override { AddKey("SysKeyDown", c, n, f); }
    void OnSysKeyUp(UINT c, UINT n, UINT f) override { AddKey("SysKeyUp", c, n, f); }
    void OnSysChar(UINT c, UINT n, UINT f) override { AddKey("SysChar", c, n, f); }
    void OnSetFocus(CWnd* old) override { log << QString("SetFocus %1").arg(old ? old->GetDlgCtrlID() : 0); }
    void OnKillFocus(CWnd* next) override { log << QString("KillFocus %1").arg(next ? next->GetDlgCtrlID() : 0); }
    void OnCaptureChanged(CWnd* to) override { log << QString("CaptureChanged %1").arg(to ? to->GetDlgCtrlID() : 0); }
    void OnTimer(UINT_PTR id) override { log << QString("Timer %1").arg(id); }
    void OnSize(UINT, int cx, int cy) override { log << QString("Size %1 %2").arg(cx).arg(cy); }
    void OnDestroy() override { log << "Destroy"; }

    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

private:
    // Each mouse entry reads "name flags x,y", for example "LDown 5 10,20" for MK_LBUTTON |
    // MK_SHIFT at (10,20).
    void Add(const char* what, UINT flags, CPoint p) { log << QString("%1 %2 %3,%4").arg(what).arg(flags).arg(p.x).arg(p.y); }
    void AddKey(const char* what, UINT c, UINT n, UINT f)
    {
        // Key flags are written in hex, so the previous-state and transition bits of a key-up show
        // as "c000".
        log << QString("%1 %2 %3 %4").arg(what).arg(c).arg(n).arg(f, 0, 16);
    }
};

class WindowMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.Create(QString(), "top", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(wnd.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &top, 7));
        // Drops what creation itself logged, such as its Size entry.
        wnd.Take();
    }

    CWnd top;
    RecordingWnd wnd;
};

TEST_F(WindowMessagesTest, MouseEventsArriveAsMessagesWithButtonAndKeyFlags)
{
    // The flags describe the buttons and modifiers held once the event has happened. A press and
    // the moves after it carry MK_LBUTTON or MK_RBUTTON, each release reports 0, and Shift and
    // Control become MK_SHIFT and MK_CONTROL.
    SimulateMouse(&wnd, WM_MOUSEMOVE, CPoint(5, 6));
    SimulateMouse(&wnd, WM_LBUTTONDOWN, CPoint(10, 20), kModShift);
    SimulateMouse(&wnd, WM_MOUSEMOVE, CPoint(12, 22), kModShift | kModControl);
    SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(12, 22));
    SimulateMouse(&wnd, WM_LBUTTONDBLCLK, CPoint(12, 22));
    SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(12, 22));
    SimulateMouse(&wnd, WM_RBUTTONDOWN, CPoint(1, 2), kModControl);
    SimulateMouse(&wnd, WM_RBUTTONUP, CPoint(1, 2));
    // -240 is two wheel notches of 120, turned toward the user.
    SimulateWheel(&wnd, CPoint(3, 3), -240, kModControl);

    const QStringList expected {
        "Move 0 5,6",
        QString("LDown %1 10,20").arg(MK_LBUTTON | MK_SHIFT),
        QString("Move %1 12,22").arg(MK_LBUTTON | MK_SHIFT | MK_CONTROL),
        "LUp 0 12,22",
        QString("LDbl %1 12,22").arg(MK_LBUTTON),
        "LUp 0 12,22",
        QString("RDown %1 1,2").arg(MK_RBUTTON | MK_CONTROL),
        "RUp 0 1,2",
        QString("Wheel %1 -240").arg(MK_CONTROL),
    };
    EXPECT_EQ(wnd.Take(), expected);
}

TEST_F(WindowMessagesTest, KeysGoToTheFocusWindowAsKeyDownCharKeyUp)
{
    wnd.SetFocus();
    wnd.Take();
    struct Case
    {
        UINT vk;
        UINT modifiers;
        QStringList expected;
    };
    // Without Shift, 'A' gives the character 97, and with Shift it gives 65. Ctrl+Z gives 26,
    // which is 'Z' minus 64. Arrow, function and Ctrl+numpad keys give no character. With Alt the
    // messages become the Sys ones and carry 0x2000 in their flags.
    const Case cases[] = {
        { 'A', 0, { "KeyDown 65 1 0", "Char 97 1 0", "KeyUp 65 1 c000" } },
        { 'A', kModShift, { "KeyDown 65 1 0", "Char 65 1 0", "KeyUp 65 1 c000" } },
        { 'Z', kModControl, { "KeyDown 90 1 0", "Char 26 1 0", "KeyUp 90 1 c000" } },
        { VK_RETURN, 0, { "KeyDown 13 1 0", "Char 13 1 0", "KeyUp 13 1 c000" } },
        { VK_TAB, 0, { "KeyDown 9 1 0", "Char 9 1 0", "KeyUp 9 1 c000" } },
        { VK_ESCAPE, 0, { "KeyDown 27 1 0", "Char 27 1 0", "KeyUp 27 1 c000" } },
        { VK_DOWN, 0, { "KeyDown 40 1 0", "KeyUp 40 1 c000" } },
        { VK_F2, 0, { "KeyDown 113 1 0", "KeyUp 113 1 c000" } },
        { VK_ADD, kModControl, { "KeyDown 107 1 0", "KeyUp 107 1 c000" } },
        { VK_BACK, kModAlt, { "SysKeyDown 8 1 2000", "SysChar 8 1 2000", "SysKeyUp 8 1 e000" } },
    };
    for (const Case& c : cases) {
        SimulateKey(c.vk, c.modifiers);
        EXPECT_EQ(wnd.Take(), c.expected) << "key " << c.vk << " modifiers " << c.modifiers;
    }
}

TEST_F(WindowMessagesTest, SendMessageRunsNowAndPostMessageRunsLater)
{
    // MAKELPARAM(-3, 4) must come back as x = -3, so the low word is read as signed.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 4));
    EXPECT_EQ(wnd.Take(), QStringList { "LDown 1 -3,4" });

    EXPECT_TRUE(wnd.PostMessage(WM_KEYDOWN, VK_UP, 1));
    EXPECT_TRUE(wnd.log.isEmpty());
    PumpMessages();
    EXPECT_EQ(wnd.Take(), QStringList { "KeyDown 38 1 0" });
}

TEST_F(WindowMessagesTest, PostedMessageToADestroyedWindowIsDropped)
{
    // A posted key and a posted timer, both queued before DestroyWindow, are dropped, and posting
    // afterwards fails.
    wnd.PostMessage(WM_KEYDOWN, VK_UP, 1);
    ::PostMessage(&wnd, WM_TIMER, 5, 0);
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.Take(), QStringList { "Destroy" });
    EXPECT_FALSE(wnd.PostMessage(WM_KEYDOWN, VK_UP, 1));
    PumpMessages();
    EXPECT_TRUE(wnd.log.isEmpty());

    // Nor does it reach a new window of the same object.
    RecordingWnd other;
    ASSERT_TRUE(other.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 10, 10), &top, 8));
    other.PostMessage(WM_TIMER, 9, 0);
    other.DestroyWindow();
    // This window has the same object, parent and ID as the one the timer was posted to.
    ASSERT_TRUE(other.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 10, 10), &top, 8));
    other.Take();
    PumpMessages();
    EXPECT_TRUE(other.log.isEmpty());
}

// A window that ends itself while handling a key, the way an in-place editor closes on Enter
// and deletes itself once its window is gone.
class SelfClosingWnd : public CWnd
{
public:
    // Counts deletions across instances, since the object itself is gone by the time the test
    // checks.
    static inline int deleted = 0;
    void OnChar(UINT c, UINT, UINT) override
    {
        // WM_CLOSE destroys the window while this OnChar is still running, and PostNcDestroy then
        // deletes the object, so nothing after this call may touch members.
        if (c == VK_RETURN) SendMessage(WM_CLOSE);
    }
    void PostNcDestroy() override
    {
        ++deleted;
        delete this;
    }
};

TEST_F(WindowMessagesTest, WindowMayDestroyAndDeleteItselfInsideItsOwnHandler)
{
    auto* editor = new SelfClosingWnd;
    ASSERT_TRUE(editor->Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &top, 9));
    editor->SetFocus();
    // The 'x' posted before the Enter may still be queued for the deleted editor. The final
    // PumpMessages must get through whatever remains without reaching the freed object.
    editor->PostMessage(WM_CHAR, 'x', 1);
    SimulateKey(VK_RETURN);
    EXPECT_EQ(SelfClosingWnd::deleted, 1);
    // With the editor gone, the focus lands on its parent.
    EXPECT_EQ(CWnd::GetFocus(), &top);
    PumpMessages();
}

TEST_F(WindowMessagesTest, TimersTickByIdUntilKilled)
{
    // SetTimer returns the ID it was given.
    EXPECT_EQ(wnd.SetTimer(513, 5), 513u);
    EXPECT_EQ(wnd.SetTimer(1001, 5), 1001u);
    PumpMessagesFor(40);
    const QStringList ticks = wnd.Take();
    // Uses contains rather than counts, because how many ticks fall inside the pumping time
    // depends on the clock.
    EXPECT_TRUE(ticks.contains("Timer 513"));
    EXPECT_TRUE(ticks.contains("Timer 1001"));

    EXPECT_TRUE(wnd.KillTimer(513));
    // A second kill of the same ID finds no timer and returns false.
    EXPECT_FALSE(wnd.KillTimer(513));
    PumpMessagesFor(40);
    const QStringList after = wnd.Take();
    EXPECT_FALSE(after.contains("Timer 513"));
    EXPECT_TRUE(after.contains("Timer 1001"));

    wnd.DestroyWindow();
    // A destroyed window cannot set a timer, and SetTimer returns 0.
    EXPECT_EQ(wnd.SetTimer(1, 5), 0u);
}

TEST_F(WindowMessagesTest, FocusMovesWithKillThenSetFocus)
{
    RecordingWnd second;
    ASSERT_TRUE(second.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 10, 10), &top, 8));
    second.Take();
    wnd.SetFocus();
    // Each entry names the other window's ID, or 0 for none. Nothing had the focus at first. When
    // second takes it, wnd's KillFocus names 8 and second's SetFocus names 7, and SetFocus returns
    // the window that had the focus.
    EXPECT_EQ(wnd.Take(), QStringList { "SetFocus 0" });
    EXPECT_EQ(second.SetFocus(), &wnd);
    EXPECT_EQ(wnd.Take(), QStringList { "KillFocus 8" });
    EXPECT_EQ(second.Take(), QStringList { "SetFocus 7" });
    EXPECT_EQ(CWnd::GetFocus(), &second);

    // Setting it again tells nobody; destroying the focus window ends its focus first.
    second.SetFocus();
    EXPECT_TRUE(second.Take().isEmpty());
    second.DestroyWindow();
    // KillFocus comes before Destroy, and it names no window taking the focus.
    EXPECT_EQ(second.Take(), (QStringList { "KillFocus 0", "Destroy" }));
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

// A child that ends as an in-place editor does: Enter hands the focus to its parent, and losing
// it closes the window while its own key is still being handled.
class HandingBackWnd : public CWnd
{
public:
    void OnChar(UINT c, UINT, UINT) override
    {
        // Handing the focus to the parent makes this window lose it. Its OnKillFocus then destroys
        // it and its PostNcDestroy deletes it, all inside this OnChar.
        if (c == VK_RETURN) GetParent()->SetFocus();
    }
    void OnKillFocus(CWnd*) override { DestroyWindow(); }
    void PostNcDestroy() override { delete this; }
};

TEST_F(WindowMessagesTest, FocusNeverPassesToASiblingPaneWhenItsWindowGoes)
{
    top.ShowWindow(SW_SHOW);
    PumpMessages();
    // The pane the toolkit's focus chain would pick next.
    CEdit sibling;
    ASSERT_TRUE(sibling.Create(WS_CHILD | WS_VISIBLE, CRect(220, 10, 300, 30), &top, 8));
    // Checks the focus both as this layer reports it and as the toolkit sees it.
    auto expectFocus = [](CWnd* wnd, QWidget* widget) {
        EXPECT_EQ(CWnd::GetFocus(), wnd);
        EXPECT_EQ(QApplication::focusWidget(), widget);
    };

    auto* editor = new HandingBackWnd;
    ASSERT_TRUE(editor->Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &wnd, 9));
    editor->SetFocus();
    expectFocus(editor, editor->ClientWidget());
    wnd.Take();
    // The key-up of the Enter arrives after the editor is gone, so it goes to wnd, which now has
    // the focus.
    SimulateKey(VK_RETURN);
    PumpMessages();
    expectFocus(&wnd, wnd.ClientWidget());
    EXPECT_EQ(wnd.Take(), (QStringList { "SetFocus 0", "KeyUp 13 1 c000" })) << "the editor closed before the focus arrived";

    // A hidden focus window hands the focus to its parent; hiding a window around the focus
    // leaves the focus where it is, out of the toolkit's reach.
    RecordingWnd child;
    ASSERT_TRUE(child.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 3));
    child.SetFocus();
    wnd.Take();
    child.ShowWindow(SW_HIDE);
    expectFocus(&wnd, wnd.ClientWidget());
    // The hidden child's ID 3 is named as the window that had the focus.
    EXPECT_EQ(wnd.Take(), QStringList { "SetFocus 3" });
    child.ShowWindow(SW_SHOW);
    child.SetFocus();
    wnd.ShowWindow(SW_HIDE);
    // Here the two differ: this layer keeps child as the focus window while the toolkit has no
    // focus widget.
    expectFocus(&child, nullptr);

    // Destroying a focus window hides it first, which hands the focus to its parent, as a
    // closing in-place editor leaves the keys with its grid.
    wnd.ShowWindow(SW_SHOW);
    child.SetFocus();
    wnd.Take();
    child.DestroyWindow();
    expectFocus(&wnd, wnd.ClientWidget());
    EXPECT_EQ(wnd.Take(), QStringList { "SetFocus 3" });
}

TEST_F(WindowMessagesTest, CaptureTakesTheMouseUntilReleased)
{
    RecordingWnd other;
    ASSERT_TRUE(other.Create(QString(), QString(), WS_CHILD | WS_VISIBLE, CRect(250, 10, 300, 60), &top, 8));
    other.Take();
    wnd.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    // A move over the other window goes to the capturing one, in its own coordinates.
    SimulateMouse(&other, WM_MOUSEMOVE, CPoint(5, 5));
    EXPECT_TRUE(other.Take().isEmpty());
    // In top, other starts at x 250 and wnd at x 10, so (5,5) in other is (245,5) in wnd.
    EXPECT_EQ(wnd.Take(), QStringList { "Move 0 245,5" });

    other.SetCapture();
    // Each window that loses the capture is told who takes it: 8 for other, and 0 when the capture
    // is released.
    EXPECT_EQ(wnd.Take(), QStringList { "CaptureChanged 8" });
    ReleaseCapture();
    EXPECT_EQ(other.Take(), QStringList { "CaptureChanged 0" });
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    SimulateMouse(&other, WM_MOUSEMOVE, CPoint(5, 5));
    EXPECT_EQ(other.Take(), QStringList { "Move 0 5,5" });
}

TEST_F(WindowMessagesTest, KeyStateFollowsTheLastInput)
{
    SimulateMouse(&wnd, WM_LBUTTONDOWN, CPoint(1, 1), kModShift);
    // The high bit 0x8000 of GetKeyState means down. The state follows the buttons and modifiers
    // of the last synthetic event.
    EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
    SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(1, 1));
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000);
    CPoint cursor;
    GetCursorPos(&cursor);
    // The cursor follows the synthetic mouse too, so it is back at (1,1) in wnd's client
    // coordinates.
    wnd.ScreenToClient(&cursor);
    EXPECT_EQ(cursor, CPoint(1, 1));
}

TEST_F(WindowMessagesTest, ChildrenEndWithTheirParent)
{
    RecordingWnd child;
    ASSERT_TRUE(child.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 10, 10), &wnd, 3));
    // Creation calls OnSize with the new window's 10 by 10 client size.
    EXPECT_EQ(child.Take(), QStringList { "Size 10 10" });
    EXPECT_EQ(wnd.GetDlgItem(3), &child);
    EXPECT_TRUE(wnd.IsChild(&child));
    EXPECT_TRUE(top.IsChild(&child));
    // Destroying top ends wnd and its child as well, and each gets its OnDestroy.
    top.DestroyWindow();
    EXPECT_FALSE(IsWindow(&child));
    EXPECT_FALSE(IsWindow(&wnd));
    EXPECT_EQ(wnd.Take(), QStringList { "Destroy" });
    EXPECT_EQ(child.Take(), QStringList { "Destroy" });
}

} // namespace
