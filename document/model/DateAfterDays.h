#pragma once

// The local calendar date that lies the given number of days after today.
void GetDateAfterDays(int days, int& year, int& month, int& day);

bool IsLeapYear(int year);
