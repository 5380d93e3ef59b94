/*
 * Keeps one scroll bar's state by Win32 rules: Set merges the masked fields, fits the page to the
 * range and the position to the last full page, then decides whether the bar is enabled or shown.
 * Get copies back only the masked fields, and only once the bar has been set up.
 */
#include "ScrollBarState.h"

#include <algorithm>

int ScrollBarState::Limit() const
{
    // The highest position that still shows a full page; for example nMin 0, nMax 99 and nPage 10
    // give 99 - 9 = 90.
    return m_info.nMax - std::max(static_cast<int>(m_info.nPage) - 1, 0);
}

int ScrollBarState::Set(const SCROLLINFO& info)
{
    m_setUp = true;
    bool paramsChanged = false;
    if (info.fMask & SIF_RANGE) {
        // An inverted range, or one too wide to count, collapses to nothing, as Win32 does.
        const long long width = static_cast<long long>(info.nMax) - info.nMin;
        const int newMin = (width < 0 || width >= 0x80000000LL) ? 0 : info.nMin;
        const int newMax = (width < 0 || width >= 0x80000000LL) ? 0 : info.nMax;
        paramsChanged = paramsChanged || newMin != m_info.nMin || newMax != m_info.nMax;
        m_info.nMin = newMin;
        m_info.nMax = newMax;
    }
    if (info.fMask & SIF_PAGE) {
        paramsChanged = paramsChanged || info.nPage != m_info.nPage;
        m_info.nPage = info.nPage;
    }
    const long long span = static_cast<long long>(m_info.nMax) - m_info.nMin + 1;
    // A page larger than the count of positions in the range shrinks to that count; for example
    // range 0 to 9 with page 20 keeps page 10.
    if (static_cast<long long>(m_info.nPage) > span) m_info.nPage = static_cast<UINT>(span);
    if (info.fMask & SIF_POS) m_info.nPos = info.nPos;
    m_info.nPos = std::max(m_info.nMin, std::min(m_info.nPos, std::max(Limit(), m_info.nMin)));
    m_info.nTrackPos = m_info.nPos;

    if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
        if (m_info.nMin >= Limit()) {
            if (info.fMask & SIF_DISABLENOSCROLL)
                m_enabled = false;
            else if (paramsChanged)
                m_shown = false;
        } else if (info.fMask != SIF_PAGE) {
            m_enabled = true;
            if (paramsChanged) m_shown = true;
        }
    }
    return m_info.nPos;
}

bool ScrollBarState::Get(SCROLLINFO* info) const
{
    if (!m_setUp || !info) return false;
    if (info->fMask & SIF_RANGE) {
        info->nMin = m_info.nMin;
        info->nMax = m_info.nMax;
    }
    if (info->fMask & SIF_PAGE) info->nPage = m_info.nPage;
    if (info->fMask & SIF_POS) info->nPos = m_info.nPos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = m_info.nTrackPos;
    return true;
}

void ScrollBarState::Show(bool show)
{
    m_setUp = true;
    m_shown = show;
}
