#include "EditorApp.h"

#include "CommandIds.h"
#include "EditorCommandIds.h"
#include "FrameworkIds.h"
#include "MsgObjectType.h"
#include "PrintPreviewWindow.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every command of the editor that some handler takes, whichever pane has the focus.
constexpr UINT kHandled[] = {
    // Tools, zoom, sizes and nudges: the document hands them to the canvas.
    ID_TOOL_TEXT, ID_TOOL_DATETIME, ID_TOOL_MONTH, ID_TOOL_DAY, ID_TOOL_HOUR, ID_TOOL_MINUTE,
    ID_TOOL_EXPIRY_YEAR, ID_TOOL_EXPIRY_MONTH, ID_TOOL_EXPIRY_DAY, ID_TOOL_DAY_OF_YEAR, ID_TOOL_COUNTER8,
    ID_TOOL_COUNTER4, ID_TOOL_IMAGE, ID_TOOL_BARCODE, ID_ZOOM_CYCLE, ID_TOOL_COUNTER, ID_TOOL_SELECT, ID_TOOL_LINE,
    ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_HEIGHT_INCREASE, ID_HEIGHT_DECREASE,
    ID_WIDTH_INCREASE, ID_WIDTH_DECREASE, ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_LEFT, ID_MOVE_RIGHT,
    // The document's own.
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DELETE_SELECTED, ID_LOCK_SELECTED, ID_SET_FONT,
    // The main frame's and the framework's.
    ID_SET_WORK_PATH, ID_EDIT_UNDO, ID_FILE_TRANSFER, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_NEXT_PANE, ID_PREV_PANE,
    // The application's.
    ID_APP_ABOUT, ID_APP_EXIT, ID_FILE_PRINT_SETUP,
};

// Commands that no handler takes: their buttons and items are disabled.
constexpr UINT kDisabled[] = {
    ID_BLANK_BUTTON, ID_BLANK_BUTTON2, ID_BLANK_BUTTON3, ID_FILE_FIRST_ITEM, ID_EDIT_COPY,
    ID_EDIT_CUT, ID_EDIT_PASTE,
};

std::vector<CView*> Panes(const EditorApp& editor)
{
    return { editor.Canvas(), editor.Properties(), editor.Tree() };
}

// A text object after the root, selected, as the tools leave a new object.
int AddSelectedText(CDravixDoc& doc)
{
    MsgObject text;
    text.id = doc.TakeNextId();
    text.type = OBJ_TEXT;
    text.drag = 1;
    doc.AddMsgObject(text);
    doc.SetCurrentObject(text);
    doc.SetSelectedId(text.id);
    return text.id;
}

bool Holds(const CDravixDoc& doc, int id)
{
    for (const MsgObject& object : doc.Objects())
        if (object.id == id) return true;
    return false;
}

} // namespace

TEST(CommandRouting, EveryCommandFindsItsHandlerWhicheverPaneIsActive)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    for (CView* pane : Panes(editor)) {
        frame->SetActiveView(pane);
        for (const UINT id : kHandled)
            EXPECT_TRUE(frame->IsCommandHandled(id)) << id;
        for (const UINT id : kDisabled) {
            EXPECT_FALSE(frame->IsCommandHandled(id)) << id;
            CCmdUI ui(id);
            ui.DoUpdate(frame, true);
            EXPECT_FALSE(ui.IsEnabled()) << id;
        }
    }
    // The buttons show it too; the tools' check marks are the canvas's, shown while it is active.
    frame->SetActiveView(editor.Canvas());
    frame->UpdateControlBars();
    CToolBar& bar = frame->StandardToolBar();
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_FILE_TRANSFER)));
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(ID_BLANK_BUTTON)));
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_DELETE_SELECTED)));
    EXPECT_TRUE(bar.IsButtonChecked(bar.CommandToIndex(ID_TOOL_SELECT)));
}

// Only activation makes a view the active view: a click into it, or the frame choosing it. The
// focus that the tree takes whenever it is reset changes nothing, so the canvas's select tool
// shows checked from the start.
TEST(CommandRouting, TheCanvasIsActiveAfterStartUpAndFileNewAndAClickActivatesAPane)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    CToolBar& bar = frame->StandardToolBar();
    const int select = bar.CommandToIndex(ID_TOOL_SELECT);
    EXPECT_EQ(frame->GetActiveView(), editor.Canvas());
    EXPECT_TRUE(bar.IsButtonChecked(select));

    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(CWnd::GetFocus(), editor.Tree());
    EXPECT_EQ(frame->GetActiveView(), editor.Canvas());
    EXPECT_TRUE(bar.IsButtonChecked(select));

    for (CView* pane : { static_cast<CView*>(editor.Tree()), static_cast<CView*>(editor.Properties()),
             static_cast<CView*>(editor.Canvas()) }) {
        CRect client;
        pane->GetClientRect(&client);
        const CPoint inside(client.right - 40, client.bottom - 20);
        SimulateMouse(pane, WM_LBUTTONDOWN, inside);
        SimulateMouse(pane, WM_LBUTTONUP, inside);
        PumpMessages();
        EXPECT_EQ(frame->GetActiveView(), pane);
    }
}

