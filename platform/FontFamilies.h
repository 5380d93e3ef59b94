#pragma once

#include <QString>

#include <vector>

// The face names of the installed fonts, as the font enumeration of the system gives them, and
// the Windows names of the faces that installed fonts stand in for ("Arial", "宋体"), each once.
std::vector<QString> InstalledFontFaces();
// A family's name without the foundry that the toolkit adds to tell apart a family several
// foundries make: "C059 [urw]" is "C059".
QString PlainFamilyName(const QString& family);
// Whether enumerating the installed fonts finds the face, under its own name or the installed
// family that carries it here.
bool IsFontFaceInstalled(const QString& face);
