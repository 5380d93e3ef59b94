#pragma once

#include <QString>

// The Marlett symbol font (window buttons drawn as letters: "r" is the close cross) is not
// installed here. Its letters are drawn as the Unicode symbols that look the same, in a face
// that has them.
QString MarlettStandInFace();
QString MarlettSymbols(const QString& text);
