#pragma once

#include <QChar>

// Codabar characters in the order of their values 0 to 19 (start/stop characters A to D last).
extern const char kCodabarCharacters[21];
// Seven elements per character (bar, space, ..., bar), 'n' narrow and 'w' wide, then the narrow gap
// between characters; the empty string for a character outside the set.
const char* CodabarPattern(QChar c);
// The value of a character of the set, -1 for any other character.
int CodabarValue(QChar c);
