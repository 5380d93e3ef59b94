/*
 * Now returns the time from an installed function, or the system's current local date and time
 * when none is installed; Override and Restore swap that function.
 */
#include "Clock.h"

namespace {

std::function<QDateTime()>& Source()
{
    static std::function<QDateTime()> source;
    return source;
}

} // namespace

namespace Clock {

QDateTime Now()
{
    return Source() ? Source()() : QDateTime::currentDateTime();
}

void Override(std::function<QDateTime()> now)
{
    Source() = std::move(now);
}

void Restore()
{
    Source() = nullptr;
}

} // namespace Clock
