#pragma once

#include "CWinApp.h"

// The application: one document template binding the document, the main frame and the canvas,
// the command line, and the About box.
class CDravixApp : public CWinApp
{
public:
    CDravixApp();
    ~CDravixApp() override;

    bool InitInstance() override;
    // Carries out the command line: a new message, or the file it names. False when that
    // fails; the program then ends with a failure status.
    bool Start(const CCommandLineInfo& commandLine);
    void OnAppAbout();
};
