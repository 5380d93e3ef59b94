// Starts the editor as main() does, lets its clock tick, and saves a picture of the screen:
//   grab_main_window picture.png
// Run it on a display (for example under xvfb-run) to see the main window as an operator would.
#include "CDravixApp.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    char* appArgv[] = { argv[0], nullptr };
    int appArgc = 1;
    QApplication application(appArgc, appArgv);
    CDravixApp app;
    if (!app.InitInstance()) return 1;
    PumpMessagesFor(2500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(picture) ? 0 : 1;
}
