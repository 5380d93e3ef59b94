/*
 * Maps Codabar characters to values by their position in kCodabarCharacters, and values to element
 * patterns, with -1 and the empty pattern for anything outside the set.
 */
#include "CodabarPatterns.h"

#include <cstring>

const char kCodabarCharacters[21] = "0123456789-$:/.+ABCD";

namespace {

const char* const kPatterns[] = {
    "nnnnnwwn", "nnnnwwnn", "nnnwnnwn", "wwnnnnnn", "nnwnnwnn", // 0-4
    "wnnnnwnn", "nwnnnnwn", "nwnnwnnn", "nwwnnnnn", "wnnwnnnn", // 5-9
    "nnnwwnnn", "nnwwnnnn", "wnnnwnwn", "wnwnnnwn", "wnwnwnnn", // - $ : / .
    "nnwnwnwn", "nnwwnwnn", "nwnwnnwn", "nnnwnwwn", "nnnwwwnn", // + A B C D
};

} // namespace

int CodabarValue(QChar c)
{
    // NUL and non-ASCII are rejected first; strchr would match NUL at the terminator and answer
    // 20, past the pattern table.
    if (c.unicode() == 0 || c.unicode() > 127) return -1;
    const char* found = std::strchr(kCodabarCharacters, static_cast<char>(c.unicode()));
    return found ? static_cast<int>(found - kCodabarCharacters) : -1;
}

const char* CodabarPattern(QChar c)
{
    const int value = CodabarValue(c);
    // A value of -1 maps to the empty pattern, which callers treat as nothing to draw.
    return value < 0 ? "" : kPatterns[value];
}
