#include "EditorApp.h"

#include "CFileManageDlg.h"
#include "Drives.h"
#include "EditorCommandIds.h"
#include "ScriptedPrompts.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QWidget* VisibleWindowTitled(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

TEST(FileTransferCommand, OpensTheDialogWithItsTextsFromLanguageIniAfterTheDrivePicker)
{
    QTemporaryDir drive;
    Drives::SetVolumeSource([&] { return std::vector<Drives::Volume> { { drive.path(), false } }; });
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    bool pickerShown = false;
    QStringList labels;
    // The picker comes first; Escape there leaves no drive, then the dialog is closed.
    QTimer::singleShot(0, [&] {
        QWidget* picker = VisibleWindowTitled("Select Disk");
        pickerShown = picker != nullptr;
        if (picker) picker->close();
        QTimer::singleShot(0, [&] {
            QWidget* transfer = VisibleWindowTitled("File Transfer");
            if (!transfer) return;
            for (const QLabel* label : transfer->findChildren<QLabel*>())
                labels.append(label->text());
            transfer->close();
        });
    });
    editor.Frame()->SendMessage(WM_COMMAND, ID_FILE_TRANSFER);
    EXPECT_TRUE(pickerShown);
    EXPECT_TRUE(labels.contains("Path:"));
    EXPECT_TRUE(labels.contains("Name:"));
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("MSG1")));
    Drives::SetVolumeSource(nullptr);
}

TEST(FileTransferCommand, AskRemovableDiskOffersEachRemovableDriveInTurnUntilOneIsTaken)
{
    QTemporaryDir root;
    const QString first = root.filePath("first stick");
    const QString second = root.filePath("second stick");
    Drives::SetVolumeSource([&] {
        return std::vector<Drives::Volume> { { second, true }, { root.path(), false }, { first, true } };
    });
    EditorApp editor;
    ASSERT_TRUE(editor.started);
    ScriptedPrompts prompts;
    CFileManageDlg dialog;

    prompts.messageAnswers = { IDCANCEL, IDCANCEL };
    EXPECT_FALSE(dialog.AskRemovableDisk());
    EXPECT_EQ(dialog.Drive(), QString());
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
