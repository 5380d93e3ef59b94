#pragma once

#include "WinTypes.h"

#include <QString>

class CCmdTarget;

// What an update handler may say about one command: enabled or not, checked or not, and for a
// status pane its text. A toolbar button, a menu item or a pane derives from it and shows what
// it is told.
class CCmdUI
{
public:
    explicit CCmdUI(UINT id) : m_nID(id) { }
    virtual ~CCmdUI() = default;

    UINT m_nID;

    virtual void Enable(bool on = true)
    {
        m_enabled = on;
        m_enableChanged = true;
    }
    virtual void SetCheck(int check = 1) { m_checked = check; }
    virtual void SetRadio(bool on = true) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const QString&) { }

    bool IsEnabled() const { return m_enabled; }
    int Checked() const { return m_checked; }

    // Asks target (which routes on as it likes) for the command's state. With no update
    // handler on the route, and disableIfNoHandler set, the item is enabled exactly when some
    // target on the route handles the command.
    void DoUpdate(CCmdTarget* target, bool disableIfNoHandler);

private:
    bool m_enabled = true;
    bool m_enableChanged = false;
    int m_checked = 0;
};
