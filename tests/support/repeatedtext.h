#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// n copies of a piece, with a separator between them: the long texts of the limit tests and the
// bounds benchmark.
inline std::string Repeated(std::string_view piece, std::size_t n, std::string_view separator = "")
{
    std::string out;
    if (n > 0)
        out.reserve(n * piece.size() + (n - 1) * separator.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            out += separator;
        out += piece;
    }
    return out;
}
