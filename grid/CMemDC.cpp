/*
 * Sets up the off-screen bitmap only when the target has a simple rectangular clip box and both
 * the DC and the bitmap can be created. Otherwise m_bMemDC stays false and the destructor copies
 * nothing.
 */
#include "CMemDC.h"

CMemDC::CMemDC(CDC* pDC)
    : m_pDC(pDC)
{
    if (!pDC || pDC->GetClipBox(&m_rect) != SIMPLEREGION) return;
    if (!CreateCompatibleDC(pDC) || !m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height())) return;
    m_oldBitmap = SelectObject(m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(m_rect, pDC->GetBkColor());
    m_bMemDC = true;
}

CMemDC::~CMemDC()
{
    if (!m_bMemDC) return;
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    SelectObject(m_oldBitmap);
}
