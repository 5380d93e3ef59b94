#include "EditorApp.h"

#include "CGridCtrl.h"
#include "CIni.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The running editor with the shipped menu texts ("&File", "&Edit", "&View", "&Help"), used
// from the keyboard as a person would.
class MenuKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        editor.Tick();
        bar = editor.Frame()->ClientWidget()->window()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 4);
    }

    static void Key(UINT virtualKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(PressKeyAsDelivered(virtualKey, modifiers)) << "no widget would have received the key";
        PumpMessages();
    }

    // One half of a key, for keys held across others.
    static void KeyEvent(QEvent::Type type, UINT virtualKey, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(type, QtKeyFromVirtualKey(virtualKey), modifiers);
        QApplication::sendEvent(KeyTarget(), &event);
        PumpMessages();
    }

    QMenu* Menu(int title) const { return bar->actions()[title]->menu(); }
    static QMenu* Dropped() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static QString Highlighted(const QMenu* menu) { return menu && menu->activeAction() ? menu->activeAction()->text() : QString(); }
    // The title the bar shows selected, with no menu dropped.
    QString SelectedTitle() const
    {
        return !Dropped() && bar->activeAction() ? bar->activeAction()->text() : QString();
    }

    // Whether the title is drawn in the highlight colour, as a selected title is.
    bool ShowsHighlighted(int title) const
    {
        const QImage image = bar->grab().toImage();
        const QRect slot = bar->actionGeometry(bar->actions()[title]);
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        int count = 0;
        for (int y = slot.top(); y <= slot.bottom(); ++y)
            for (int x = slot.left(); x <= slot.right(); ++x)
                count += image.pixelColor(x, y) == highlight ? 1 : 0;
        return count > slot.width() * slot.height() / 2;
    }

    // The bar is left: nothing dropped or selected, the keys back in the window.
    void ExpectKeysBackIn(CWnd* wnd) const
    {
        EXPECT_EQ(Dropped(), nullptr);
        EXPECT_EQ(bar->activeAction(), nullptr);
        if (CWnd::GetFocus() != wnd) {
            ADD_FAILURE() << "the focus moved to another window";
            return;
        }
        EXPECT_EQ(QApplication::focusWidget(), wnd->ClientWidget());
    }

    // A text object, selected, with its row in the tree and its properties in the grid.
    int AddSelectedText()
    {
        CDravixDoc& doc = *editor.Doc();
        MsgObject text;
        text.id = doc.TakeNextId();
        text.type = OBJ_TEXT;
        text.drag = 1;
        text.text = "01234";
        text.charCount = 5;
        text.tracker.m_rect = CRect(100, 0, 300, 150);
        text.name = doc.GetObjectName(OBJ_TEXT);
        doc.AddMsgObject(text);
        doc.SetCurrentObject(text);
        doc.SetSelectedId(text.id);
        editor.Tree()->AddObjectItem();
        doc.UpdateAllViews(nullptr);
        PumpMessages();
        return text.id;
    }

    bool Holds(int id) const
    {
        for (const MsgObject& object : editor.Doc()->Objects())
            if (object.id == id) return true;
        return false;
    }

    EditorApp editor;
    QMenuBar* bar = nullptr;
};

} // namespace

TEST_F(MenuKeys, AltWithATitlesLetterDropsItsMenuFromEveryPaneAndEscGivesTheKeysBack)
{
    for (CWnd* pane : std::initializer_list<CWnd*> { editor.Canvas(), editor.Properties()->Grid(), editor.Tree() }) {
        SCOPED_TRACE(pane->GetRuntimeClass()->m_lpszClassName);
        pane->SetFocus();
        PumpMessages();
        // The first item that can run is highlighted ("Message" is disabled).
        Key('F', Qt::AltModifier);
        EXPECT_EQ(Dropped(), Menu(0));
        EXPECT_EQ(Highlighted(Dropped()), "&New");
        // Esc closes the menu and leaves its title selected; a second Esc leaves the bar.
        Key(VK_ESCAPE);
        EXPECT_EQ(SelectedTitle(), "&File");
        Key(VK_ESCAPE);
        ExpectKeysBackIn(pane);
        // Alt leaves a dropped menu and the bar at once.
        Key('E', Qt::AltModifier);
        EXPECT_EQ(Dropped(), Menu(1));
        EXPECT_EQ(Highlighted(Dropped()), "&Delete Object");
        Key(VK_MENU, Qt::AltModifier);
        ExpectKeysBackIn(pane);
    }
}

