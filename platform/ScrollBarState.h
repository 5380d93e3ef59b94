#pragma once

#include "SCROLLINFO.h"

// One standard scroll bar of a window, kept by Win32's rules: the page never exceeds the range,
// the position stays within min .. max - (page - 1), and a bar with nothing to scroll hides
// itself (or is only disabled when asked with SIF_DISABLENOSCROLL).
class ScrollBarState
{
public:
    // Applies the fields named by info.fMask; returns the resulting position.
    int Set(const SCROLLINFO& info);
    // Fills the fields named by info->fMask; false when the bar was never set up.
    bool Get(SCROLLINFO* info) const;

    int Pos() const { return m_info.nPos; }
    // The largest position the page allows.
    int Limit() const;
    bool IsShown() const { return m_shown; }
    bool IsEnabled() const { return m_enabled; }
    bool IsSetUp() const { return m_setUp; }
    const SCROLLINFO& Info() const { return m_info; }

    void Show(bool show);
    void SetTrackPos(int pos) { m_info.nTrackPos = pos; }

private:
    SCROLLINFO m_info;
    bool m_shown = false;
    bool m_enabled = true;
    bool m_setUp = false;
};
