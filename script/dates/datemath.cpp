#include "script/dates/datemath.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>

namespace script::datemath {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// Days from 1 January 1970 back to 30 December 1899.
constexpr std::int64_t EpochOffset = 25569;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    return a - floorDiv(a, b) * b;
}

// Days since 30 December 1899 of a date of the proleptic Gregorian calendar, whose month lies in
// 1..12.
std::int64_t daysFromCivil(std::int64_t year, int month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date { std::chrono::year(int(year)) / std::chrono::month(unsigned(month))
        / std::chrono::day(day) };
    return date.time_since_epoch().count() + EpochOffset;
}

std::int64_t startOfWeek(std::int64_t dayNumber, int firstDayOfWeek)
{
    return dayNumber - (Weekday(dayNumber, firstDayOfWeek) - 1);
}

std::int64_t firstWeekStart(int year, int firstDayOfWeek, FirstWeek rule)
{
    const std::int64_t jan1 = DayNumber(year, 1, 1);
    const int wd = Weekday(jan1, firstDayOfWeek);
    switch (rule) {
    case FirstWeek::Jan1:
        return jan1 - (wd - 1);
    case FirstWeek::FourDays:
        return wd <= 4 ? jan1 - (wd - 1) : jan1 + (8 - wd);
    case FirstWeek::FullWeek:
        return wd == 1 ? jan1 : jan1 + (8 - wd);
    }
    return jan1;
}

} // namespace

bool IsInRange(double serial)
{
    // Rounded to the second, a serial late on the last day moves on to 1 January 10000; one on
    // or after the first day never moves back before it.
    return std::isfinite(serial) && serial >= FirstSerial && serial < LastSerialDay + 1.0
        && LinearSeconds(serial) < (static_cast<std::int64_t>(LastSerialDay) + 1) * SecondsPerDay;
}

std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day)
{
    const std::int64_t months = year * 12 + (month - 1);
    const std::int64_t y = floorDiv(months, 12);
    const std::int64_t m = floorMod(months, 12) + 1;
    return daysFromCivil(y, int(m), 1) + (day - 1);
}

std::int64_t LinearSeconds(double serial)
{
    const double whole = std::trunc(serial);
    const double fraction = std::fabs(serial - whole);
    const auto days = static_cast<std::int64_t>(whole);
    return days * SecondsPerDay + static_cast<std::int64_t>(std::llround(fraction * SecondsPerDay));
}

double SerialFromSeconds(std::int64_t seconds)
{
    const std::int64_t day = floorDiv(seconds, SecondsPerDay);
    const double fraction = static_cast<double>(floorMod(seconds, SecondsPerDay))
        / static_cast<double>(SecondsPerDay);
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

CivilDate CivilFromDayNumber(std::int64_t dayNumber)
{
    using namespace std::chrono;
    const year_month_day date { sys_days { days { dayNumber - EpochOffset } } };
    return { int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())) };
}

std::int64_t DayOf(double serial)
{
    return floorDiv(LinearSeconds(serial), SecondsPerDay);
}

DateTimeParts Split(double serial)
{
    const std::int64_t seconds = LinearSeconds(serial);
    const std::int64_t day = floorDiv(seconds, SecondsPerDay);
    const std::int64_t rest = floorMod(seconds, SecondsPerDay);
    return { CivilFromDayNumber(day),
        { static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60) } };
}

double Compose(const CivilDate &date, const ClockTime &time)
{
    const std::int64_t day = DayNumber(date.year, date.month, date.day);
    return SerialFromSeconds(day * SecondsPerDay + std::int64_t { time.hour } * 3600
        + std::int64_t { time.minute } * 60 + time.second);
}

int DaysInMonth(int year, int month)
{
    using namespace std::chrono;
    const year_month_day_last last { std::chrono::year(year) / std::chrono::month(unsigned(month))
        / std::chrono::last };
    return int(unsigned(last.day()));
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonth(year, month);
}

int Weekday(std::int64_t dayNumber, int firstDayOfWeek)
{
    // Day 0, 30 December 1899, was a Saturday: 7 when the week starts on Sunday.
    const std::int64_t sundayBased = floorMod(dayNumber + 6, 7); // 0 Sunday … 6 Saturday
    return static_cast<int>(floorMod(sundayBased - (firstDayOfWeek - 1), 7)) + 1;
}

int WeekOfYear(std::int64_t dayNumber, int firstDayOfWeek, FirstWeek rule)
{
    int year = CivilFromDayNumber(dayNumber).year;
    std::int64_t start = firstWeekStart(year, firstDayOfWeek, rule);
    if (dayNumber < start) {
        --year;
        start = firstWeekStart(year, firstDayOfWeek, rule);
    } else if (rule == FirstWeek::FourDays) {
        // The last days of December can belong to the first week of the next year.
        const std::int64_t next = firstWeekStart(year + 1, firstDayOfWeek, rule);
        if (dayNumber >= next)
            start = next;
    }
    return static_cast<int>((dayNumber - start) / 7 + 1);
}

