/*
 * Builds a small document, view, frame and application on the MFC-style window layer and checks
 * how commands travel between them: the routing order of WM_COMMAND, update handlers that enable,
 * gray and check toolbar buttons and menu items, accelerators, popup and keyboard menus, and the
 * placement of bars, panes and splitters. Every handler appends to g_log, so each test compares
 * the log with the handlers it expects to have run. The fixture creates the frame from accelerator
 * resource 900 with a context naming TestView and the document, then clears the log.
 */
#include "CDocument.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CSplitterWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "CView.h"
#include "CWinApp.h"
#include "QtPrinting.h"
#include "SyntheticInput.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Command ids: each of the first four is handled by one class only, kShared by both document and
// frame, kNobody by no one, kChecked only by an update handler, and kGrayed by a handler whose
// update handler disables it.
constexpr UINT kViewCommand = 100;
constexpr UINT kDocCommand = 101;
constexpr UINT kFrameCommand = 102;
constexpr UINT kAppCommand = 103;
constexpr UINT kShared = 104;
constexpr UINT kNobody = 105;
constexpr UINT kChecked = 106;
constexpr UINT kGrayed = 107;

// Every handler appends here; SetUp and the tests clear it before the steps they check.
QStringList g_log;

class TestDoc : public CDocument
{
public:
    TestDoc()
    {
        OnCommand(kDocCommand, [] { g_log << "doc"; });
        OnCommand(kShared, [] { g_log << "doc shared"; });
        // The check is read from checked whenever the update runs, so tests set the flag and then
        // trigger an update.
        OnUpdateCommand(kChecked, [this](CCmdUI* ui) { ui->SetCheck(checked); });
    }
    bool checked = false;
};

class TestView : public CView
{
public:
    static const CRuntimeClass* GetThisClass()
    {
        // Name, base and factory, so a CCreateContext or CreateView can build a TestView.
        static const CRuntimeClass rc { "TestView", CView::GetThisClass(), [] () -> CObject* { return new TestView; } };
        return &rc;
    }
    TestView()
    {
        OnCommand(kViewCommand, [] { g_log << "view"; });
    }
    void OnDraw(CDC*) override { }
    void OnInitialUpdate() override { g_log << "initial update"; }
};

class TestFrame : public CFrameWnd
{
public:
    TestFrame()
    {
        OnCommand(kFrameCommand, [] { g_log << "frame"; });
        OnCommand(kShared, [] { g_log << "frame shared"; });
        OnCommand(kGrayed, [] { g_log << "grayed"; });
        OnUpdateCommand(kGrayed, [](CCmdUI* ui) { ui->Enable(false); });
    }
    int OnCreate(LPCREATESTRUCT cs) override
    {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        toolbar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, CRect(), AFX_IDW_TOOLBAR);
        // A handled command, an unhandled one and one with only an update handler, for the enable
        // and check tests.
        toolbar.SetButtons({ kViewCommand, 0, kNobody, kChecked });
        status.Create(this);
        const UINT indicators[] = { ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_SCRL };
        status.SetIndicators(indicators, 3);
        // Pane 1 gets a width of 150, which the layout test reads back.
        status.SetPaneInfo(1, 2026, SBPS_NORMAL, 150);
        RecalcLayout();
        return 0;
    }
    CToolBar toolbar;
    CStatusBar status;
};

class TestApp : public CWinApp
{
public:
    TestApp()
    {
        OnCommand(kAppCommand, [] { g_log << "app"; });
    }
};

class FrameRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        // Registered under the id that LoadFrame is given below: Ctrl+Z runs the document command,
        // Alt+Backspace the frame command, F6 a command nobody handles.
        RegisterAcceleratorResource(900, { { FVIRTKEY | FCONTROL, 'Z', static_cast<WORD>(kDocCommand) },
                                             { FVIRTKEY | FALT, VK_BACK, static_cast<WORD>(kFrameCommand) },
                                             { FVIRTKEY, VK_F6, static_cast<WORD>(kNobody) } });
        CCreateContext context { TestView::GetThisClass(), &doc };
        // LoadFrame builds a TestView for doc from the context as the first pane, which the cast
        // below finds by AFX_IDW_PANE_FIRST.
        ASSERT_TRUE(frame.LoadFrame(900, WS_OVERLAPPEDWINDOW, nullptr, &context));
        app.m_pMainWnd = &frame;
        frame.InitialUpdateFrame(&doc, false);
        view = dynamic_cast<TestView*>(frame.GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        // The initial update logs an entry; clearing here gives each test an empty log.
        g_log.clear();
    }

    // The id goes in the low word with notification code 0, as a menu choice sends it.
    void Command(UINT id) { frame.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(id), 0), 0); }

    TestApp app;
    TestDoc doc;
    // Members are destroyed in reverse order, so the frame goes before doc and app.
    TestFrame frame;
    TestView* view = nullptr;
};

TEST_F(FrameRoutingTest, CommandGoesToViewDocumentFrameAndApplicationInThatOrder)
{
    EXPECT_EQ(g_log, QStringList {}) << "the view's initial update ran in set-up";
    EXPECT_EQ(frame.GetActiveView(), view);
    EXPECT_EQ(doc.Views(), std::vector<CView*> { view });
    for (UINT id : { kViewCommand, kDocCommand, kFrameCommand, kAppCommand, kShared, kNobody })
        Command(id);
    // The first handler on the route ends it, so kShared logs only the document's entry, and
    // kNobody logs nothing.
    EXPECT_EQ(g_log, (QStringList { "view", "doc", "frame", "app", "doc shared" }));

    // Without an active view the document is off the route.
    frame.SetActiveView(nullptr, false);
    g_log.clear();
    Command(kShared);
    Command(kDocCommand);
    // With no active view kShared reaches the frame, and kDocCommand, handled only by the
    // document, is dropped.
    EXPECT_EQ(g_log, QStringList { "frame shared" });
}

TEST_F(FrameRoutingTest, BarsShowHandlersStateAndACommandNobodyHandlesIsDisabled)
{
    frame.UpdateControlBars();
    CToolBar& bar = frame.toolbar;
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(kViewCommand)));
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(kNobody)));
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(kChecked))) << "an update handler without Enable leaves it enabled";
    EXPECT_FALSE(bar.IsButtonChecked(bar.CommandToIndex(kChecked)));

    // UpdateAllViews brings the bars up to date.
    doc.checked = true;
    doc.UpdateAllViews(nullptr);
    EXPECT_TRUE(bar.IsButtonChecked(bar.CommandToIndex(kChecked)));

    // So does every command.
    doc.checked = false;
    Command(kViewCommand);
    EXPECT_FALSE(bar.IsButtonChecked(bar.CommandToIndex(kChecked)));

    // And the idle time after any input, a click that runs no command included.
    doc.checked = true;
    SimulateMouse(view, WM_LBUTTONDOWN, CPoint(5, 5));
    SimulateMouse(view, WM_LBUTTONUP, CPoint(5, 5));
    PumpMessages();
    EXPECT_TRUE(bar.IsButtonChecked(bar.CommandToIndex(kChecked)));
}

TEST_F(FrameRoutingTest, ToolbarClickSendsItsCommandOnlyWhenEnabledAndReleasedOnIt)
{
    frame.UpdateControlBars();
    CToolBar& bar = frame.toolbar;
    CRect r;
    bar.GetItemRect(bar.CommandToIndex(kViewCommand), &r);
    EXPECT_EQ(r, CRect(10, 2, 48, 34)) << "after the border and the gripper, 38 x 32";
    // Down and up on the same enabled button send its command once, to the view's handler.
    SimulateMouse(&bar, WM_LBUTTONDOWN, r.CenterPoint());
    SimulateMouse(&bar, WM_LBUTTONUP, r.CenterPoint());
    EXPECT_EQ(g_log, QStringList { "view" });

    g_log.clear();
    SimulateMouse(&bar, WM_LBUTTONDOWN, r.CenterPoint());
    // Released 50 pixels past the button, the press runs nothing; the kNobody button, disabled,
    // runs nothing either.
    SimulateMouse(&bar, WM_LBUTTONUP, CPoint(r.right + 50, r.top));
    CRect disabled;
    bar.GetItemRect(bar.CommandToIndex(kNobody), &disabled);
    SimulateMouse(&bar, WM_LBUTTONDOWN, disabled.CenterPoint());
    SimulateMouse(&bar, WM_LBUTTONUP, disabled.CenterPoint());
    EXPECT_TRUE(g_log.isEmpty());
}

