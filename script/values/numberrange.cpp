#include "script/values/numberrange.h"

#include "script/base/asciidigit.h"

#include <cstddef>

namespace script::text {

bool IsBelowDoubleRange(std::string_view s)
{
    std::size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    // The power of ten of the first significant digit, then the exponent added to it.
    long long magnitude = 0;
    bool significant = false;
    for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
        if (significant)
            ++magnitude;
        else
            significant = s[i] != '0';
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsAsciiDigit(s[i]); ++i) {
            if (!significant) {
                --magnitude;
                significant = s[i] != '0';
            }
        }
    }
    if (!significant)
        return true;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // Far beyond the double range either way: more digits change nothing.
        long long exponent = 0;
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i)
            if (exponent < 1000000000)
                exponent = exponent * 10 + (s[i] - '0');
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude < 0;
}

} // namespace script::text
