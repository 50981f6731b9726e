#pragma once

// The units the program shows simulated time in besides seconds. The year is the time display's, 365.25 days.
inline constexpr double SecondsPerDay = 86400.0;
inline constexpr double SecondsPerYear = 3.15576e7;

enum class TimeUnit { Seconds, Days, Years };

constexpr double SecondsPer(TimeUnit unit)
{
    return unit == TimeUnit::Years ? SecondsPerYear : unit == TimeUnit::Days ? SecondsPerDay : 1.0;
}

// How a span of time reads with "Time in Seconds" off: in days up to two years (a one-year orbit reads
// 365 d, not 1.00 y), in years from there.
constexpr TimeUnit DaysOrYearsFor(double seconds)
{
    return seconds < 2 * SecondsPerYear ? TimeUnit::Days : TimeUnit::Years;
}
