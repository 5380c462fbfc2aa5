#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the fuzzer's inputs are read, by its target and by the test that replays them: an input
// that begins with the byte RussianMark is the rest of it evaluated under Russian regional
// settings; any other input is an expression under the default (English) ones.
namespace fuzz {

constexpr char RussianMark = '\x01';

struct Input {
    std::string_view text;
    bool russian = false;
};

inline Input ReadInput(std::string_view bytes)
{
    if (!bytes.empty() && bytes.front() == RussianMark)
        return { bytes.substr(1), true };
    return { bytes, false };
}

} // namespace fuzz
