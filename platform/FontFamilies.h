#pragma once

#include <QString>

#include <vector>

// The face names of the installed fonts, as the font enumeration of the system gives them.
std::vector<QString> InstalledFontFaces();
