/*
 * Holds the saveable drawing state and the mapping from logical coordinates to device pixels.
 * SaveDC pushes a snapshot onto m_saved. RestoreDC returns to one level, dropping that snapshot
 * and every later one. Map mode, extents and origin feed Mapping, which turns logical coordinates
 * into device pixels.
 */
#include "CDC.h"

int CDC::SaveDC()
{
    // Map mode, extents and the style phase are not in the snapshot, so RestoreDC leaves them as
    // they are.
    m_saved.push_back({ m_pen, m_brush, m_font, m_bkColor, m_bkMode, m_textColor, m_position, m_origin });
    return static_cast<int>(m_saved.size());
}

bool CDC::RestoreDC(int savedDC)
{
    const int count = static_cast<int>(m_saved.size());
    // Negative values count back from the newest save. Example: after three saves, -1 gives level
    // 3, and 2 restores the second save and keeps only the first. Zero, or a level past the count,
    // fails.
    const int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count) return false;
    // This is a copy, because the resize below destroys the element.
    const SavedState state = m_saved[static_cast<size_t>(level - 1)];
    m_saved.resize(static_cast<size_t>(level - 1));
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    m_bkColor = state.bkColor;
    m_bkMode = state.bkMode;
    m_textColor = state.textColor;
    m_position = state.position;
    m_origin = state.origin;
    return true;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(m_origin, CPoint(x, y));
}

int CDC::SetMapMode(int mode)
{
    // Any other mode is refused with 0, and the current mode stays.
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC) return 0;
    return std::exchange(m_mapMode, mode);
}

CSize CDC::SetWindowExt(CSize extent)
{
    return std::exchange(m_windowExt, extent);
}

CSize CDC::SetViewportExt(CSize extent)
{
    return std::exchange(m_viewportExt, extent);
}

QTransform CDC::Mapping() const
{
    QTransform mapping;
    // A zero window extent skips scaling, which avoids a division by zero.
    if (m_mapMode == MM_ANISOTROPIC && m_windowExt.cx != 0 && m_windowExt.cy != 0) {
        mapping.scale(static_cast<double>(m_viewportExt.cx) / m_windowExt.cx,
            static_cast<double>(m_viewportExt.cy) / m_windowExt.cy);
    }
    // The translation applies before the scale. Example: origin x 100 and a scale of 2 map logical
    // 150 to device 100.
    mapping.translate(-m_origin.x, -m_origin.y);
    return mapping;
}

int CDC::GetDeviceCaps(int index) const
{
    // This class always reports the screen's resolution; an unknown index answers 0.
    constexpr int screenPixelsPerInch = 96;
    switch (index) {
    case HORZRES:
        return Bounds().Width();
    case VERTRES:
        return Bounds().Height();
    case LOGPIXELSX:
    case LOGPIXELSY:
        return screenPixelsPerInch;
    case NUMCOLORS:
        return -1;
    default:
        return 0;
    }
}

int CDC::GetClipBox(CRect* rect) const
{
    const CRect bounds = Bounds();
    if (rect) *rect = bounds;
    // A null rect is allowed; only the region kind is returned then.
    return bounds.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}
