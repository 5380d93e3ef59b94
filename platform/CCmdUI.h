#pragma once

#include "WinTypes.h"

// What an update handler may say about one command: enabled or not, checked or not.
class CCmdUI
{
public:
    explicit CCmdUI(UINT id) : m_nID(id) { }
    virtual ~CCmdUI() = default;

    UINT m_nID;

    virtual void Enable(bool on = true) { m_enabled = on; }
    virtual void SetCheck(int check = 1) { m_checked = check; }

    bool IsEnabled() const { return m_enabled; }
    int Checked() const { return m_checked; }

private:
    bool m_enabled = true;
    int m_checked = 0;
};
