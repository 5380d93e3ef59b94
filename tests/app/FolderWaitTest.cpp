#include "EditorApp.h"

#include "CommandIds.h"
#include "FolderLock.h"
#include "ScriptedPrompts.h"

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;

// While another holder keeps the message folder, Open and Save wait with the wait cursor and a
// status text that names the folder, and the windows keep handling their events: the timer that
// looks and then lets the folder go runs during the wait. Afterwards all is as before.
TEST(FolderWait, OpenAndSaveShowTheyWaitAndKeepTheWindowsGoing)
{
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    ScriptedPrompts prompts;
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("msg/"));
    prompts.fileAnswers.push_back(work.filePath(QStringLiteral("msg.VRX")));
    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    ASSERT_TRUE(prompts.messages.empty());
    CStatusBar& status = editor.Frame()->StatusBar();
    const QString idle = status.GetPaneText(0);

    for (const UINT command : { ID_FILE_SAVE, ID_FILE_OPEN }) {
        SCOPED_TRACE(command);
        std::optional<FolderLock> held(std::in_place, folder, 0ms);
        ASSERT_EQ(held->GetState(), FolderLock::State::Held);
        QString shown;
        bool waitCursor = false;
        // The timer goes with the case, so a wait that gave up early leaves nothing to fire later.
        const QObject scope;
        QTimer::singleShot(200ms, &scope, [&] {
            shown = status.GetPaneText(0);
            waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            held.reset();
        });
        if (command == ID_FILE_OPEN) prompts.fileAnswers.push_back(folder + QStringLiteral("1.VRX"));
        editor.Frame()->SendMessage(WM_COMMAND, command);

        EXPECT_FALSE(held);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Waiting for \"%1\"").arg(folder))) << shown.toStdString();
        EXPECT_TRUE(waitCursor);
        EXPECT_EQ(status.GetPaneText(0), idle);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(prompts.messages.empty());
    }
}

} // namespace
