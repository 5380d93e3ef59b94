/*
 * Backs the date-time picker with a QDateTimeEdit. Create makes the window by class name, and
 * CreateClient then builds a DateTimeClient whose display format and calendar popup follow the
 * control's style. SetTime and GetTime go through that widget, and FormatTime uses the same locale
 * format the widget shows. Font messages go to the shared font handler before the base window
 * procedure.
 */
#include "CDateTimeCtrl.h"

#include "EditFieldState.h"
#include "WndBridge.h"

#include <QDateTimeEdit>
#include <QLocale>

namespace {

bool IsTimeStyle(DWORD style)
{
    // DTS_TIMEFORMAT (0x0009) shares bit 0x0001 with DTS_UPDOWN, so every bit must be present; a
    // plain DTS_UPDOWN style is not taken as a time.
    return (style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
}

QString DisplayFormat(DWORD style)
{
    const QLocale locale;
    // A time as "%X" shows it: with the seconds, without the time zone.
    if (IsTimeStyle(style)) return locale.timeFormat(QLocale::LongFormat).remove('t').trimmed();
    if (style & DTS_LONGDATEFORMAT) return locale.dateFormat(QLocale::LongFormat);
    return locale.dateFormat(QLocale::ShortFormat);
}

class DateTimeClient : public WndClient<QDateTimeEdit>
{
public:
    DateTimeClient(QWidget* parent, DWORD style) : WndClient<QDateTimeEdit>(parent, true)
    {
        setFocusPolicy(Qt::StrongFocus);
        setDisplayFormat(DisplayFormat(style));
        // Only a date style without DTS_UPDOWN gets the calendar popup; times and up-down dates
        // are edited in place.
        setCalendarPopup(!(style & DTS_UPDOWN) && !IsTimeStyle(style));
        setFrame(false);
    }
    QString NativeText() const override { return text(); }
};

QDateTimeEdit* Picker(const CWnd* wnd)
{
    return qobject_cast<QDateTimeEdit*>(wnd->ClientWidget());
}

} // namespace

bool CDateTimeCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysDateTimePick32", QString(), dwStyle, rect, pParentWnd, nID);
}

WndClientHost* CDateTimeCtrl::CreateClient(QWidget* parent)
{
    return new DateTimeClient(parent, GetStyle());
}

QString CDateTimeCtrl::FormatTime(const QDateTime& time, DWORD dwStyle)
{
    // Uses the same format string as the picker, so the text matches what a picker of that style
    // shows.
    return QLocale().toString(time, DisplayFormat(dwStyle));
}

bool CDateTimeCtrl::SetTime(const QDateTime& time)
{
    // Without a window, or when the client is not a QDateTimeEdit, nothing is set and the answer
    // is false.
    QDateTimeEdit* picker = GetSafeHwnd() ? Picker(this) : nullptr;
    if (!picker) return false;
    picker->setDateTime(time);
    return true;
}

bool CDateTimeCtrl::GetTime(QDateTime& time) const
{
    const QDateTimeEdit* picker = GetSafeHwnd() ? Picker(this) : nullptr;
    if (!picker) return false;
    time = picker->dateTime();
    return true;
}

LRESULT CDateTimeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // When the font handler takes the message (keeping the font in m_font), its result is returned
    // and the base procedure is skipped.
    if (HandleControlFontMessage(this, m_font, message, wParam, &result)) return result;
    return CWnd::WindowProc(message, wParam, lParam);
}
