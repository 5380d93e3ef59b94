#include "EditorApp.h"

#include "CIni.h"
#include "CommandIds.h"
#include "MsgObjectType.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct TreeItemView
{
    QString text;
    DWORD_PTR data;
    bool operator==(const TreeItemView&) const = default;
};

std::vector<TreeItemView> Children(CObjectView& view)
{
    CTreeCtrl& tree = view.GetTreeCtrl();
    std::vector<TreeItemView> children;
    for (HTREEITEM item = tree.GetChildItem(view.RootItem()); item; item = tree.GetNextSiblingItem(item))
        children.push_back({ tree.GetItemText(item), tree.GetItemData(item) });
    return children;
}

} // namespace

TEST(Startup, OneMaximisedWindowWithThePanesInPlace)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ClientWidget()->window()->isMaximized());
    EXPECT_EQ(frame->GetWindowText(), QStringLiteral("KORVANE"));

    // Canvas on top, the property view and the tree below it, side by side.
    ASSERT_NE(editor.Canvas(), nullptr);
    ASSERT_NE(editor.Properties(), nullptr);
    ASSERT_NE(editor.Tree(), nullptr);
    CRect canvas;
    CRect properties;
    CRect tree;
    editor.Canvas()->GetWindowRect(&canvas);
    editor.Properties()->GetWindowRect(&properties);
    editor.Tree()->GetWindowRect(&tree);
    EXPECT_LT(canvas.bottom, properties.top);
    EXPECT_EQ(properties.top, tree.top);
    EXPECT_LT(properties.right, tree.left);
    // The frame's proportions: the canvas row a third of the frame's height, the property column
    // two thirds of its width, less the splitter's borders.
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_NEAR(canvas.Height(), client.Height() / 3, 8);
    EXPECT_NEAR(properties.Width(), client.Width() * 2 / 3, 8);
}

// The window manager restores a window to the geometry it had when it was maximised; the first
// restore must leave the whole frame on the screen, smaller than it, so that it can be moved.
// Maximising and restoring again keeps to the place the window has then.
TEST(Startup, RestoringTheMaximisedWindowPutsItsWholeFrameOnTheScreen)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    QWidget* window = editor.Frame()->ClientWidget()->window();
    ASSERT_TRUE(window->isMaximized());
    const QRect work = window->screen()->availableGeometry();
    CRect maximisedCanvas;
    editor.Canvas()->GetWindowRect(&maximisedCanvas);

    window->showNormal();
    PumpMessages();
    EXPECT_FALSE(window->isMaximized());
    const QRect restored = window->frameGeometry();
    EXPECT_TRUE(work.contains(restored)) << restored.x() << "," << restored.y() << " " << restored.width() << "x"
                                         << restored.height();
    EXPECT_LT(restored.width(), work.width());
    EXPECT_LT(restored.height(), work.height());
    // The panes follow the smaller frame.
    CRect canvas;
    editor.Canvas()->GetWindowRect(&canvas);
    EXPECT_LT(canvas.Width(), maximisedCanvas.Width());

    const QRect moved = window->geometry().translated(-10, 5);
    window->setGeometry(moved);
    window->showMaximized();
    PumpMessages();
    window->showNormal();
    PumpMessages();
    EXPECT_EQ(window->geometry(), moved);
}

TEST(Startup, FirstClockTickSelectsTheRootAndListsItInTheTree)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CDravixDoc* doc = editor.Doc();
    CObjectView* tree = editor.Tree();
    EXPECT_TRUE(tree->IsInitialised());
    EXPECT_FALSE(editor.Canvas()->FirstSelectionDone());
    EXPECT_TRUE(Children(*tree).empty());
    EXPECT_EQ(tree->GetTreeCtrl().GetItemText(tree->RootItem()), doc->GetObjectName(0));

    editor.Tick();
    EXPECT_TRUE(editor.Canvas()->FirstSelectionDone());
    EXPECT_EQ(doc->SelectedId(), 0);
    EXPECT_EQ(doc->CurrentObject().type, OBJ_MESSAGE);
    EXPECT_EQ(Children(*tree), (std::vector<TreeItemView> { { doc->GetObjectName(OBJ_MESSAGE), 0 } }));
    EXPECT_EQ(tree->GetTreeCtrl().GetSelectedItem(), tree->FindItemById(0));
    // The clock keeps the time and the day of the year; later ticks select nothing again.
    EXPECT_GE(editor.Canvas()->DayOfYear(), 1);
    editor.Tick();
    EXPECT_EQ(Children(*tree).size(), 1u);
}

