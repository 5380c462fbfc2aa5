#include "script/currency.h"

#include "script/base/asciidigit.h"
#include "script/base/checkedarithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace script::currency {

namespace {

constexpr std::int64_t Scale = Value::CurrencyScale;
constexpr std::uint64_t MaxPositive = std::uint64_t(std::numeric_limits<std::int64_t>::max());
// The magnitude of the most negative amount, one more than the largest positive one.
constexpr std::uint64_t MaxNegative = MaxPositive + 1;

[[noreturn]] void overflow()
{
    checked::Fail(err::Overflow);
}

std::uint64_t magnitude(std::int64_t n)
{
    return n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n);
}

// The signed amount of a magnitude; nothing beyond the range.
std::optional<std::int64_t> signedAmount(bool negative, std::uint64_t m)
{
    if (m > (negative ? MaxNegative : MaxPositive))
        return std::nullopt;
    if (!negative)
        return std::int64_t(m);
    return m == MaxNegative ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(m);
}

std::int64_t checkedAmount(bool negative, std::uint64_t m)
{
    const std::optional<std::int64_t> amount = signedAmount(negative, m);
    if (!amount)
        overflow();
    return *amount;
}

// v * 10 + digit, false past 64 bits.
bool appendDigit(std::uint64_t &v, int digit)
{
    if (v > (std::numeric_limits<std::uint64_t>::max() - std::uint64_t(digit)) / 10)
        return false;
    v = v * 10 + std::uint64_t(digit);
    return true;
}

// q rounded up by one where the part cut off asks for it, half to even: `above` and `exact`
// tell whether that part is above or exactly one half.
bool roundHalfEven(std::uint64_t &q, bool above, bool exact)
{
    if (above || (exact && q % 2 != 0)) {
        if (q == std::numeric_limits<std::uint64_t>::max())
            return false;
        ++q;
    }
    return true;
}

// A number in the C form as it is written: its significant digits, how many of the digits read
// came after the point, and its power of ten.
struct WrittenNumber {
    bool negative = false;
    std::string digits;
    int fractionDigits = 0;
    int exponent = 0;
};

// plain: ["+" | "-"] digits ["." digits] [("e" | "E") ["+" | "-"] digits]
WrittenNumber readWrittenNumber(std::string_view plain)
{
    WrittenNumber number;
    std::size_t i = 0;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-'))
        number.negative = plain[i++] == '-';
    bool point = false;
    for (; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsAsciiDigit(c))
            break;
        if (!number.digits.empty() || c != '0')
            number.digits.push_back(c);
        if (point)
            ++number.fractionDigits;
    }
    // The exponent, held within a bound past which every nonzero number overflows or vanishes.
    constexpr int ExponentBound = 100000;
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < plain.size() && plain[i] == '-';
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-'))
            ++i;
        for (; i < plain.size() && IsAsciiDigit(plain[i]); ++i)
            number.exponent = std::min(number.exponent * 10 + (plain[i] - '0'), ExponentBound);
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    return number;
}

// The digits followed by `shift` zeros; nothing past 64 bits.
std::optional<std::uint64_t> scaleUp(const std::string &digits, long shift)
{
    if (long(digits.size()) + shift > 20)
        return std::nullopt;
    std::uint64_t m = 0;
    for (char c : digits)
        if (!appendDigit(m, c - '0'))
            return std::nullopt;
    for (long k = 0; k < shift; ++k)
        if (!appendDigit(m, 0))
            return std::nullopt;
    return m;
}

// The digits with their last -shift cut off, rounded half to even; nothing past 64 bits.
std::optional<std::uint64_t> roundDown(const std::string &digits, long shift)
{
    const long kept = long(digits.size()) + shift; // digits before the four decimal places end
    if (kept < 0)
        return 0; // below a twentieth of the last place
    if (kept > 20)
        return std::nullopt;
    std::uint64_t m = 0;
    for (long k = 0; k < kept; ++k)
        if (!appendDigit(m, digits[std::size_t(k)] - '0'))
            return std::nullopt;
    const char first = digits[std::size_t(kept)];
    const bool restNonzero
        = digits.find_first_not_of('0', std::size_t(kept) + 1) != std::string::npos;
    if (!roundHalfEven(
            m, first > '5' || (first == '5' && restNonzero), first == '5' && !restNonzero))
        return std::nullopt;
    return m;
}

