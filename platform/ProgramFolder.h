#pragma once

#include <QString>

// The full path of the running executable, like GetModuleFileNameW.
QString ProgramFilePath();

// The folder of the running executable, ending in '/'.
QString ProgramFolder();
