#include "texts/numtext.h"

#include "script/numberformat.h"
#include "texts/asciidigit.h"

#include <charconv>
#include <cmath>
#include <string>

namespace texts {

namespace {

int digitValue(char c)
{
    if (IsAsciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

struct Reading {
    std::optional<double> value; // nothing beyond the double range
    std::size_t end; // where the number read ends
};

// "&H…" and "&O…": 16-bit two's complement when the value fits 16 bits, else 32-bit; beyond
// 32 bits the plain value, as far as a double reaches.
Reading readRadix(std::string_view s, int base)
{
    double value = 0;
    std::size_t end = 2;
    for (; end < s.size() && digitValue(s[end]) < base; ++end)
        value = value * base + digitValue(s[end]);
    if (!std::isfinite(value))
        return { std::nullopt, end };
    if (value <= 0xFFFF)
        return { value >= 0x8000 ? value - 0x10000 : value, end };
    if (value <= 0xFFFFFFFFu)
        return { value >= 0x80000000u ? value - 4294967296.0 : value, end };
    return { value, end };
}

struct Decimal {
    std::string digits; // the mantissa's digits, without the point
    int pointPosition; // digits before the point
    long exponent; // saturated
    bool negative;
    std::size_t end; // where the number ends in the text
};

// The longest prefix of the form [sign] digits [point digits] [e [sign] digits].
std::optional<Decimal> scanDecimal(std::string_view s, std::string_view separator)
{
    Decimal d { {}, 0, 0, false, 0 };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        d.negative = s[i++] == '-';
    while (i < s.size() && IsAsciiDigit(s[i]))
        d.digits += s[i++];
    d.pointPosition = int(d.digits.size());
    std::size_t pointLength = 0;
    if (i < s.size() && s[i] == '.')
        pointLength = 1;
    else if (separator != "." && !separator.empty() && s.substr(i, separator.size()) == separator)
        pointLength = separator.size();
    if (pointLength) {
        i += pointLength;
        while (i < s.size() && IsAsciiDigit(s[i]))
            d.digits += s[i++];
    }
    if (d.digits.empty())
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negativeExponent = s[j++] == '-';
        if (j < s.size() && IsAsciiDigit(s[j])) {
            long exponent = 0;
            for (; j < s.size() && IsAsciiDigit(s[j]); ++j)
                exponent = std::min(exponent * 10 + (s[j] - '0'), 1000000L);
            d.exponent = negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    d.end = i;
    return d;
}

// The leading number of a text without its blanks; a text without a number reads 0 and ends
// where it starts.
Reading readNumber(std::string_view s, std::string_view regionalSeparator)
{
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return readRadix(s, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return readRadix(s, 8);
    }

    const std::optional<Decimal> d = scanDecimal(s, regionalSeparator);
    if (!d)
        return { 0.0, 0 };
    const std::size_t firstNonZero = d->digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return { d->negative ? -0.0 : 0.0, d->end };

    std::string normal = d->negative ? "-" : "";
    normal += d->digits;
    normal += 'e';
    normal += std::to_string(d->exponent - (long(d->digits.size()) - d->pointPosition));
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Either beyond the double range or below its smallest subnormal.
        const long magnitude = d->pointPosition - long(firstNonZero) + d->exponent;
        if (magnitude > 0)
            return { std::nullopt, d->end };
        return { d->negative ? -0.0 : 0.0, d->end };
    }
    if (!std::isfinite(value))
        return { std::nullopt, d->end };
    return { value, d->end };
}

std::string withoutBlanks(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    return s;
}

} // namespace

std::optional<double> NumberFromText(std::string_view text, std::string_view regionalSeparator)
{
    return readNumber(withoutBlanks(text), regionalSeparator).value;
}

bool IsWholeNumber(std::string_view text, std::string_view regionalSeparator)
{
    const std::string s = withoutBlanks(text);
    const std::size_t end = readNumber(s, regionalSeparator).end;
    // A radix prefix without a digit of its base holds no number.
    return end == s.size() && end > 0 && !(s[0] == '&' && end == 2);
}

std::string TextFromNumber(double value, std::string_view decimalSeparator)
{
    return script::GeneralNumberText(value, 15, decimalSeparator);
}

std::string PlainTextFromSingle(float value)
{
    std::string text = script::GeneralNumberText(value, 7, ".");
    // The plain form drops the "0" before the point of a magnitude below 1 and writes a blank
    // where a plus sign would stand.
    const std::size_t first = text[0] == '-' ? 1 : 0;
    if (text.compare(first, 2, "0.") == 0)
        text.erase(first, 1);
    if (first == 0)
        text.insert(0, 1, ' ');
    return text;
}

} // namespace texts