std::int64_t fromShortestText(const char *first, const char *last)
{
    const std::optional<std::int64_t> amount = FromPlainText(std::string_view(first, last - first));
    if (!amount)
        overflow();
    return *amount;
}

} // namespace

std::optional<std::int64_t> FromPlainText(std::string_view plain)
{
    const WrittenNumber number = readWrittenNumber(plain);
    if (number.digits.empty())
        return 0;
    // The amount is digits × 10^shift ten-thousandths.
    const long shift = long(number.exponent) - number.fractionDigits + 4;
    const std::optional<std::uint64_t> m
        = shift >= 0 ? scaleUp(number.digits, shift) : roundDown(number.digits, shift);
    if (!m)
        return std::nullopt;
    return signedAmount(number.negative, *m);
}

std::int64_t FromDouble(double d)
{
    if (!std::isfinite(d))
        overflow();
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, d);
    return fromShortestText(text, result.ptr);
}

std::int64_t FromSingle(float f)
{
    if (!std::isfinite(f))
        overflow();
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, f);
    return fromShortestText(text, result.ptr);
}

double ToDouble(std::int64_t units)
{
    // Below 2^53 both operands are exact, so the one division rounds correctly; above it the
    // amount goes through its decimal text, which from_chars reads with one rounding too.
    constexpr std::int64_t Exact = std::int64_t(1) << 53;
    if (units > -Exact && units < Exact)
        return double(units) / double(Scale);
    char text[32];
    char *end = std::to_chars(text, text + sizeof text - 4, units).ptr;
    end = std::copy_n("e-4", 3, end);
    double d = 0;
    std::from_chars(text, end, d);
    return d;
}

std::int64_t Add(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if ((b > 0 && a > max - b) || (b < 0 && a < min - b))
        overflow();
    return a + b;
}

std::int64_t Subtract(std::int64_t a, std::int64_t b)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if ((b < 0 && a > max + b) || (b > 0 && a < min + b))
        overflow();
    return a - b;
}

std::int64_t Multiply(std::int64_t a, std::int64_t b)
{
    // The 128-bit product of the magnitudes in four 32-bit limbs, most significant first, divided
    // by the scale limb by limb; no type wider than 64 bits is assumed.
    const std::uint64_t x = magnitude(a), y = magnitude(b);
    constexpr std::uint64_t Low = 0xFFFFFFFFu;
    const std::uint64_t x0 = x & Low, x1 = x >> 32, y0 = y & Low, y1 = y >> 32;
    const std::uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & Low) + (p10 & Low);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    const std::uint64_t limbs[4] = { high >> 32, high & Low, middle & Low, p00 & Low };
    std::uint64_t quotient[4];
    std::uint64_t rest = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint64_t current = (rest << 32) | limbs[k];
        quotient[k] = current / std::uint64_t(Scale);
        rest = current % std::uint64_t(Scale);
    }
    if (quotient[0] != 0 || quotient[1] != 0)
        overflow();
    std::uint64_t m = (quotient[2] << 32) | quotient[3];
    const std::uint64_t half = std::uint64_t(Scale) / 2;
    if (!roundHalfEven(m, rest > half, rest == half))
        overflow();
    return checkedAmount((a < 0) != (b < 0), m);
}

std::int64_t Round(std::int64_t units, int decimals)
{
    std::int64_t step = Scale;
    for (int k = 0; k < decimals; ++k)
        step /= 10;
    if (step == 1)
        return units;
    const bool negative = units < 0;
    const std::uint64_t m = magnitude(units);
    const std::uint64_t s = std::uint64_t(step);
    std::uint64_t q = m / s;
    const std::uint64_t rest = m % s;
    roundHalfEven(q, rest * 2 > s, rest * 2 == s);
    if (q > (negative ? MaxNegative : MaxPositive) / s)
        overflow();
    return checkedAmount(negative, q * s);
}

std::int64_t Floor(std::int64_t units)
{
    std::int64_t whole = units / Scale;
    if (units % Scale < 0)
        --whole;
    if (whole < std::numeric_limits<std::int64_t>::min() / Scale)
        overflow();
    return whole * Scale;
}

std::int64_t Truncate(std::int64_t units)
{
    return units / Scale * Scale;
}

} // namespace script::currency
