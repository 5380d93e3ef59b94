/*
 * Skips blanks, reads one sign, then accumulates digits, saturating rather than overflowing.
 */
#include "WToI.h"

#include <algorithm>
#include <limits>

int WToI(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || (text.at(i) >= u'\t' && text.at(i) <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) negative = text.at(i++) == u'-';
    // Capping at 2^31 keeps value bounded; negated it is exactly INT_MIN, while positives clip one
    // lower to INT_MAX, so "-9999999999" gives -2147483648.
    constexpr long long limit = 1LL << 31;
    long long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = std::min(value * 10 + (text.at(i).unicode() - u'0'), limit);
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}
