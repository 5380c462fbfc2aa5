#pragma once

#include "script/value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Strings as the byte functions of the language (LenB, LeftB, RightB, MidB, InStrB, AscB, ChrB)
// see them: the UTF-16LE bytes of their units, low byte first, and perhaps one odd byte after
// them. Concatenation keeps the bytes too, so that «ChrB(65) & ChrB(0)» is the one unit "A".
namespace script::text {

class Bytes {
public:
    Bytes() = default;
    // The bytes of a string value, its odd byte included.
    explicit Bytes(const Value &string);
    // The bytes of UTF-16 units, then `oddByte` unless it is -1.
    explicit Bytes(std::u16string_view units, int oddByte = -1)
        : units_(units)
        , odd_(oddByte)
    {
    }

    std::size_t size() const { return units_.size() * 2 + (odd_ >= 0 ? 1 : 0); }
    bool empty() const { return size() == 0; }
    std::uint8_t operator[](std::size_t i) const
    {
        if (i / 2 >= units_.size())
            return std::uint8_t(odd_);
        const char16_t unit = units_[i / 2];
        return std::uint8_t(i % 2 == 0 ? unit & 0xFF : unit >> 8);
    }
    std::u16string_view units() const { return units_; }
    // The byte after the whole units, -1 if there is none.
    int oddByte() const { return odd_; }

    // The string value of the bytes from `from` on, at most `count` of them.
    Value slice(std::size_t from, std::size_t count) const;

private:
    std::u16string_view units_;
    int odd_ = -1;
};

// -1, 0 or 1 as the strings order in a binary compare: by their units, or by their bytes where
// either ends in an odd byte, so that a byte after the whole units counts as much as any other
// («ChrB(65) = ChrB(66)» is False).
int CompareBinary(const Bytes &x, const Bytes &y);

// The language's `&` (and `+` of two strings) where either operand ends in an odd byte: the bytes
// of both, Null counting as "". Raises 7 past the string limit.
Value ConcatenateBytes(const Value &a, const Value &b, const Regional &regional);

} // namespace script::text
