/*
 * Sets up and starts the application. The constructor binds the About and print-setup commands.
 * Start then registers the editor resources and dialog templates before any window can ask for
 * them, adds the single document template, and lets the command line open a new or named document.
 * The main window is shown maximized only after that succeeds.
 */
#include "CDravixApp.h"

#include "CAboutDlg.h"
#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CFileManageDlg.h"
#include "CMainFrame.h"
#include "EditorResources.h"
#include "FrameworkIds.h"

CDravixApp::CDravixApp()
{
    m_pszAppName = QStringLiteral("KORVANE");
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CDravixApp::~CDravixApp() = default;

bool CDravixApp::InitInstance()
{
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    return Start(commandLine);
}

bool CDravixApp::Start(const CCommandLineInfo& commandLine)
{
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(4);
    RegisterEditorResources();
    CAboutDlg::RegisterTemplate();
    CFileManageDlg::RegisterResources();
    // The frame opens the file-transfer dialog through this callback, so it needs no knowledge of
    // CFileManageDlg; each call runs a fresh dialog modally.
    CMainFrame::SetFileTransferDialog([] {
        CFileManageDlg dialog;
        dialog.DoModal();
    });
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, CDravixDoc::GetThisClass(), CMainFrame::GetThisClass(), CDravixView::GetThisClass()));
    // A file that cannot be opened has been reported; the program then ends.
    if (!ProcessShellCommand(commandLine)) return false;

    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return true;
}

void CDravixApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
