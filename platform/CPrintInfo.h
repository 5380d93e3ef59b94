#pragma once

#include "CRect.h"
#include "WinTypes.h"

#include <QPrinter>

#include <memory>

// What a print job knows while it runs: the printer chosen, the pages and the page in hand.
struct CPrintInfo
{
    // True when the print goes to the printer as set up, without the print dialog.
    bool m_bDirect = false;
    // True when the pages go to the print preview rather than to paper.
    bool m_bPreview = false;
    UINT m_nCurPage = 1;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
    // The printable area of the page, in device pixels.
    CRect m_rectDraw;
    // Set by DoPreparePrinting; null until then or when the print dialog was cancelled.
    std::unique_ptr<QPrinter> m_printer;
};
