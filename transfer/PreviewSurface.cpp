/*
 * Paints through the set painter, if any, then the base frame.
 */
#include "PreviewSurface.h"

#include "CPaintDC.h"

void PreviewSurface::OnPaint()
{
    {
        // The block ends this paint context before the base paints.
        CPaintDC dc(this);
        if (m_painter) m_painter(this, dc);
    }
    CStatic::OnPaint();
}
