#pragma once

#include "script/value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The shared parts of string and array values, known only to the values and to the budget that
// counts them.
namespace script::detail {

class Budget;

struct Heap {
    std::atomic<int> references { 1 };
    // The evaluation that counts this heap while it runs, and what it counts for it in bytes.
    Budget *budget = nullptr;
    std::size_t charged = 0;
};

struct StringHeap : Heap {
    std::u16string string;
    std::int16_t oddByte = -1; // the byte after the units of `string`, -1 if there is none
};

struct ArrayHeap : Heap {
    Array array;
};

} // namespace script::detail
