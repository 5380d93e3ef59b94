#include "CRulerWnd.h"

#include "CMemDC.h"
#include "SysColors.h"

CRulerWnd::CRulerWnd() : m_backColor(GetSysColor(COLOR_3DFACE)) { }

CRulerWnd::~CRulerWnd() = default;

bool CRulerWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(QStringLiteral("CRulerWnd"), QString(), style, rect, parent, id);
}

bool CRulerWnd::SetStyle(unsigned style)
{
    m_style = style;
    return true;
}

bool CRulerWnd::SetBackColor(COLORREF color)
{
    m_backColor = color;
    return true;
}

bool CRulerWnd::SetTickCount(int count)
{
    m_tickCount = count;
    return true;
}

bool CRulerWnd::OnEraseBkgnd(CDC* dc)
{
    CMemDC mem(dc);
    CRect client;
    GetClientRect(&client);
    mem.FillSolidRect(client, m_backColor);
    const COLORREF light = RGB(230, 230, 230);
    const COLORREF dark = RGB(100, 100, 100);
    if (m_style & RWS_RAISED) mem.Draw3dRect(client, light, dark);
    else if (m_style & RWS_SUNKEN) mem.Draw3dRect(client, dark, light);

    const CPen previous = mem.SelectObject(CPen(PS_SOLID, 1, m_tickColor));
    for (const RulerTick& tick : RulerTickLines(m_style, client, m_tickCount, m_tickStep)) {
        mem.MoveTo(tick.from);
        mem.LineTo(tick.to);
    }
    mem.SelectObject(previous);
    return true;
}
