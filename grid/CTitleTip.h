#pragma once

#include "CWnd.h"

// The pop-up that would show a cell's whole text over the cell. The grid only ever hides it:
// nothing in this program shows one.
class CTitleTip : public CWnd
{
public:
    void Hide();
};
