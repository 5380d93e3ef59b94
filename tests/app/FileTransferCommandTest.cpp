/*
 * Tests the file-transfer command and the dialog's removable-drive question.
 * Drives::SetVolumeSource replaces the system's drive list with temporary folders, each flagged
 * removable or not. Each test resets it to nullptr at the end so later tests see the real drives
 * again. The modal windows are driven from timers queued before the command is sent, so the timers
 * fire while each window waits for input. ScriptedPrompts supplies the OK or Cancel answers to
 * message boxes and records each question asked.
 */
#include "EditorApp.h"

#include "CFileManageDlg.h"
#include "Drives.h"
#include "EditorCommandIds.h"
#include "ScriptedPrompts.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Returns the first shown top-level window whose title matches exactly, or null when none does.
QWidget* VisibleWindowTitled(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

// The picker comes first. Escape there opens no transfer; a drive chosen with Enter opens it,
// with its texts from "Language.ini".
TEST(FileTransferCommand, OpensTheDialogWithItsTextsFromLanguageIniAfterADriveIsPicked)
{
    QTemporaryDir drive;
    Drives::SetVolumeSource([&] { return std::vector<Drives::Volume> { { drive.path(), false } }; });
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    // The first pass cancels the picker and the second picks the drive, so both outcomes are
    // checked against the same drive.
    for (const bool pick : { false, true }) {
        bool pickerShown = false;
        bool transferShown = false;
        QStringList labels;
        // Runs inside the picker's own event loop, because SendMessage below does not return until
        // the windows close.
        QTimer::singleShot(0, [&] {
            QWidget* picker = VisibleWindowTitled("Select Disk");
            pickerShown = picker != nullptr;
            if (pick) {
                // Down moves to the only listed drive and Return accepts it.
                SimulateKey(VK_DOWN);
                SimulateKey(VK_RETURN);
            } else {
                SimulateKey(VK_ESCAPE);
            }
            // Queued again, so it runs only after the picker has closed and the transfer window
            // has had its turn to open.
            QTimer::singleShot(0, [&] {
                QWidget* transfer = VisibleWindowTitled("File Transfer");
                transferShown = transfer != nullptr;
                if (!transfer) return;
                for (const QLabel* label : transfer->findChildren<QLabel*>())
                    labels.append(label->text());
                transfer->close();
            });
        });
        editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_TRANSFER);
        PumpMessages();
        EXPECT_TRUE(pickerShown);
        EXPECT_EQ(transferShown, pick);
        // Picking the drive creates the folder MSG1 on it, and cancelling creates nothing.
        EXPECT_EQ(QFileInfo::exists(drive.filePath("MSG1")), pick);
        if (pick) {
            EXPECT_TRUE(labels.contains("Path:"));
            EXPECT_TRUE(labels.contains("Name:"));
        }
    }
    Drives::SetVolumeSource(nullptr);
}

TEST(FileTransferCommand, AskRemovableDiskOffersEachRemovableDriveInTurnUntilOneIsTaken)
{
    QTemporaryDir root;
    const QString first = root.filePath("first stick");
    const QString second = root.filePath("second stick");
    // The volume source lists the second stick first, then a fixed drive that is never offered.
    Drives::SetVolumeSource([&] {
        return std::vector<Drives::Volume> { { second, true }, { root.path(), false }, { first, true } };
    });
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    ScriptedPrompts prompts;
    CFileManageDlg dialog;

    // Both drives refused: the call returns false and no drive is kept.
    prompts.messageAnswers = { IDCANCEL, IDCANCEL };
    EXPECT_FALSE(dialog.AskRemovableDisk());
    EXPECT_EQ(dialog.Drive(), QString());
    // Each round asks the first stick and then the second, so OK on the second question takes the
    // second stick.
    prompts.messageAnswers = { IDCANCEL, IDOK };
    EXPECT_TRUE(dialog.AskRemovableDisk());
    EXPECT_EQ(dialog.Drive(), second + '/');

    // The texts of [Item20] in the shipped "Language.ini", each removable drive in the order of
    // the drives, asked with OK and Cancel.
    QStringList asked;
    for (const ScriptedPrompts::Message& message : prompts.messages) {
        asked.append(message.text);
        EXPECT_EQ(message.caption, "File Transfer");
        EXPECT_EQ(message.style, MB_OKCANCEL);
    }
    const QString firstQuestion = "Transfer messages to the removable disk " + first + '/';
    const QString secondQuestion = "Transfer messages to the removable disk " + second + '/';
    EXPECT_EQ(asked, QStringList({ firstQuestion, secondQuestion, firstQuestion, secondQuestion }));
    Drives::SetVolumeSource(nullptr);
}

} // namespace
