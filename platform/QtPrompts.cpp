/*
 * Maps the Win32-style prompt calls onto modal Qt dialogs parented to the active window. Style
 * bits choose the message box's icon and buttons, and Qt's answers map back to Win32 answer
 * numbers. An empty path from a file or folder dialog becomes nothing, the form a cancellation
 * takes.
 */
#include "QtPrompts.h"

#include "FileDialogFilter.h"
#include "InputState.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The low four bits of a style pick the buttons and the next four pick the icon, as the MB_
// constants lay them out; MB_DEFBUTTON2 lies outside both masks.
constexpr unsigned kButtonMask = 0x0F;
constexpr unsigned kIconMask = 0xF0;

QMessageBox::Icon IconOf(unsigned style)
{
    switch (style & kIconMask) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    // Any other icon bits, none included, give a box without an icon.
    default:
        return QMessageBox::NoIcon;
    }
}

std::optional<QString> Chosen(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    return path;
}

} // namespace

int QtPrompts::MessageBox(const QString& text, const QString& caption, unsigned style)
{
    QMessageBox box(IconOf(style), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    switch (style & kButtonMask) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & MB_DEFBUTTON2) != 0 ? QMessageBox::No : QMessageBox::Yes);
        // Escape presses No, so closing the box that way answers IDNO.
        box.setEscapeButton(QMessageBox::No);
        break;
    // MB_OK and any button bits not handled above show a single OK button.
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int answer = box.exec();
    // The box took whatever the mouse did meanwhile, the release of a button pressed before it
    // showed included: the buttons are as the toolkit last saw them.
    InputState::RecordMouse(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(), QCursor::pos());
    // Any answer other than Cancel, Yes or No, Ok included, maps to IDOK.
    switch (answer) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

std::optional<QString> QtPrompts::OpenFileName(const QString& filter, const QString& initialFolder)
{
    return Chosen(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), initialFolder, ToDialogFilter(filter)));
}

std::optional<QString> QtPrompts::SaveFileName(
    const QString& filter, const QString& defaultExtension, const QString& initialFolder)
{
    // What the name stands for is the caller's (the editor saves into a folder named after it), so
    // the dialog asks nothing about replacing a file of that name.
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), initialFolder,
        ToDialogFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
    // A name that is still empty once the default extension has been applied counts as cancelled.
    return Chosen(WithDefaultExtension(chosen, defaultExtension));
}

std::optional<QString> QtPrompts::FolderName(const QString& title, const QString& initialFolder)
{
    return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialFolder));
}

bool QtPrompts::PrintDialog(QPrinter& printer, bool direct)
{
    // A direct print confirms the printer as it stands without showing any dialog.
    if (direct) return true;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::PageSetupDialog(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
