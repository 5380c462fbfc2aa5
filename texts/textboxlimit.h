#pragma once

#include <cstddef>
#include <string_view>

namespace texts {

// Every text box holds at most this many characters, as a single-line text box of the platform
// the design comes from does: typing and pasting stop there, and a text that would be longer is
// never written into a box, since a box of millions of characters makes every keystroke slow.
inline constexpr int MaxTextBoxLength = 65535;

// The characters of a UTF-8 text as a text box counts them: UTF-16 units, two for a character
// beyond the Basic Multilingual Plane.
constexpr std::size_t TextBoxLength(std::string_view utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

constexpr bool FitsTextBox(std::string_view utf8)
{
    return TextBoxLength(utf8) <= std::size_t(MaxTextBoxLength);
}

} // namespace texts
