/*
 * Asks the target for a command's state, then enables by handler presence if nothing decided.
 */
#include "CCmdUI.h"

#include "CCmdTarget.h"

void CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    if (!target) return;
    m_enableChanged = false;
    if (target->OnUpdateCmdMsg(*this)) return;
    if (disableIfNoHandler && !m_enableChanged) Enable(target->IsCommandHandled(m_nID));
}
