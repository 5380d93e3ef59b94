#pragma once

#include "CFont.h"

class CDC;

// The "Arial" of a human-readable line, `height` dots high, selected into a device context for as
// long as the object lives; with `transparent`, text is drawn without its background meanwhile.
class SelectedArialFont
{
public:
    SelectedArialFont(CDC& dc, int height, bool transparent);
    ~SelectedArialFont();
    SelectedArialFont(const SelectedArialFont&) = delete;
    SelectedArialFont& operator=(const SelectedArialFont&) = delete;

private:
    CDC& m_dc;
    CFont m_previous;
    bool m_transparent;
    int m_previousMode = 0;
};
