/*
 * Holds a LOGFONTW by value, defaulting to Arial of height 16 and normal weight; create and get
 * copy it whole and fail on null.
 */
#include "CFont.h"

CFont::CFont()
{
    m_logFont.lfHeight = 16;
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = DEFAULT_CHARSET;
    m_logFont.SetFaceName(QStringLiteral("Arial"));
}

bool CFont::CreateFontIndirectW(const LOGFONTW* logFont)
{
    if (!logFont) return false;
    m_logFont = *logFont;
    return true;
}

bool CFont::GetLogFont(LOGFONTW* logFont) const
{
    if (!logFont) return false;
    *logFont = m_logFont;
    return true;
}