TEST_F(FrameRoutingTest, AcceleratorsTranslateExactKeysIntoCommandsFromAnyWindowInside)
{
    view->SetFocus();
    // Ctrl+Shift+Z runs nothing, since modifiers must match exactly, and F6 reaches kNobody, which
    // logs nothing.
    SimulateKey('Z', kModControl);
    SimulateKey('Z', kModControl | kModShift);
    SimulateKey(VK_BACK, kModAlt);
    SimulateKey(VK_F6);
    EXPECT_EQ(g_log, (QStringList { "doc", "frame" }));

    // A text field inside the view does not keep the frame's keys from the frame.
    CEdit edit;
    ASSERT_TRUE(edit.Create(0, CRect(0, 0, 80, 20), view, 5));
    edit.SetFocus();
    g_log.clear();
    SimulateKey('Z', kModControl);
    // The plain A key has no accelerator and reaches the edit as a lower-case a.
    SimulateKey('A');
    EXPECT_EQ(g_log, QStringList { "doc" });
    EXPECT_EQ(edit.GetWindowText(), "a");
}

TEST_F(FrameRoutingTest, MenuPopupUpdateGraysUnhandledAndChecksByHandler)
{
    auto menu = std::make_unique<CMenu>();
    menu->CreateMenu();
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    popup->AppendMenu(MF_STRING, kDocCommand, "doc");
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, kNobody, "nobody");
    popup->AppendMenu(MF_STRING, kChecked, "checked");
    menu->AppendPopup("File", std::move(popup));
    frame.SetMenu(std::move(menu));

    doc.checked = true;
    CMenu* file = frame.GetMenu()->GetSubMenu(0);
    // The document command is enabled, kNobody grayed for lack of a handler, and kChecked checked
    // since doc.checked is true.
    frame.UpdateMenuPopup(*file);
    EXPECT_EQ(file->GetMenuState(kDocCommand, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(file->GetMenuState(kNobody, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(file->GetMenuState(kChecked, MF_BYCOMMAND), MF_CHECKED);

    // Captions are replaced by command and by position; the popup stays attached.
    frame.GetMenu()->ModifyMenu(0, MF_BYPOSITION | MF_STRING, 0, "Datei");
    frame.GetMenu()->ModifyMenu(kNobody, MF_BYCOMMAND | MF_STRING, kNobody, "");
    EXPECT_EQ(frame.GetMenu()->GetMenuString(0, MF_BYPOSITION), "Datei");
    EXPECT_EQ(frame.GetMenu()->GetSubMenu(0), file);
    // Position 2 is kNobody because the separator holds position 1; an empty caption keeps the
    // item and its id.
    EXPECT_EQ(file->GetMenuItemID(2), kNobody);
    EXPECT_EQ(file->GetMenuString(2, MF_BYPOSITION), "");
}

TEST_F(FrameRoutingTest, PopupMenuChoiceGoesToTheOwnerAsCommand)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kFrameCommand, "x");
    SetPopupMenuChooser([](const CMenu& m, CPoint) { return m.GetMenuItemID(0); });
    // Without TPM_RETURNCMD the chosen id goes to the owner as a command; with it the id is only
    // returned, so the two calls log one frame entry.
    menu.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &frame);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &frame), kFrameCommand);
    // Cleared so no later popup gets this choice.
    SetPopupMenuChooser({});
    EXPECT_EQ(g_log, QStringList { "frame" });
}

