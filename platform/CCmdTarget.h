#pragma once

#include "CCmdUI.h"
#include "CObject.h"
#include "WinTypes.h"

#include <functional>
#include <unordered_map>

// Something that handles commands. Handlers are registered in the constructor in place of a
// message map. A target that routes commands on (a view to its document, a frame to its active
// view and the application) overrides the three virtual functions alike.
class CCmdTarget : public CObject
{
public:
    ~CCmdTarget() override = default;

    // Runs this target's handler for the command; false when it has none.
    virtual bool OnCmdMsg(UINT id);
    // Runs this target's update handler for the command; false when it has none.
    virtual bool OnUpdateCmdMsg(CCmdUI& ui);

    // Whether this target or one it routes to has a handler for the command.
    virtual bool IsCommandHandled(UINT id) { return HandlesCommand(id); }

    bool HandlesCommand(UINT id) const { return m_commands.contains(id); }

protected:
    void OnCommand(UINT id, std::function<void()> handler);
    void OnUpdateCommand(UINT id, std::function<void(CCmdUI*)> handler);

private:
    std::unordered_map<UINT, std::function<void()>> m_commands;
    std::unordered_map<UINT, std::function<void(CCmdUI*)>> m_updates;
};
