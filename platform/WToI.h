#pragma once

#include <QString>

// A decimal number the way _wtoi reads it: leading blanks, an optional sign, then digits up to
// the first other character; no digits give 0, and the value saturates instead of overflowing.
int WToI(const QString& text);