TEST(CommandRouting, DocumentAndFrameCommandsActFromEveryPane)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    editor.Tick();
    CMainFrame* frame = editor.Frame();
    CDravixDoc& doc = *editor.Doc();
    for (CView* pane : Panes(editor)) {
        pane->SetFocus();
        // Movable toggles the selected object's flag; delete and 57643 remove it.
        const int first = AddSelectedText(doc);
        frame->SendMessage(WM_COMMAND, ID_LOCK_SELECTED);
        EXPECT_EQ(doc.GetMsgObject(first).drag, 0);
        frame->SendMessage(WM_COMMAND, ID_DELETE_SELECTED);
        EXPECT_FALSE(Holds(doc, first));
        const int second = AddSelectedText(doc);
        frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO);
        EXPECT_FALSE(Holds(doc, second));
    }
}

TEST(CommandRouting, CtrlZAndAltBackspaceDeleteTheSelectedObject)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    editor.Tick();
    CDravixDoc& doc = *editor.Doc();
    const struct {
        UINT key;
        UINT modifiers;
    } keys[] = { { 'Z', kModControl }, { VK_BACK, kModAlt } };
    for (CView* pane : Panes(editor))
        for (const auto& k : keys) {
            pane->SetFocus();
            const int id = AddSelectedText(doc);
            SimulateKey(k.key, k.modifiers);
            EXPECT_FALSE(Holds(doc, id)) << k.key;
        }
    // With nothing selected the keys delete nothing.
    doc.SetSelectedId(-1);
    const std::size_t count = doc.Objects().size();
    SimulateKey('Z', kModControl);
    EXPECT_EQ(doc.Objects().size(), count);
}

TEST(CommandRouting, WorkFolderPickerKeepsTheOldFolderWhenTheNewOneCannotBeEntered)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    prompts.folderAnswers = { folder.path() + u'/', folder.filePath(QStringLiteral("gone")), std::nullopt };
    frame->SendMessage(WM_COMMAND, ID_SET_WORK_PATH);
    EXPECT_EQ(frame->WorkFolder(), folder.path());
    EXPECT_TRUE(prompts.messages.empty());
    frame->SendMessage(WM_COMMAND, ID_SET_WORK_PATH);
    EXPECT_EQ(frame->WorkFolder(), folder.path());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("gone")));
    EXPECT_EQ(prompts.messages[0].caption, QStringLiteral("KORVANE")) << "message boxes carry the program's name";
    // A cancelled picker changes nothing.
    frame->SendMessage(WM_COMMAND, ID_SET_WORK_PATH);
    EXPECT_EQ(frame->WorkFolder(), folder.path());
    EXPECT_TRUE(frame->IsReady());
    WorkFolder::Enter(editor.Frame()->WorkFolder());
}

TEST(CommandRouting, CtrlPPrintsABlankPageFromTheCanvasOnly)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("canvas.pdf"));
    ScriptedPrompts prompts;
    prompts.printAnswers = { pdf, folder.filePath(QStringLiteral("tree.pdf")) };
    // Only the canvas's map has the print command; with another pane active it is disabled.
    editor.Frame()->SetActiveView(editor.Tree());
    SimulateKey('P', kModControl);
    EXPECT_EQ(prompts.printAnswers.size(), 2u);
    editor.Frame()->SetActiveView(editor.Canvas());
    SimulateKey('P', kModControl);
    EXPECT_EQ(prompts.printAnswers.size(), 1u);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(CommandRouting, PrintSetupReachesTheApplicationAndPreviewTheCanvasOnly)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    CMainFrame* frame = editor.Frame();
    ScriptedPrompts prompts;
    prompts.pageSetupAnswers = { QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF()) };
    frame->SetActiveView(editor.Tree());
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(editor.app.GetPrinterSetup().pageLayout);
    EXPECT_TRUE(editor.app.GetPrinterSetup().pageLayout->pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));

    // Only the canvas's map has the preview; with another pane active it is disabled.
    EXPECT_FALSE(frame->IsCommandHandled(ID_FILE_PRINT_PREVIEW));
    frame->SetActiveView(editor.Canvas());
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    PrintPreviewWindow* preview = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = dynamic_cast<PrintPreviewWindow*>(window); shown && shown->isVisible()) preview = shown;
    ASSERT_NE(preview, nullptr);
    // One page, as the print has, on which the canvas draws nothing.
    EXPECT_EQ(preview->PageCount(), 1);
    const QImage page = preview->Pages()->grab().toImage();
    EXPECT_EQ(page.pixelColor(page.rect().center()), Qt::white);
    EXPECT_TRUE(prompts.messages.empty());
    preview->close();
}
