#include "QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

// A name chosen in the save dialog that an existing file has is taken as it is: what the name
// stands for is the caller's (the editor saves into a folder named after it, never over the
// file), so no question about replacing that file comes between.
TEST(QtPrompts, TheSaveDialogTakesAnExistingFileNameWithoutAsking)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("1.VRX"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("m"), 1);
    file.close();

    // The operator's hands: the name chosen and confirmed, and Yes to any question.
    bool asked = false;
    QTimer hands;
    QObject::connect(&hands, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            asked = true;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(shown); dialog && dialog->isVisible()) {
            dialog->selectFile(existing);
            // From a timer of its own: this one must go on firing while a question waits.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        }
    });
    hands.start(10);
    QtPrompts prompts;
    const auto chosen = prompts.SaveFileName(QStringLiteral("VRX Files (*.VRX)|*.VRX||"),
        QStringLiteral("VRX Files (*VRX)"), dir.path());
    hands.stop();
    EXPECT_FALSE(asked);
    EXPECT_EQ(chosen, existing);
}
