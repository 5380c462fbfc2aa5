#pragma once

namespace texts {

// Whether c is one of the digits 0 to 9: the only digits of a number text or of an expression, as
// the engine reads them, whatever the locale. The texts' one digit test, since the engine's own
// lies in one of its stages, which only the engine includes.
constexpr bool IsAsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

} // namespace texts
