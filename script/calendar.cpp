#include "script/calendar.h"

#include <cmath>
#include <cstdint>

namespace script {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (after H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int &year, int &month, int &day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t serialEpoch = -25569;

void appendNumber(std::string &out, int n, int width)
{
    std::string digits = std::to_string(n);
    if (int(digits.size()) < width)
        out.append(std::size_t(width) - digits.size(), '0');
    out += digits;
}

} // namespace

double SerialFromDate(int year, int month, int day)
{
    return double(daysFromCivil(year, month, day) - serialEpoch);
}

double SerialFromTime(int hour, int minute, int second)
{
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

bool IsValidDateSerial(double serial)
{
    return serial >= MinDateSerial && serial < MaxDateSerial + 1e-5;
}

CivilDateTime CivilFromSerial(double serial)
{
    double days = std::trunc(serial);
    double fraction = std::fabs(serial - days);
    long long seconds = std::llround(fraction * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    CivilDateTime c;
    const std::int64_t z = std::int64_t(days) + serialEpoch;
    civilFromDays(z, c.year, c.month, c.day);
    c.hour = int(seconds / 3600);
    c.minute = int(seconds / 60 % 60);
    c.second = int(seconds % 60);
    // 1970-01-01 was a Thursday (5).
    c.weekday = int(((z % 7) + 7 + 4) % 7) + 1;
    return c;
}

std::string FormatDateTime(double serial, std::string_view pattern, const Regional &regional)
{
    const CivilDateTime c = CivilFromSerial(serial);
    // A day number beside the month name asks for the month's genitive form.
    bool dayNumbered = false;
    for (std::size_t at = pattern.find('d'); at != std::string_view::npos && !dayNumbered;
         at = pattern.find('d', at)) {
        std::size_t run = 0;
        while (at + run < pattern.size() && pattern[at + run] == 'd')
            ++run;
        dayNumbered = run <= 2;
        at += run;
    }
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == ch)
            ++run;
        switch (ch) {
        case 'd':
            if (run >= 4)
                out += regional.dayNames[std::size_t(c.weekday - 1)];
            else if (run == 3)
                out += regional.abbreviatedDayNames[std::size_t(c.weekday - 1)];
            else
                appendNumber(out, c.day, int(run));
            break;
        case 'M':
            if (run >= 4)
                out += (dayNumbered ? regional.genitiveMonthNames
                                    : regional.monthNames)[std::size_t(c.month - 1)];
            else if (run == 3)
                out += regional.abbreviatedMonthNames[std::size_t(c.month - 1)];
            else
                appendNumber(out, c.month, int(run));
            break;
        case 'y':
            if (run <= 2)
                appendNumber(out, c.year % 100, 2);
            else
                appendNumber(out, c.year, 4);
            break;
        case 'h':
            appendNumber(out, c.hour % 12 == 0 ? 12 : c.hour % 12, run >= 2 ? 2 : 1);
            break;
        case 'H':
            appendNumber(out, c.hour, run >= 2 ? 2 : 1);
            break;
        case 'm':
            appendNumber(out, c.minute, run >= 2 ? 2 : 1);
            break;
        case 's':
            appendNumber(out, c.second, run >= 2 ? 2 : 1);
            break;
        case 't':
            out += c.hour < 12 ? regional.amDesignator : regional.pmDesignator;
            break;
        default:
            out.append(run, ch);
            break;
        }
        i += run;
    }
    return out;
}

std::string TextFromDate(double serial, const Regional &regional)
{
    const CivilDateTime c = CivilFromSerial(serial);
    const bool midnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    const bool timeOnly = serial >= 0 && serial < 1;
    if (timeOnly)
        return FormatDateTime(serial, regional.longTimePattern, regional);
    std::string text = FormatDateTime(serial, regional.shortDatePattern, regional);
    if (!midnight)
        text += " " + FormatDateTime(serial, regional.longTimePattern, regional);
    return text;
}

} // namespace script
