#pragma once

#include "CBrush.h"
#include "CRect.h"
#include "ElementExpansion.h"

#include <QString>

class CDC;

// Paints bars black and spaces white on a device context, for the symbologies' Draw operations.
class BarPainter
{
public:
    explicit BarPainter(CDC& dc);

    void Fill(const CRect& rect, bool bar);
    // Paints an element string from `x`, each element `height` high from `top`; answers the x
    // after the last element.
    int PaintElements(const QString& elements, int x, int top, int height, const ElementWidths& widths);

private:
    CDC& m_dc;
    CBrush m_black;
    CBrush m_white;
};
