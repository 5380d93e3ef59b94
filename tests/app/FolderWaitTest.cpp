#include "EditorApp.h"

#include "ChildChecks.h"
#include "CommandIds.h"
#include "FolderLock.h"
#include "ScriptedPrompts.h"
#include "WindowManagerClose.h"
#include "XvfbDisplay.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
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
        // The folder is named as every message names one, without a trailing '/'.
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Waiting for \"%1\":").arg(folder.chopped(1))))
            << shown.toStdString();
        EXPECT_TRUE(waitCursor);
        EXPECT_EQ(status.GetPaneText(0), idle);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(prompts.messages.empty());
    }
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Message A saved in a folder of its own and message B beside it, and the editor showing A.
// Another holder keeps A's folder while a save of A waits for it, until a timer lets it go.
class WaitForHeldFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.started);
        prompts.fileAnswers.push_back(work.filePath(QStringLiteral("A.VRX")));
        editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        savedA = ReadAll(fileA);
        const QByteArray messageB = QByteArray(savedA).replace("^msg\r\n", "^other\r\n");
        ASSERT_NE(messageB, savedA);
        ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("B")));
        ASSERT_TRUE(QFile::copy(folderA + QStringLiteral("1.bin"), folderB + QStringLiteral("1.bin")));
        QFile b(fileB);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        ASSERT_EQ(b.write(messageB), messageB.size());
        b.close();
        ASSERT_EQ(editor.Doc()->FilePath(), fileA);
    }

    // Saves A while another holder keeps its folder; `meanwhile` runs during the wait, and
    // `leaving` as the holder lets the folder go.
    void SaveWhileHeld(std::function<void()> meanwhile, std::function<void()> leaving = [] { })
    {
        std::optional<FolderLock> held(std::in_place, folderA, 0ms);
        ASSERT_EQ(held->GetState(), FolderLock::State::Held);
        const QObject scope;
        QTimer::singleShot(50ms, &scope, std::move(meanwhile));
        QTimer::singleShot(300ms, &scope, [&] {
            leaving();
            held.reset();
        });
        editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        EXPECT_FALSE(held);
    }

    // A's file dated long ago, so that a save that writes it shows.
    void AgeFileA()
    {
        QFile file(fileA);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    bool FileARewritten() const { return QFileInfo(fileA).lastModified() > longAgo; }

    // What a holder leaves behind in A's folder that blocks the save: it refuses with a message.
    void BlockTheSave()
    {
        QFile leftover(folderA + QStringLiteral(".dravix-save"));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }

    // On an X server, the window manager's close request for the frame comes while the save of A
    // waits; the save then writes A, or refuses with a message when `blocked`. The message box
    // is modal as the real one: a window under it throws a close request away.
    void CloseRequestDuringTheSave(bool blocked)
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const CWnd* frame = editor.Frame();
        const WId window = frame->ClientWidget()->window()->winId();
        AgeFileA();
        bool frameDuringMessage = false;
        prompts.whileShown = [&] {
            QDialog box;
            QTimer::singleShot(200ms, &box, &QDialog::accept);
            box.exec();
            frameDuringMessage = editor.app.m_pMainWnd == frame;
        };
        SaveWhileHeld([window] { EXPECT_TRUE(SendWindowManagerClose(window)); },
            [this, blocked] {
                if (blocked) BlockTheSave();
            });

        ASSERT_EQ(editor.app.m_pMainWnd, frame);
        if (blocked) {
            EXPECT_EQ(prompts.messages.size(), 1u);
            EXPECT_TRUE(frameDuringMessage);
        } else {
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_TRUE(FileARewritten());
            EXPECT_EQ(ReadAll(fileA), savedA);
        }
        ReturnToTheLoop();
        EXPECT_EQ(editor.app.m_pMainWnd, nullptr);
    }

    // What the wait held back is carried out once control is back in the message loop.
    static void ReturnToTheLoop() { PumpMessagesFor(100); }

    // The frame's close box, through the toolkit's window, as the window manager's request arrives.
    std::function<void()> CloseBox() const
    {
        QWindow* window = editor.Frame()->ClientWidget()->window()->windowHandle();
        EXPECT_TRUE(window);
        return [window] {
            if (window) window->close();
        };
    }

    EditorApp editor;
    ScriptedPrompts prompts;
    QTemporaryDir work;
    const QString folderA = work.filePath(QStringLiteral("A/"));
    const QString folderB = work.filePath(QStringLiteral("B/"));
    const QString fileA = folderA + QStringLiteral("1.VRX");
    const QString fileB = folderB + QStringLiteral("1.VRX");
    QByteArray savedA;
    const QDateTime longAgo { QDate(2001, 1, 1), QTime(0, 0), Qt::UTC };
};

