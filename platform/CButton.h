#pragma once

#include "ControlStyles.h"
#include "CWnd.h"

// A push button: a click tells the parent BN_CLICKED with the button's id. With BS_GROUPBOX, a
// frame with its text at the top, around other controls.
class CButton : public CWnd
{
public:
    bool Create(const QString& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id);

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
};

// A text label (or, with SS_ICON, the program's icon; with SS_BLACKFRAME, a black frame around
// its client area, which it leaves to be painted by whoever takes the window over).
class CStatic : public CWnd
{
public:
    bool Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);

    void OnPaint() override;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
};