TEST_F(FrameRoutingTest, PopupMenuRunsItsUpdateHandlersThroughTheOwnersRouteBeforeItShows)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kDocCommand, "doc");
    menu.AppendMenu(MF_STRING, kNobody, "nobody");
    menu.AppendMenu(MF_STRING, kChecked, "checked");
    std::vector<UINT> states;
    // Records the states at the moment the menu shows and returns 0, choosing nothing, so no
    // command runs.
    SetPopupMenuChooser([&states](const CMenu& m, CPoint) -> UINT {
        for (const UINT id : { kDocCommand, kNobody, kChecked })
            states.push_back(m.GetMenuState(id, MF_BYCOMMAND));
        return 0;
    });
    // A view owns it: its document's handlers count, and unhandled items are grayed.
    doc.checked = true;
    menu.TrackPopupMenu(0, 0, 0, view);
    EXPECT_EQ(states, (std::vector<UINT> { MF_ENABLED, MF_GRAYED, MF_CHECKED }));
    // TPM_NONOTIFY leaves the items as they were.
    doc.checked = false;
    states.clear();
    // Had the updates run, kChecked would now read unchecked; the previous states remain.
    menu.TrackPopupMenu(TPM_NONOTIFY, 0, 0, view);
    EXPECT_EQ(states, (std::vector<UINT> { MF_ENABLED, MF_GRAYED, MF_CHECKED }));
    SetPopupMenuChooser({});
}

// The menu keys reach the bar from the view and run items through the command route, as a
// click would: an item its update handler grays runs neither by its letter nor at all.
TEST_F(FrameRoutingTest, MenuKeysRunOnlyTheItemsTheUpdateHandlersEnable)
{
    auto menu = std::make_unique<CMenu>();
    menu->CreateMenu();
    auto file = std::make_unique<CMenu>();
    file->CreatePopupMenu();
    file->AppendMenu(MF_STRING, kGrayed, "&Grayed");
    file->AppendMenu(MF_STRING, kFrameCommand, "&Frame");
    menu->AppendPopup("&File", std::move(file));
    auto help = std::make_unique<CMenu>();
    help->CreatePopupMenu();
    help->AppendMenu(MF_STRING, kAppCommand, "&App");
    menu->AppendPopup("&Help", std::move(help));
    frame.SetMenu(std::move(menu));
    frame.ShowWindow(SW_SHOW);
    view->SetFocus();
    PumpMessages();
    // The event loop runs between a person's keys.
    const auto key = [](UINT virtualKey, UINT modifiers = 0) {
        SimulateKey(virtualKey, modifiers);
        PumpMessages();
    };

    // Alt+F opens File; G, the grayed item's letter, runs nothing, and Up must end on Frame, the
    // item Enter then runs.
    key('F', kModAlt);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    key('G');
    key(VK_UP);
    EXPECT_EQ(g_log, QStringList {});
    key(VK_RETURN);
    EXPECT_EQ(g_log, QStringList { "frame" });

    // F10 enters the bar, Right moves to Help, Down opens it and Enter runs App; afterwards no
    // popup is open and focus is back on the view's client widget.
    key(VK_F10);
    key(VK_RIGHT);
    key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_EQ(g_log, (QStringList { "frame", "app" }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), view->ClientWidget());
}

TEST_F(FrameRoutingTest, LayoutPutsToolbarOnTopStatusBarBelowAndTheViewBetween)
{
    frame.MoveWindow(0, 0, 500, 400);
    CRect client;
    frame.GetClientRect(&client);
    CRect toolbar;
    frame.toolbar.GetWindowRect(&toolbar);
    frame.ScreenToClient(&toolbar);
    CRect status;
    frame.status.GetWindowRect(&status);
    frame.ScreenToClient(&status);
    CRect pane;
    view->GetWindowRect(&pane);
    frame.ScreenToClient(&pane);
    // The 36-pixel toolbar band holds a button from y 2 to 34 plus 2 below it.
    EXPECT_EQ(toolbar, CRect(0, 0, client.Width(), 36));
    EXPECT_EQ(status, CRect(0, client.Height() - CStatusBar::kHeight, client.Width(), client.Height()));
    EXPECT_EQ(pane, CRect(0, 36, client.Width(), client.Height() - CStatusBar::kHeight));

    // The View menu's toolbar command hides the bar and the view takes the room.
    Command(ID_VIEW_TOOLBAR);
    view->GetWindowRect(&pane);
    frame.ScreenToClient(&pane);
    EXPECT_EQ(pane.top, 0);

    CRect paneRect;
    frame.status.GetItemRect(1, &paneRect);
    // Pane 1 keeps the 150 set in OnCreate, and its text reads back unchanged.
    EXPECT_EQ(paneRect.Width(), 150);
    frame.status.SetPaneText(1, "[X:00010 , Y:00020]");
    EXPECT_EQ(frame.status.GetPaneText(1), "[X:00010 , Y:00020]");
}

