#pragma once

#include <QChar>

// Code 39 character set in the order of its check values 0 to 42; '*' (start/stop) has no value.
extern const char kCode39Characters[44];
// Nine elements per character (bar, space, ..., bar), 'n' narrow and 'w' wide, then the narrow gap
// between characters; the empty string for a character outside the set.
const char* Code39Pattern(QChar c);
// The check value of a character of the set, -1 for any other character.
int Code39Value(QChar c);
