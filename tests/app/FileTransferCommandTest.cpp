#include "EditorApp.h"

#include "Drives.h"
#include "EditorCommandIds.h"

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

} // namespace
