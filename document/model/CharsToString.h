#pragma once

#include <QString>

#include <string_view>

// The first count bytes of a buffer as text in the ANSI code page; a count of 0 or less gives "".
// A count beyond the buffer takes what the buffer has.
QString CharsToString(std::string_view buffer, int count);
