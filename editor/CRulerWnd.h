#pragma once

#include "COLORREF.h"
#include "CWnd.h"
#include "RulerTicks.h"

// A tick ruler beside the canvas: ticks 12 pixels apart, every tenth long and every fifth
// medium, no numbers. Everything is drawn while the background is erased.
class CRulerWnd : public CWnd
{
public:
    CRulerWnd();
    ~CRulerWnd() override;

    bool Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    bool SetStyle(unsigned style);
    bool SetBackColor(COLORREF color);
    bool SetTickCount(int count);

    unsigned GetStyle() const { return m_style; }
    int GetTickCount() const { return m_tickCount; }

protected:
    bool OnEraseBkgnd(CDC* dc) override;

private:
    unsigned m_style = RWS_VERTICAL | RWS_TICKS_TOP_LEFT;
    COLORREF m_backColor;
    COLORREF m_tickColor = RGB(0, 0, 0);
    int m_tickCount = 500;
    int m_tickStep = 12;
};
