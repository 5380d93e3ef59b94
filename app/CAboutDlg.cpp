/*
 * Builds the About box layout in code and registers it under IDD_ABOUTBOX, so the constructor's
 * CDialog(IDD_ABOUTBOX) can find it. RegisterTemplate must therefore run before any CAboutDlg is
 * shown.
 */
#include "CAboutDlg.h"

#include "FrameworkIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) { }

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange*) { }

void CAboutDlg::RegisterTemplate()
{
    DialogTemplate about;
    about.caption = QStringLiteral(" KORVANE");
    about.size = CSize(235, 55);
    about.controls.push_back({ DialogControlTemplate::Icon, IDC_STATIC, QString(), 11, 17, 20, 20, 0 });
    about.controls.push_back({ DialogControlTemplate::Static, IDC_STATIC, QStringLiteral("KORVANE 3.1.8"), 40, 10, 119, 8, 0 });
    about.controls.push_back(
        { DialogControlTemplate::Static, IDC_STATIC, QStringLiteral("Editor for 152-dot printers"), 40, 25, 119, 8, 0 });
    // The only control with IDOK, and the default button, so it is the one that closes the box.
    about.controls.push_back({ DialogControlTemplate::DefaultButton, static_cast<UINT>(IDOK), QStringLiteral("OK"), 178, 7, 50, 14, 0 });
    RegisterDialogResource(IDD_ABOUTBOX, about);
}
