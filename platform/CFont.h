#pragma once

#include "LOGFONTW.h"

// A font as a value: the logical font it was created from. How it maps onto a real face is
// FontMapping's business, done when the font is used.
class CFont
{
public:
    // The default font of a fresh device context.
    CFont();

    bool CreateFontIndirectW(const LOGFONTW* logFont);
    bool GetLogFont(LOGFONTW* logFont) const;
    const LOGFONTW& LogFont() const { return m_logFont; }

    bool operator==(const CFont&) const = default;

private:
    LOGFONTW m_logFont;
};