std::optional<Interval> IntervalFromText(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr struct {
        std::string_view name;
        Interval interval;
    } names[] = {
        { "yyyy", Interval::Year },
        { "q", Interval::Quarter },
        { "m", Interval::Month },
        { "y", Interval::DayOfYear },
        { "d", Interval::Day },
        { "w", Interval::Weekday },
        { "ww", Interval::Week },
        { "h", Interval::Hour },
        { "n", Interval::Minute },
        { "s", Interval::Second },
    };
    for (const auto &row : names)
        if (row.name == lower)
            return row.interval;
    return std::nullopt;
}

std::optional<double> Add(Interval interval, std::int64_t number, double serial)
{
    // Far beyond any reachable date; keeps the arithmetic below from overflowing.
    constexpr std::int64_t limit = std::int64_t { 1 } << 40;
    if (number > limit || number < -limit)
        return std::nullopt;
    const std::int64_t seconds = LinearSeconds(serial);
    std::int64_t result = 0;
    switch (interval) {
    case Interval::Year:
    case Interval::Quarter:
    case Interval::Month: {
        const std::int64_t months = number
            * (interval == Interval::Year           ? 12
                    : interval == Interval::Quarter ? 3
                                                    : 1);
        const DateTimeParts parts = Split(serial);
        const std::int64_t total
            = std::int64_t { parts.date.year } * 12 + (parts.date.month - 1) + months;
        const std::int64_t year = floorDiv(total, 12);
        const int month = static_cast<int>(floorMod(total, 12)) + 1;
        if (year < 100 || year > 9999)
            return std::nullopt;
        // The day is kept, or the last day of a shorter month is taken.
        const int day = std::min(parts.date.day, DaysInMonth(static_cast<int>(year), month));
        result = DayNumber(year, month, day) * SecondsPerDay + floorMod(seconds, SecondsPerDay);
        break;
    }
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        result = seconds + number * SecondsPerDay;
        break;
    case Interval::Week:
        result = seconds + number * 7 * SecondsPerDay;
        break;
    case Interval::Hour:
        result = seconds + number * 3600;
        break;
    case Interval::Minute:
        result = seconds + number * 60;
        break;
    case Interval::Second:
        result = seconds + number;
        break;
    }
    const double value = SerialFromSeconds(result);
    if (!IsInRange(value))
        return std::nullopt;
    return value;
}

std::int64_t Difference(Interval interval, double first, double second, int firstDayOfWeek)
{
    const std::int64_t s1 = LinearSeconds(first);
    const std::int64_t s2 = LinearSeconds(second);
    const CivilDate d1 = Split(first).date;
    const CivilDate d2 = Split(second).date;
    switch (interval) {
    case Interval::Year:
        return std::int64_t { d2.year } - d1.year;
    case Interval::Quarter:
        return (std::int64_t { d2.year } * 4 + (d2.month - 1) / 3)
            - (std::int64_t { d1.year } * 4 + (d1.month - 1) / 3);
    case Interval::Month:
        return (std::int64_t { d2.year } * 12 + d2.month)
            - (std::int64_t { d1.year } * 12 + d1.month);
    case Interval::DayOfYear:
    case Interval::Day:
        return DayOf(second) - DayOf(first);
    case Interval::Weekday:
        // Whole weeks: counted from the first date's day of the week.
        return (DayOf(second) - DayOf(first)) / 7;
    case Interval::Week:
        return (startOfWeek(DayOf(second), firstDayOfWeek)
                   - startOfWeek(DayOf(first), firstDayOfWeek))
            / 7;
    case Interval::Hour:
        return floorDiv(s2, 3600) - floorDiv(s1, 3600);
    case Interval::Minute:
        return floorDiv(s2, 60) - floorDiv(s1, 60);
    case Interval::Second:
        return s2 - s1;
    }
    return 0;
}

int Part(Interval interval, double serial, int firstDayOfWeek, FirstWeek rule)
{
    const DateTimeParts parts = Split(serial);
    const std::int64_t day = DayOf(serial);
    switch (interval) {
    case Interval::Year:
        return parts.date.year;
    case Interval::Quarter:
        return (parts.date.month - 1) / 3 + 1;
    case Interval::Month:
        return parts.date.month;
    case Interval::DayOfYear:
        return static_cast<int>(day - DayNumber(parts.date.year, 1, 1) + 1);
    case Interval::Day:
        return parts.date.day;
    case Interval::Weekday:
        return Weekday(day, firstDayOfWeek);
    case Interval::Week:
        return WeekOfYear(day, firstDayOfWeek, rule);
    case Interval::Hour:
        return parts.time.hour;
    case Interval::Minute:
        return parts.time.minute;
    case Interval::Second:
        return parts.time.second;
    }
    return 0;
}

} // namespace script::datemath
