#pragma once

#include "ControlStyles.h"
#include "CWnd.h"

// A push button: a click tells the parent BN_CLICKED with the button's id.
class CButton : public CWnd
{
public:
    bool Create(const QString& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id);

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
};

// A text label (or, with SS_ICON, the program's icon).
class CStatic : public CWnd
{
public:
    bool Create(const QString& text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);

protected:
    WndClientHost* CreateClient(QWidget* parent) override;
};
