/*
 * Selects an "Arial" font of the given height into a device context while the object lives, then
 * restores the earlier font and background mode.
 */
#include "SelectedArialFont.h"

#include "CDC.h"

namespace {

CFont ArialFont(int height)
{
    LOGFONTW logFont;
    logFont.lfHeight = height;
    logFont.SetFaceName(QStringLiteral("Arial"));
    CFont font;
    font.CreateFontIndirectW(&logFont);
    return font;
}

} // namespace

SelectedArialFont::SelectedArialFont(CDC& dc, int height, bool transparent)
    : m_dc(dc)
    , m_previous(dc.SelectObject(ArialFont(height)))
    , m_transparent(transparent)
{
    // The earlier mode is saved only when transparent, and the destructor restores it only then.
    if (m_transparent)
        m_previousMode = m_dc.SetBkMode(TRANSPARENT);
}

SelectedArialFont::~SelectedArialFont()
{
    if (m_transparent)
        m_dc.SetBkMode(m_previousMode);
    m_dc.SelectObject(m_previous);
}
