#include "CCmdTarget.h"

bool CCmdTarget::OnCmdMsg(UINT id)
{
    const auto found = m_commands.find(id);
    if (found == m_commands.end()) return false;
    // A copy, so a handler may replace its own table entry while it runs.
    const auto handler = found->second;
    handler();
    return true;
}

bool CCmdTarget::OnUpdateCmdMsg(CCmdUI& ui)
{
    const auto found = m_updates.find(ui.m_nID);
    if (found == m_updates.end()) return false;
    const auto handler = found->second;
    handler(&ui);
    return true;
}

void CCmdTarget::OnCommand(UINT id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

void CCmdTarget::OnUpdateCommand(UINT id, std::function<void(CCmdUI*)> handler)
{
    m_updates[id] = std::move(handler);
}
