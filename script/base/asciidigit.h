#pragma once

namespace script {

// Whether c is one of the digits 0 to 9. Numbers, dates, radix literals and escapes are written in
// these alone, in a UTF-8 text as in a UTF-16 one; other scripts' digits are no digits to the
// language.
template <typename Char> constexpr bool IsAsciiDigit(Char c) noexcept
{
    return c >= Char('0') && c <= Char('9');
}

} // namespace script
