#include "script/numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace script {

std::string GeneralNumberText(double value, int digits, std::string_view separator)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : (std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf"));
    // Scientific notation rounds to the digits once; the exponent of that rounded value picks
    // the notation. to_chars ignores the C locale, which the toolkit sets from the user's.
    char buffer[64];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::string_view s(buffer, std::size_t(written.ptr - buffer));
    const std::size_t ePos = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    const bool negative = s[0] == '-';
    std::string mantissa; // significant digits without the point
    for (char c : s.substr(0, ePos))
        if (c >= '0' && c <= '9')
            mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < digits) {
        if (exponent < 0) {
            out += "0";
            out += separator;
            out.append(std::size_t(-exponent - 1), '0');
            out += mantissa;
        } else {
            const std::size_t whole = std::size_t(exponent) + 1;
            if (mantissa.size() <= whole) {
                out += mantissa;
                out.append(whole - mantissa.size(), '0');
            } else {
                out += mantissa.substr(0, whole);
                out += separator;
                out += mantissa.substr(whole);
            }
        }
    } else {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += separator;
            out += mantissa.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    return out;
}

std::string CurrencyText(std::int64_t units, std::string_view separator)
{
    const bool negative = units < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(units) : std::uint64_t(units);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / 10000);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction) {
        std::string f = std::to_string(fraction);
        f.insert(0, 4 - f.size(), '0');
        while (f.back() == '0')
            f.pop_back();
        out += separator;
        out += f;
    }
    return out;
}

std::optional<std::string> NumberValueText(const Value &value, std::string_view separator)
{
    switch (value.type()) {
    case Type::Single:
        return GeneralNumberText(value.asSingle(), 7, separator);
    case Type::Double:
        return GeneralNumberText(value.asDouble(), 15, separator);
    case Type::Currency:
        return CurrencyText(value.asCurrency(), separator);
    default:
        return std::nullopt;
    }
}

} // namespace script
