#include "script/dates/calendar.h"
#include "script/dates/datemath.h"
#include "script/library/builtinfunctions.h"
#include "script/library/builtins_support.h"
#include "script/values/conversions.h"

#include <cmath>

namespace script::builtins {

using namespace support;

namespace {

constexpr double SecondsPerDay = 86400.0;

// The clock's day and its whole seconds since midnight, as Date, Time and Now give them.
struct ClockReading {
    double day;
    double seconds;
};

ClockReading readClock(CallContext &ctx)
{
    const double now = ctx.now();
    const double day = std::floor(now);
    return { day, std::floor((now - day) * SecondsPerDay + 1e-6) };
}

Value datePart(CallContext &ctx, const Value &v, datemath::Interval interval)
{
    if (v.isNull())
        return Value::null();
    const double serial = DateArgument(ctx, v);
    return Value::fromInteger(
        std::int16_t(datemath::Part(interval, serial, 1, datemath::FirstWeek::Jan1)));
}

datemath::Interval intervalArgument(CallContext &ctx, const Value &v)
{
    const auto interval = datemath::IntervalFromText(Utf8FromUtf16(Text(ctx, v)));
    if (!interval)
        throw ScriptException(err::InvalidCall);
    return *interval;
}

datemath::FirstWeek firstWeekArgument(CallContext &ctx, Args a, std::size_t i)
{
    const std::int32_t rule = WholeOr(ctx, a, i, 1);
    if (rule < 0 || rule > 3)
        throw ScriptException(err::InvalidCall);
    return rule == 0 ? datemath::FirstWeek::Jan1 : datemath::FirstWeek(rule);
}

Value checkedDate(double serial)
{
    if (!IsValidDateSerial(serial))
        throw ScriptException(err::InvalidCall);
    return Value::fromDate(serial);
}

// The date part of a serial; before day 0 the whole part still names the day.
double withoutTime(double serial)
{
    return std::trunc(serial);
}

double timeOnly(double serial)
{
    return std::fabs(serial - std::trunc(serial));
}

std::int16_t part16(CallContext &ctx, const Value &v)
{
    return ToInteger(v, ctx.regional());
}

} // namespace

namespace support {

int FirstDayOfWeek(CallContext &ctx, Args args, std::size_t i)
{
    const std::int32_t day = WholeOr(ctx, args, i, 1);
    if (day < 0 || day > 7)
        throw ScriptException(err::InvalidCall);
    return day == 0 ? ctx.regional().firstDayOfWeek : day;
}

} // namespace support

Value Date(CallContext &ctx, Args)
{
    return Value::fromDate(readClock(ctx).day);
}

Value Time(CallContext &ctx, Args)
{
    return Value::fromDate(readClock(ctx).seconds / SecondsPerDay);
}

Value Now(CallContext &ctx, Args)
{
    const ClockReading clock = readClock(ctx);
    return Value::fromDate(clock.day + clock.seconds / SecondsPerDay);
}

Value Timer(CallContext &ctx, Args)
{
    // Seconds since midnight, to the hundredth.
    const double now = ctx.now();
    const double seconds = (now - std::floor(now)) * SecondsPerDay;
    return Value::fromSingle(float(std::floor(seconds * 100.0 + 1e-4) / 100.0));
}

Value DateSerial(CallContext &ctx, Args a)
{
    std::int64_t year = part16(ctx, a[0]);
    const std::int64_t month = part16(ctx, a[1]);
    const std::int64_t day = part16(ctx, a[2]);
    if (year >= 0 && year <= 99)
        year = datemath::YearOfTwoDigits(int(year));
    return checkedDate(double(datemath::DayNumber(year, month, day)));
}

Value TimeSerial(CallContext &ctx, Args a)
{
    const std::int64_t seconds = std::int64_t(part16(ctx, a[0])) * 3600
        + std::int64_t(part16(ctx, a[1])) * 60 + part16(ctx, a[2]);
    return checkedDate(datemath::SerialFromSeconds(seconds));
}

Value DateValue(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromDate(withoutTime(DateArgument(ctx, a[0])));
}

Value TimeValue(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromDate(timeOnly(DateArgument(ctx, a[0])));
}

Value DateAdd(CallContext &ctx, Args a)
{
    const datemath::Interval interval = intervalArgument(ctx, a[0]);
    const std::int32_t number = Whole(ctx, a[1]);
    if (a[2].isNull())
        return Value::null();
    const auto result = datemath::Add(interval, number, DateArgument(ctx, a[2]));
    if (!result)
        throw ScriptException(err::InvalidCall);
    return Value::fromDate(*result);
}

Value DateDiff(CallContext &ctx, Args a)
{
    const datemath::Interval interval = intervalArgument(ctx, a[0]);
    const int firstDay = FirstDayOfWeek(ctx, a, 3);
    // The first week of the year does not change a difference, but it must be a valid one.
    firstWeekArgument(ctx, a, 4);
    if (a[1].isNull() || a[2].isNull())
        return Value::null();
    const std::int64_t n = datemath::Difference(
        interval, DateArgument(ctx, a[1]), DateArgument(ctx, a[2]), firstDay);
    if (n < INT32_MIN || n > INT32_MAX)
        throw ScriptException(err::Overflow);
    return Value::fromLong(std::int32_t(n));
}

Value DatePart(CallContext &ctx, Args a)
{
    const datemath::Interval interval = intervalArgument(ctx, a[0]);
    const int firstDay = FirstDayOfWeek(ctx, a, 2);
    const datemath::FirstWeek rule = firstWeekArgument(ctx, a, 3);
    if (a[1].isNull())
        return Value::null();
    return Value::fromInteger(
        std::int16_t(datemath::Part(interval, DateArgument(ctx, a[1]), firstDay, rule)));
}

Value Year(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Year);
}

Value Month(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Month);
}

Value Day(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Day);
}

Value Hour(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Hour);
}

Value Minute(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Minute);
}

Value Second(CallContext &ctx, Args a)
{
    return datePart(ctx, a[0], datemath::Interval::Second);
}

Value Weekday(CallContext &ctx, Args a)
{
    const int firstDay = FirstDayOfWeek(ctx, a, 1);
    if (a[0].isNull())
        return Value::null();
    return Value::fromInteger(std::int16_t(datemath::Part(datemath::Interval::Weekday,
        DateArgument(ctx, a[0]), firstDay, datemath::FirstWeek::Jan1)));
}

Value MonthName(CallContext &ctx, Args a)
{
    RejectNull(a, 0);
    const std::int32_t month = Whole(ctx, a[0]);
    if (month < 1 || month > 12)
        throw ScriptException(err::InvalidCall);
    const bool abbreviate = HasArg(a, 1) && ToBoolean(a[1], ctx.regional());
    const Regional &r = ctx.regional();
    const std::size_t i = std::size_t(month - 1);
    return Value::fromUtf8(abbreviate ? r.abbreviatedMonthNames[i] : r.monthNames[i]);
}

Value WeekdayName(CallContext &ctx, Args a)
{
    RejectNull(a, 0);
    const std::int32_t weekday = Whole(ctx, a[0]);
    if (weekday < 1 || weekday > 7)
        throw ScriptException(err::InvalidCall);
    const bool abbreviate = HasArg(a, 1) && ToBoolean(a[1], ctx.regional());
    const int firstDay = FirstDayOfWeek(ctx, a, 2);
    const Regional &r = ctx.regional();
    const std::size_t i = std::size_t((weekday - 1 + firstDay - 1) % 7);
    return Value::fromUtf8(abbreviate ? r.abbreviatedDayNames[i] : r.dayNames[i]);
}

} // namespace script::builtins
