#include "CDravixApp.h"
#include "QtPrompts.h"

#include <QApplication>

CDravixApp theApp;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtPrompts prompts;
    SetActivePrompts(&prompts);
    // A start that fails (a file on the command line that cannot be opened) has been told to the
    // operator already; the status says so to whoever started the program.
    if (!theApp.InitInstance()) return 1;
    return theApp.Run();
}
