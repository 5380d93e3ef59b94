#pragma once

#include "CBitmap.h"
#include "CDC.h"
#include "CRect.h"

// Collects a window's painting in an off-screen bitmap the size of the target's clip box and
// puts it onto the target in one step when it goes out of scope, so the window does not flicker.
// Callers draw in the target's own coordinates.
class CMemDC : public CDC
{
public:
    explicit CMemDC(CDC* pDC);
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // The target area being collected, in the target's coordinates.
    const CRect& DrawnRect() const { return m_rect; }

private:
    CBitmap m_bitmap;
    CBitmap m_oldBitmap;
    CDC* m_pDC;
    CRect m_rect;
    bool m_bMemDC = false;
};
