#include "CDravixApp.h"

#include "CDravixDoc.h"
#include "CDravixView.h"
#include "CMainFrame.h"
#include "EditorResources.h"
#include "FrameworkIds.h"

CDravixApp::CDravixApp() = default;

CDravixApp::~CDravixApp() = default;

bool CDravixApp::InitInstance()
{
    RegisterEditorResources();
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, CDravixDoc::GetThisClass(), CMainFrame::GetThisClass(), CDravixView::GetThisClass()));

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) return false;

    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return true;
}
