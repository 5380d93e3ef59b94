/*
 * Maps the caller's timer ids to Qt timers started on the client widget and kept in m_timers.
 */
#include "CWnd.h"

#include "WndBridge.h"

#include <QWidget>

#include <algorithm>

UINT_PTR CWnd::SetTimer(UINT_PTR idEvent, UINT elapse, void*)
{
    if (!m_hWnd) return 0;
    QWidget* widget = m_client->Widget();
    // Setting an id again kills its running Qt timer first, so each id has at most one timer.
    if (const auto found = m_timers.find(idEvent); found != m_timers.end()) widget->killTimer(found->second);
    // An interval of 0 is raised to 1 ms.
    m_timers[idEvent] = widget->startTimer(static_cast<int>(std::max<UINT>(elapse, 1)));
    return idEvent;
}

bool CWnd::KillTimer(UINT_PTR idEvent)
{
    const auto found = m_timers.find(idEvent);
    if (!m_hWnd || found == m_timers.end()) return false;
    m_client->Widget()->killTimer(found->second);
    m_timers.erase(found);
    return true;
}
