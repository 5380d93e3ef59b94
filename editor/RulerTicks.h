#pragma once

#include "CPoint.h"
#include "CRect.h"

#include <vector>

// Style bits of a ruler.
constexpr unsigned RWS_VERTICAL = 0x01;
constexpr unsigned RWS_HORIZONTAL = 0x02;
constexpr unsigned RWS_TICKS_TOP_LEFT = 0x04;
constexpr unsigned RWS_TICKS_BOTTOM_RIGHT = 0x08;
constexpr unsigned RWS_RAISED = 0x10;
constexpr unsigned RWS_SUNKEN = 0x20;

// One tick, drawn with MoveTo(from) and LineTo(to), so `to` itself is not set.
struct RulerTick
{
    CPoint from;
    CPoint to;

    bool operator==(const RulerTick&) const = default;
};

// The ticks of a ruler of the given style over its client rectangle: numbered 0 to tickCount,
// `step` pixels apart, every tenth long and every fifth between them medium. A horizontal
// ruler starts at x 28 so its ticks line up with the canvas beside the vertical ruler. The
// ticks move back by `shift` pixels with a scrolled canvas; those that would go before the
// start are not drawn.
std::vector<RulerTick> RulerTickLines(unsigned style, const CRect& client, int tickCount, int step, int shift);
