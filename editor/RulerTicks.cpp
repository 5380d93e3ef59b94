#include "RulerTicks.h"

#include <algorithm>

namespace {

constexpr int kHorizontalStart = 28;

// Length of a tick by its place in each run of ten.
int TickLength(int counter, int longLength, int mediumLength, int shortLength)
{
    if (counter == 0) return longLength;
    return counter == 5 ? mediumLength : shortLength;
}

} // namespace

std::vector<RulerTick> RulerTickLines(unsigned style, const CRect& client, int tickCount, int step, int shift)
{
    std::vector<RulerTick> ticks;
    const bool vertical = (style & RWS_VERTICAL) != 0;
    if (!vertical && (style & RWS_HORIZONTAL) == 0) return ticks;
    // A step below one pixel would never leave the ruler.
    if (step < 1) return ticks;
    const bool farEdge = (style & RWS_TICKS_BOTTOM_RIGHT) != 0;
    const int start = vertical ? 0 : kHorizontalStart;
    const int end = vertical ? client.bottom : client.right;

    // The first tick at or after the start; tick i is the (i % 10)th of its run of ten.
    const int back = std::max(shift, 0);
    const int first = (back + step - 1) / step;
    for (int i = first; i <= tickCount; ++i) {
        const int counter = i % 10;
        const int p = start + step * i - back;
        if (p > end) break;
        RulerTick tick;
        if (farEdge) {
            const int edge = (vertical ? client.right : client.bottom) - 2;
            const int length = TickLength(counter, 13, 8, 4);
            tick = vertical ? RulerTick { { edge - length, p }, { edge, p } } : RulerTick { { p, edge - length }, { p, edge } };
        } else if (vertical) {
            const int edge = client.left + 2;
            tick = { { edge, p }, { edge + TickLength(counter, 13, 8, 4), p } };
        } else {
            const int edge = client.top + 1;
            tick = { { p, edge }, { p, edge + TickLength(counter, 8, 5, 3) } };
        }
        ticks.push_back(tick);
    }
    return ticks;
}
