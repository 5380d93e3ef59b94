/*
 * Maps each Code 39 character to its check value, which is its index in kCode39Characters, and to
 * its pattern in kPatterns, which follows the same order with '*' as entry 43.
 */
#include "Code39Patterns.h"

#include <cstring>

const char kCode39Characters[44] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

namespace {

// Same order as kCode39Characters, then '*'.
const char* const kPatterns[] = {
    "nnnwwnwnnn", "wnnwnnnnwn", "nnwwnnnnwn", "wnwwnnnnnn", "nnnwwnnnwn", // 0-4
    "wnnwwnnnnn", "nnwwwnnnnn", "nnnwnnwnwn", "wnnwnnwnnn", "nnwwnnwnnn", // 5-9
    "wnnnnwnnwn", "nnwnnwnnwn", "wnwnnwnnnn", "nnnnwwnnwn", "wnnnwwnnnn", // A-E
    "nnwnwwnnnn", "nnnnnwwnwn", "wnnnnwwnnn", "nnwnnwwnnn", "nnnnwwwnnn", // F-J
    "wnnnnnnwwn", "nnwnnnnwwn", "wnwnnnnwnn", "nnnnwnnwwn", "wnnnwnnwnn", // K-O
    "nnwnwnnwnn", "nnnnnnwwwn", "wnnnnnwwnn", "nnwnnnwwnn", "nnnnwnwwnn", // P-T
    "wwnnnnnnwn", "nwwnnnnnwn", "wwwnnnnnnn", "nwnnwnnnwn", "wwnnwnnnnn", // U-Y
    "nwwnwnnnnn", "nwnnnnwnwn", "wwnnnnwnnn", "nwwnnnwnnn", "nwnwnwnnnn", // Z - . space $
    "nwnwnnnwnn", "nwnnnwnwnn", "nnnwnwnwnn", "nwnnwnwnnn", // / + % *
};

} // namespace

int Code39Value(QChar c)
{
    // Zero is refused because strchr would match the terminating null and give 43, and codes above
    // 127 could not survive the cast to char.
    if (c.unicode() == 0 || c.unicode() > 127) return -1;
    const char* found = std::strchr(kCode39Characters, static_cast<char>(c.unicode()));
    return found ? static_cast<int>(found - kCode39Characters) : -1;
}

const char* Code39Pattern(QChar c)
{
    // '*' lies outside the set, so Code39Value would give -1 for it.
    if (c == QLatin1Char('*')) return kPatterns[43];
    const int value = Code39Value(c);
    return value < 0 ? "" : kPatterns[value];
}
