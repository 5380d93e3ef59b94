/*
 * Clamps count to the buffer's size, then decodes that prefix with FromAnsi.
 */
#include "CharsToString.h"

#include "AnsiCodePage.h"

#include <algorithm>

QString CharsToString(std::string_view buffer, int count)
{
    if (count <= 0) return {};
    return FromAnsi(buffer.substr(0, std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(count))));
}
