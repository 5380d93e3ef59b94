#pragma once

#include <QDateTime>

#include <functional>

// The one source of "now". Tests replace it to make dates and times exact.
namespace Clock {

QDateTime Now();

// Replaces the clock until Restore; an empty function restores the system clock.
void Override(std::function<QDateTime()> now);
void Restore();

} // namespace Clock
