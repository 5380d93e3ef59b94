#pragma once

#include "CFont.h"
#include "CWnd.h"

#include <QDateTime>

// Date-time picker styles.
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_UPDOWN = 0x0001;
constexpr DWORD DTS_SHOWNONE = 0x0002;
constexpr DWORD DTS_LONGDATEFORMAT = 0x0004;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;

// A date and time picker: a short date, a long date or a time of the locale by its style, set
// with the arrow keys or the up-down buttons (DTS_UPDOWN) or else picked from a calendar.
class CDateTimeCtrl : public CWnd
{
public:
    bool Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    bool SetTime(const QDateTime& time);
    // The time shown; false when there is no window.
    bool GetTime(QDateTime& time) const;

    // The text the picker shows a time as for a style: "%X" for a time, "%x" for a short date.
    static QString FormatTime(const QDateTime& time, DWORD dwStyle);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    WndClientHost* CreateClient(QWidget* parent) override;

private:
    CFont m_font;
};
