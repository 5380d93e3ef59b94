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
};
