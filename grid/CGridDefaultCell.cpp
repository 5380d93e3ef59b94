/*
 * Sets up the grid's default cell with a fixed text format, default colours and the system message
 * font. From that font it measures the margin, width and height that new columns and rows start
 * with. GetThisClass registers a factory so the runtime-class machinery can create the cell by
 * name.
 */
#include "CGridDefaultCell.h"

#include "CDC.h"
#include "MessageFont.h"

namespace {
constexpr DWORD DefaultFormat = 0x8824; // DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS
}

CGridDefaultCell::CGridDefaultCell()
{
    m_nFormat = DefaultFormat;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    const LOGFONTW messageFont = GetMessageFont();
    // Calls this class's SetFont explicitly, so the margin and sizes below are measured from the
    // message font.
    CGridDefaultCell::SetFont(&messageFont);
}

const CRuntimeClass* CGridDefaultCell::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridDefaultCell", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridDefaultCell); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridDefaultCell::GetRuntimeClass() const
{
    return GetThisClass();
}

void CGridDefaultCell::SetFont(const LOGFONTW* plf)
{
    if (!plf) return;
    m_Font.CreateFontIndirectW(plf);
    CGridCell::SetFont(plf);

    CDC dc;
    // Without a screen-compatible DC nothing can be measured, so fixed pixel sizes are used
    // instead.
    if (!dc.CreateCompatibleDC(nullptr)) {
        m_nMargin = 3;
        m_nWidth = 40;
        m_nHeight = 16;
        return;
    }
    dc.SelectObject(m_Font);
    m_nMargin = static_cast<UINT>(dc.GetTextExtent(" ").cx);
    const CSize size = dc.GetTextExtent(" XXXXXXXXXXXX ");
    m_nWidth = size.cx;
    // The width is a blank, twelve X's and a blank; the height is one and a half text lines, so a
    // 16-pixel line gives 24.
    m_nHeight = size.cy * 3 / 2;
}
