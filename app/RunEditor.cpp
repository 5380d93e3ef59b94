#include "RunEditor.h"

#include "CDravixApp.h"
#include "QtPrompts.h"

int RunEditor()
{
    QtPrompts prompts;
    SetActivePrompts(&prompts);
    int status = 1;
    {
        // The application lives here, not as a static: its windows go while the toolkit is still
        // up, and when the toolkit ends the process from inside the loop (the display is gone),
        // no window is torn down among the statics that are then being destroyed.
        CDravixApp app;
        // A start that fails (a file on the command line that cannot be opened) has been told to
        // the operator already; the status says so to whoever started the program.
        if (app.InitInstance()) status = app.Run();
    }
    SetActivePrompts(nullptr);
    return status;
}