TEST(Startup, FileNewLeavesTheRootAloneInTheTree)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    editor.Tick();
    MsgObject text;
    text.id = editor.Doc()->TakeNextId();
    text.type = OBJ_TEXT;
    text.name = QStringLiteral("a text");
    editor.Doc()->AddMsgObject(text);
    editor.Doc()->SetCurrentObject(text);
    editor.Tree()->AddObjectItem();
    ASSERT_EQ(Children(*editor.Tree()).size(), 2u);

    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    CDravixDoc* doc = editor.Doc();
    EXPECT_EQ(doc->Objects().size(), 1u);
    EXPECT_EQ(Children(*editor.Tree()), (std::vector<TreeItemView> { { doc->GetObjectName(OBJ_MESSAGE), 0 } }));
    EXPECT_EQ(doc->SelectedId(), 0);
}

TEST(MenuTexts, EachCaptionComesFromItsSectionAndKey)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    frame->SetMenuTexts(CIni(FixturePath("self_naming_texts.ini")));
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 4);
    const std::vector<std::vector<UINT>> commands = {
        { 32839, 57600, 57601, 57603, 32842, 57665 },
        { 57643, 57635, 57634, 57637 },
        { 59392, 59393 },
        { 57664 },
    };
    for (int p = 0; p < 4; ++p) {
        const QString section = QStringLiteral("Item%1").arg(13 + p);
        EXPECT_EQ(menu->GetMenuString(static_cast<UINT>(p), MF_BYPOSITION), section + QStringLiteral(".menu00"));
        CMenu* popup = menu->GetSubMenu(p);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetMenuItemCount(), static_cast<int>(commands[static_cast<std::size_t>(p)].size()));
        for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
            const UINT id = commands[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
            EXPECT_EQ(popup->GetMenuItemID(i), id);
            EXPECT_EQ(popup->GetMenuString(id, MF_BYCOMMAND), section + QStringLiteral(".menu%1").arg(i + 1, 2, 10, QChar(u'0')));
        }
    }

    // Without the file every caption is empty and every item keeps its command.
    frame->SetMenuTexts(CIni(FixturePath("no_such_file.ini")));
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(menu->GetMenuString(static_cast<UINT>(p), MF_BYPOSITION), QString());
        CMenu* popup = menu->GetSubMenu(p);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
            EXPECT_EQ(popup->GetMenuItemID(i), commands[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]);
            EXPECT_EQ(popup->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION), QString());
        }
    }
}

// Without the texts every menu keeps a blank slot in the menu bar: a click there opens its popup,
// and a click on a blank item runs the item's command.
TEST(MenuTexts, WithoutTheTextsEveryMenuStillOpensAndItsItemsRunTheirCommands)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    frame->SetMenuTexts(CIni(FixturePath("no_such_file.ini")));
    PumpMessages();
    auto* menuBar = frame->ClientWidget()->window()->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    // A line of text high, as with captions.
    const int lineHeight = QFontMetrics(menuBar->font()).height();
    EXPECT_GE(menuBar->height(), lineHeight);
    const QList<QAction*> menus = menuBar->actions();
    ASSERT_EQ(menus.size(), 4);
    int right = 0;
    for (QAction* menu : menus) {
        const QRect slot = menuBar->actionGeometry(menu);
        EXPECT_GE(slot.height(), lineHeight);
        EXPECT_GT(slot.width(), 0);
        EXPECT_GT(slot.left(), right) << "side by side";
        right = slot.right();
    }

    // View, first item: the standard toolbar's show and hide.
    const auto click = [](QWidget* widget, QPoint at) {
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    };
    click(menuBar, menuBar->actionGeometry(menus[2]).center());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup, menus[2]->menu());
    ASSERT_EQ(popup->actions().size(), 2);
    const QRect item = popup->actionGeometry(popup->actions()[0]);
    EXPECT_GT(item.height(), 0);
    ASSERT_TRUE(frame->StandardToolBar().IsWindowVisible());
    click(popup, item.center());
    PumpMessages();
    EXPECT_FALSE(frame->StandardToolBar().IsWindowVisible());
}