// File Open posted while the save of A waits runs after that save: A's file holds A, then B opens.
TEST_F(WaitForHeldFolder, ACommandPostedDuringTheWaitRunsAfterTheSave)
{
    SaveWhileHeld([this] {
        prompts.fileAnswers.push_back(fileB);
        editor.Frame()->PostMessage(WM_COMMAND, ID_FILE_OPEN);
    });

    EXPECT_EQ(ReadAll(fileA), savedA);
    EXPECT_EQ(editor.Doc()->FilePath(), fileA);
    ReturnToTheLoop();
    EXPECT_EQ(editor.Doc()->FilePath(), fileB);
    EXPECT_EQ(ReadAll(fileA), savedA);
    EXPECT_TRUE(prompts.messages.empty());
}

// The close box pressed while the save waits closes the frame once the save has written A.
TEST_F(WaitForHeldFolder, TheCloseBoxPressedDuringTheWaitClosesTheFrameAfterTheSave)
{
    AgeFileA();
    SaveWhileHeld(CloseBox());

    ASSERT_EQ(editor.app.m_pMainWnd, editor.Frame());
    EXPECT_TRUE(FileARewritten());
    EXPECT_EQ(ReadAll(fileA), savedA);
    ReturnToTheLoop();
    EXPECT_EQ(editor.app.m_pMainWnd, nullptr);
    EXPECT_TRUE(prompts.messages.empty());
}

// A save that waited and then refuses (what the holder left blocks the folder) shows its message
// while the close box's request still waits: the frame closes after the save, not under its message.
TEST_F(WaitForHeldFolder, TheCloseBoxPressedDuringTheWaitWaitsOutTheMessageThatFollows)
{
    const CWnd* frame = editor.Frame();
    bool frameDuringMessage = false;
    prompts.whileShown = [&] {
        // A message box's own loop, as the operator reads it.
        QEventLoop reading;
        QTimer::singleShot(100ms, &reading, &QEventLoop::quit);
        reading.exec();
        frameDuringMessage = editor.app.m_pMainWnd == frame;
    };
    SaveWhileHeld(CloseBox(), [this] { BlockTheSave(); });

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(frameDuringMessage);
    ASSERT_EQ(editor.app.m_pMainWnd, frame);
    ReturnToTheLoop();
    EXPECT_EQ(editor.app.m_pMainWnd, nullptr);
}

// The window manager's close request on a real X server, which the toolkit holds back with the
// keys and clicks while the save waits: the frame closes after the save, also after the message
// of a save that then refuses. The editor runs in a child of the tests on an Xvfb of their own.
TEST_F(WaitForHeldFolder, TheWindowManagersCloseRequestDuringTheWaitClosesTheFrameAfterTheSave)
{
    const XvfbDisplay display;
    if (!display.IsRunning()) GTEST_SKIP() << display.Error().toStdString();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool blocked : { false, true }) {
        SCOPED_TRACE(blocked ? "the save refuses" : "the save writes A");
        EXPECT_EXIT(
            std::exit(FailedChecks([&] { CloseRequestDuringTheSave(blocked); })), ::testing::ExitedWithCode(0), "");
    }
}

// A window that counts its timer's ticks.
class TickCounter : public CWnd
{
public:
    void OnTimer(UINT_PTR) override { ++ticks; }
    int ticks = 0;
};

// A window's timer ticks up to the save, not once while the save waits for its folder (a tick
// could start what the wait holds back), and again once the save has ended.
TEST_F(WaitForHeldFolder, NoWindowTimerTicksWhileTheSaveWaits)
{
    TickCounter counter;
    ASSERT_TRUE(counter.Create(QString(), QString(), WS_CHILD, CRect(0, 0, 10, 10), editor.Frame(), 0x7000));
    ASSERT_EQ(counter.SetTimer(1, 5), 1u);
    PumpMessagesFor(50);
    const int beforeTheSave = counter.ticks;
    EXPECT_GT(beforeTheSave, 0);

    SaveWhileHeld([] { });

    EXPECT_EQ(counter.ticks, beforeTheSave);
    ReturnToTheLoop();
    EXPECT_GT(counter.ticks, beforeTheSave);
}

// Ctrl+S, and a close sent to the frame as the holder lets the folder go: the frame ends inside
// the save's command, which goes on without it; A is still written, and nothing touches the
// ended frame.
TEST_F(WaitForHeldFolder, AFrameClosedWhileItsSaveWaitsIsLeftAloneAfterTheSave)
{
    AgeFileA();
    editor.Canvas()->SetFocus();
    PumpMessages();
    std::optional<FolderLock> held(std::in_place, folderA, 0ms);
    ASSERT_EQ(held->GetState(), FolderLock::State::Held);
    const QObject scope;
    QTimer::singleShot(50ms, &scope, [&] {
        held.reset();
        editor.Frame()->SendMessage(WM_CLOSE);
    });
    // The key's release finds no window: its press closed it.
    PressKeyAsDelivered('S', Qt::ControlModifier);

    EXPECT_FALSE(held);
    EXPECT_EQ(editor.app.m_pMainWnd, nullptr);
    EXPECT_TRUE(FileARewritten());
    EXPECT_EQ(ReadAll(fileA), savedA);
    ReturnToTheLoop();
    EXPECT_TRUE(prompts.messages.empty());
}

} // namespace