// Windows opens the menu from an open edit too; the edit stays open and takes the keys again.
TEST_F(MenuKeys, AMenuOpensFromAnOpenCellEditWhichKeepsItsText)
{
    const int id = AddSelectedText();
    CGridCtrl& grid = *editor.Properties()->Grid();
    CRect left;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &left));
    SimulateMouse(&grid, WM_LBUTTONDOWN, left.CenterPoint());
    SimulateMouse(&grid, WM_LBUTTONUP, left.CenterPoint());
    PumpMessages();
    Key('5');
    ASSERT_TRUE(grid.IsItemEditing(1, 1));
    CWnd* edit = CWnd::GetFocus();
    ASSERT_NE(edit, &grid);

    Key('F', Qt::AltModifier);
    EXPECT_EQ(Dropped(), Menu(0));
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    ASSERT_TRUE(grid.IsItemEditing(1, 1));
    ExpectKeysBackIn(edit);
    // F10 selects the bar and leaves it again.
    Key(VK_F10);
    EXPECT_EQ(SelectedTitle(), "&File");
    Key(VK_F10);
    ExpectKeysBackIn(edit);

    Key('7');
    Key(VK_RETURN);
    EXPECT_EQ(editor.Doc()->GetMsgObject(id).tracker.m_rect.left, 57);
}

TEST_F(MenuKeys, F10AndTheArrowsReachAnItemAndEnterRunsIt)
{
    const int id = AddSelectedText();
    editor.Canvas()->SetFocus();
    PumpMessages();
    Key(VK_F10);
    EXPECT_EQ(SelectedTitle(), "&File");
    // Along the bar, round its ends.
    Key(VK_LEFT);
    EXPECT_EQ(SelectedTitle(), "&Help");
    Key(VK_RIGHT);
    EXPECT_EQ(SelectedTitle(), "&File");
    Key(VK_DOWN);
    EXPECT_EQ(Dropped(), Menu(0));
    // From a dropped menu to its neighbour, dropped with its first item highlighted.
    Key(VK_RIGHT);
    EXPECT_EQ(Dropped(), Menu(1));
    EXPECT_EQ(Highlighted(Dropped()), "&Delete Object");
    Key(VK_RETURN);
    EXPECT_FALSE(Holds(id)) << "Delete Object ran";
    ExpectKeysBackIn(editor.Canvas());

    // An item's letter runs it: View, Status Bar.
    ASSERT_TRUE(editor.Frame()->StatusBar().IsWindowVisible());
    Key('V', Qt::AltModifier);
    Key('S');
    EXPECT_FALSE(editor.Frame()->StatusBar().IsWindowVisible());
    ExpectKeysBackIn(editor.Canvas());
}

TEST_F(MenuKeys, ALoneAltSelectsTheBarAndAltWithAnotherKeyDoesNot)
{
    editor.Tree()->SetFocus();
    PumpMessages();
    Key(VK_MENU, Qt::AltModifier);
    EXPECT_EQ(SelectedTitle(), "&File");
    EXPECT_TRUE(ShowsHighlighted(0));
    Key(VK_RIGHT);
    EXPECT_EQ(SelectedTitle(), "&Edit");
    EXPECT_FALSE(ShowsHighlighted(0));
    EXPECT_TRUE(ShowsHighlighted(1));
    Key(VK_MENU, Qt::AltModifier);
    ExpectKeysBackIn(editor.Tree());

    // Alt with a letter while the bar is selected drops that menu; leaving it still gives the
    // keys back to the tree.
    Key(VK_MENU, Qt::AltModifier);
    Key('V', Qt::AltModifier);
    EXPECT_EQ(Dropped(), Menu(2));
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    ExpectKeysBackIn(editor.Tree());

    KeyEvent(QEvent::KeyPress, VK_MENU, Qt::AltModifier);
    Key('Q', Qt::AltModifier);
    KeyEvent(QEvent::KeyRelease, VK_MENU, Qt::NoModifier);
    ExpectKeysBackIn(editor.Tree());
}

TEST_F(MenuKeys, WithoutTheTextsF10AndAltStillSelectTheBar)
{
    editor.Frame()->SetMenuTexts(CIni(FixturePath("no_such_file.ini")));
    editor.Canvas()->SetFocus();
    PumpMessages();
    Key('F', Qt::AltModifier);
    ExpectKeysBackIn(editor.Canvas());

    Key(VK_F10);
    EXPECT_EQ(bar->activeAction(), bar->actions()[0]);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(Dropped(), Menu(1));
    // F10 leaves a dropped menu and the bar at once.
    Key(VK_F10);
    ExpectKeysBackIn(editor.Canvas());

    Key(VK_MENU, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), bar->actions()[0]);
    Key(VK_MENU, Qt::AltModifier);
    ExpectKeysBackIn(editor.Canvas());
}
