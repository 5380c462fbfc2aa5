#include "script/values/decimaltext.h"

#include "script/base/asciidigit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace script::text {

namespace {

// The digits d1d2… of the number 0.d1d2… × 10^pointPos, with exactly `decimals` after the point.
// digits[0] is a spare place for a carry, so the point sits after index pointPos.
DecimalDigits roundedDecimal(std::vector<int> digits, int pointPos, int decimals)
{
    DecimalDigits out;
    const int keep = pointPos + decimals; // digits kept after the spare place
    if (keep < 0) {
        digits.assign(1, 0);
    } else if (keep + 1 < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep) + 1] >= 5;
        digits.resize(static_cast<std::size_t>(keep) + 1);
        for (int i = keep; up && i >= 0; --i) {
            if (++digits[static_cast<std::size_t>(i)] < 10)
                break;
            digits[static_cast<std::size_t>(i)] = 0;
        }
    }
    const auto digitAt = [&](int index) {
        return index >= 0 && index < static_cast<int>(digits.size())
            ? static_cast<char>('0' + digits[static_cast<std::size_t>(index)])
            : '0';
    };
    for (int i = 0; i <= pointPos; ++i)
        out.whole += digitAt(i);
    for (int i = 1; i <= decimals; ++i)
        out.fraction += digitAt(pointPos + i);
    const auto first = out.whole.find_first_not_of('0');
    out.whole = first == std::string::npos ? "0" : out.whole.substr(first);
    out.isZero = out.whole == "0" && out.fraction.find_first_not_of('0') == std::string::npos;
    return out;
}

} // namespace

DecimalDigits RoundedDigits(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    std::vector<int> digits(1, 0);
    int pointPos = 1;
    if (magnitude != 0.0 && std::isfinite(magnitude)) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
        for (const char *p = buffer; *p && *p != 'e'; ++p)
            if (IsAsciiDigit(*p))
                digits.push_back(*p - '0');
        const char *e = std::strchr(buffer, 'e');
        pointPos = (e ? std::atoi(e + 1) : 0) + 1;
    }
    return roundedDecimal(std::move(digits), pointPos, decimals);
}

DecimalDigits RoundedDigits(std::uint64_t magnitude, int scale, int decimals)
{
    const std::string text = std::to_string(magnitude);
    std::vector<int> digits(1, 0);
    for (const char c : text)
        digits.push_back(c - '0');
    return roundedDecimal(std::move(digits), static_cast<int>(text.size()) - scale, decimals);
}

} // namespace script::text