TEST(SplitterPlacement, NestedStaticSplittersPlacePanesByIdealSizes)
{
    CFrameWnd frame;
    // The expected rectangles below are worked from this frame's client size w × h.
    ASSERT_TRUE(frame.Create(QString(), "f", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CRect client;
    frame.GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();

    TestDoc doc;
    CCreateContext context { nullptr, &doc };
    CSplitterWnd outer;
    CSplitterWnd inner;
    ASSERT_TRUE(outer.CreateStatic(&frame, 2, 1));
    ASSERT_TRUE(outer.CreateView(0, 0, TestView::GetThisClass(), CSize(w, h / 3), &context));
    // The inner splitter fills the outer one's second row, under the child id IdFromRowCol gives
    // for (1, 0).
    ASSERT_TRUE(inner.CreateStatic(&outer, 1, 2, WS_CHILD | WS_VISIBLE, outer.IdFromRowCol(1, 0)));
    ASSERT_TRUE(inner.CreateView(0, 0, TestView::GetThisClass(), CSize(2 * w / 3, 2 * h / 3), &context));
    ASSERT_TRUE(inner.CreateView(0, 1, TestView::GetThisClass(), CSize(w / 3, 2 * h / 3), &context));
    frame.RecalcLayout();
    // Row 2 lies outside the outer splitter's two rows, so CreateView refuses it.
    EXPECT_FALSE(outer.CreateView(2, 0, TestView::GetThisClass(), CSize(1, 1), &context));

    auto placed = [](CWnd* pane, CWnd* relativeTo) {
        CRect r;
        pane->GetWindowRect(&r);
        relativeTo->ScreenToClient(&r);
        return r;
    };
    const int row0 = h / 3;
    // Panes are inset 2 on each side and the bar between rows or columns is 7 wide, so the inner
    // splitter starts at row0 + 7 and its right pane at col0 + 7 + 2; the inner splitter runs to
    // h, the rest of the frame.
    EXPECT_EQ(placed(outer.GetPane(0, 0), &outer), CRect(2, 2, w - 2, row0 - 2));
    EXPECT_EQ(placed(&inner, &outer), CRect(0, row0 + 7, w, h));
    const int col0 = 2 * w / 3;
    const int innerHeight = h - row0 - 7;
    EXPECT_EQ(placed(inner.GetPane(0, 0), &inner), CRect(2, 2, col0 - 2, innerHeight - 2));
    EXPECT_EQ(placed(inner.GetPane(0, 1), &inner), CRect(col0 + 7 + 2, 2, w - 2, innerHeight - 2));

    // A row below its minimum gets nothing; the last row takes the rest.
    outer.SetRowInfo(0, 5, 10);
    outer.RecalcLayout();
    EXPECT_EQ(placed(&inner, &outer), CRect(0, 7, w, h));

    // Dragging the bar between the columns moves it.
    inner.SetColumnInfo(0, 100, 0);
    inner.RecalcLayout();
    // With column 0 at 100 the bar spans x 100 to 107; the press at 103 hits it, and after the
    // release at 153 the column's width equals that release x.
    SimulateMouse(&inner, WM_LBUTTONDOWN, CPoint(103, 10));
    SimulateMouse(&inner, WM_MOUSEMOVE, CPoint(153, 10));
    SimulateMouse(&inner, WM_LBUTTONUP, CPoint(153, 10));
    int current = 0;
    int minimum = 0;
    inner.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(current, 153);
}

} // namespace