TEST(Startup, ResizingPutsTheSplitterBarsBackToThirds)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    // As if the operator had dragged both bars.
    frame->OuterSplitter().SetRowInfo(0, 40, 10);
    frame->OuterSplitter().RecalcLayout();
    frame->InnerSplitter().SetColumnInfo(0, 60, 20);
    frame->InnerSplitter().RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    int current = 0;
    int minimum = 0;
    frame->OuterSplitter().GetRowInfo(0, current, minimum);
    EXPECT_NEAR(current, client.Height() / 3, 8);
    EXPECT_EQ(minimum, 10);
    frame->InnerSplitter().GetColumnInfo(0, current, minimum);
    EXPECT_NEAR(current, client.Width() * 2 / 3, 8);
    EXPECT_EQ(minimum, 20);
}

TEST(Startup, AboutBoxOpensCentredWithItsTextsWholeAndReturnPressesOk)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    QStringList shown;
    QString caption;
    QStringList clipped;
    QPoint boxCentre;
    bool closedByTimeout = false;
    // The timers go with the test: one left waiting would act on a later test's windows.
    const QObject scope;
    // Read and closed from inside the box's own loop, as an operator would.
    QTimer::singleShot(0, &scope, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowTitle() == QStringLiteral(" KORVANE")) box = top;
        }
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        boxCentre = box->geometry().center();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            shown << label->text();
            // Each text fits its control whole, in the font the control draws it with.
            const QFontMetrics metrics(label->font());
            if (metrics.horizontalAdvance(label->text()) > label->width() || metrics.height() > label->height())
                clipped << label->text();
        }
        // The focus is on the default button, so Return presses it.
        SimulateKey(VK_RETURN);
    });
    // Should Return not close the box, this does, and the test fails on the flag.
    QTimer::singleShot(3000, &scope, [&] {
        for (QPushButton* button : QApplication::activeModalWidget()
                 ? QApplication::activeModalWidget()->findChildren<QPushButton*>()
                 : QList<QPushButton*>()) {
            closedByTimeout = true;
            button->click();
        }
    });
    editor.Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_FALSE(closedByTimeout);
    EXPECT_EQ(caption, QStringLiteral(" KORVANE"));
    EXPECT_TRUE(shown.contains(QStringLiteral("KORVANE 3.1.8"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'|').toStdString();
    CRect frame;
    editor.Frame()->GetWindowRect(&frame);
    EXPECT_NEAR(boxCentre.x(), frame.CenterPoint().x, 2);
    EXPECT_NEAR(boxCentre.y(), frame.CenterPoint().y, 2);
}

TEST(Startup, ExitClosesTheMainWindowAndEndsTheMessageLoop)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    // Should the loop not end, this ends it with a code the test does not expect. The timer goes
    // with the test: a quit asked for after the loop would end every later loop at once.
    const QObject scope;
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(3); });
    editor.Frame()->PostMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_EQ(editor.app.Run(), 0);
    EXPECT_FALSE(IsWindow(editor.app.m_pMainWnd));
}

TEST(Startup, TheCloseBoxEndsTheMessageLoop)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    const QObject scope;
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(3); });
    editor.Frame()->PostMessage(WM_CLOSE);
    EXPECT_EQ(editor.app.Run(), 0);
    EXPECT_FALSE(IsWindow(editor.app.m_pMainWnd));
}
