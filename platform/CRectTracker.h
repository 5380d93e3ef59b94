#pragma once

#include "CRect.h"

// Holds an object's rectangle, which the operator moves and resizes on the canvas.
class CRectTracker
{
public:
    CRect m_rect;

    bool operator==(const CRectTracker&) const = default;
};
