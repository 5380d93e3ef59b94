#pragma once

#include "Cursors.h"

// The wait cursor while the object lives, the previous cursor back afterwards.
class CWaitCursor
{
public:
    CWaitCursor() : m_previous(SetCursor(LoadStandardCursor(IDC_WAIT))) { }
    ~CWaitCursor() { SetCursor(m_previous); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};
