#include "DateAfterDays.h"

#include "Clock.h"

// Calendar days, not seconds: a change of daylight-saving time can never shift the date.
void GetDateAfterDays(int days, int& year, int& month, int& day)
{
    const QDate date = Clock::Now().date().addDays(days);
    year = date.year();
    month = date.month();
    day = date.day();
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
