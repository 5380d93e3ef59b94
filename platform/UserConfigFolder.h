#pragma once

#include <QString>

// The folder in which the user's settings of programs are kept (on Linux usually ~/.config),
// without a trailing '/'. Empty when the system names none.
QString UserConfigFolder();
