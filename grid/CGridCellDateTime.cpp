/*
 * A cell holding a date and time, edited by an in-place picker. SetTime stores the value and
 * rewrites the cell's text only for the time and short-date styles; Init sets the style, the
 * current time and a centred single-line format. Edit hands the picker a pointer to the stored
 * time, which is why the destructor tells a picker still open to forget it.
 */
#include "CGridCellDateTime.h"

#include "CGridCtrl.h"
#include "CInPlaceDateTime.h"
#include "Clock.h"
#include "GdiConstants.h"

// This constructor sets only the time, not the style or format that Init applies.
CGridCellDateTime::CGridCellDateTime() : m_cTime(Clock::Now()) { }

CGridCellDateTime::CGridCellDateTime(DWORD dwStyle)
{
    Init(dwStyle);
}

CGridCellDateTime::~CGridCellDateTime()
{
    // An editor still open writes the picked time into this cell no more.
    if (auto* editor = dynamic_cast<CInPlaceDateTime*>(m_pEditWnd); editor && ::IsWindow(editor)) editor->ForgetTime();
}

const CRuntimeClass* CGridCellDateTime::GetThisClass()
{
    static const CRuntimeClass runtimeClass { "CGridCellDateTime", CGridCell::GetThisClass(),
        [] { return static_cast<CObject*>(new CGridCellDateTime); } };
    return &runtimeClass;
}

const CRuntimeClass* CGridCellDateTime::GetRuntimeClass() const
{
    return GetThisClass();
}

void CGridCellDateTime::Init(DWORD dwStyle)
{
    m_dwStyle = dwStyle;
    SetTime(Clock::Now());
    SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CGridCellDateTime::SetTime(const QDateTime& time)
{
    m_cTime = time;
    // For any other style the stored time changes but the shown text stays as it was.
    if (m_dwStyle == DTS_TIMEFORMAT || m_dwStyle == DTS_SHORTDATEFORMAT)
        SetText(CDateTimeCtrl::FormatTime(time, m_dwStyle));
}

CSize CGridCellDateTime::GetCellExtent(CDC* pDC)
{
    CSize size = CGridCell::GetCellExtent(pDC);
    // Room for a scroll-bar-wide button across, and at least its height down.
    size.cx += GetSystemMetrics(SM_CXVSCROLL);
    size.cy = std::max(size.cy, GetSystemMetrics(SM_CYHSCROLL));
    return size;
}

bool CGridCellDateTime::Edit(int nRow, int nCol, CRect rect, CPoint /*point*/, UINT nID, UINT nChar)
{
    m_bEditing = true;
    // DTS_UPDOWN is always added to the cell's style, and the picker writes its result straight
    // into m_cTime.
    StartEditor(new CInPlaceDateTime(GetGrid(), rect, m_dwStyle | DTS_UPDOWN, nID, nRow, nCol, &m_cTime, nChar));
    return true;
}

void CGridCellDateTime::EndEdit()
{
    if (auto* editor = dynamic_cast<CInPlaceDateTime*>(m_pEditWnd); editor && ::IsWindow(editor)) editor->EndEdit();
}
