#pragma once

#include <QString>

#include <optional>

class QPrinter;

// Answers of a message box, as Win32 numbers them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Message box styles the system uses.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
// The second button (No of Yes and No) is the default: Enter keeps what No keeps.
constexpr unsigned MB_DEFBUTTON2 = 0x100;

// Everything that asks the operator something. The editor installs a windowed implementation;
// tests install a scripted one, so nothing ever blocks waiting for a person.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual int MessageBox(const QString& text, const QString& caption, unsigned style) = 0;
    // filter in the Win32 form "name|pattern|name|pattern||"; an empty result means cancelled.
    virtual std::optional<QString> OpenFileName(const QString& filter, const QString& initialFolder) = 0;
    // A name to save under, chosen without any question about replacing a file of that name.
    virtual std::optional<QString> SaveFileName(
        const QString& filter, const QString& defaultExtension, const QString& initialFolder)
        = 0;
    virtual std::optional<QString> FolderName(const QString& title, const QString& initialFolder) = 0;
    // The print dialog on a printer already set up: true when the operator confirmed it, the
    // printer then holding the choices made; direct skips the dialog and confirms the printer.
    virtual bool PrintDialog(QPrinter& printer, bool direct) = 0;
    // The page-setup dialog on a printer: true when confirmed, the printer then set up as chosen.
    virtual bool PageSetupDialog(QPrinter& printer) = 0;
};

// The prompts in use. With none installed, message boxes answer IDOK and pickers are cancelled.
Prompts& ActivePrompts();
// Installs prompts (not owned); nullptr returns to the silent default.
void SetActivePrompts(Prompts* prompts);

// Shows a message box through the active prompts, like AfxMessageBox: captioned with the
// application's name.
int AfxMessageBox(const QString& text, unsigned style = MB_OK);
