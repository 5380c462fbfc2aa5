#pragma once

#include "script/value.h"

#include <cstddef>

namespace script::detail {

struct Heap;

// What one evaluation keeps alive, in bytes: its parsed program and every string and array that
// it has made and that still exists. Past the limit the evaluation fails with 7 (out of memory),
// so that no expression can take the machine's memory. A string or an array is counted from the
// step that made it until it is freed; what outlives the evaluation (its result) stops being
// counted when the evaluation ends.
class Budget {
public:
    static constexpr std::size_t Limit = MemoryBudget;

    // Starts counting a new evaluation, with `live` bytes already kept alive for it.
    void reset(std::size_t live = 0) noexcept { live_ = live; }
    std::size_t live() const noexcept { return live_; }

    // Raises 7 unless `bytes` more would stay within the limit; counts nothing.
    void require(std::size_t bytes) const
    {
        if (bytes > Limit - live_)
            exceeded();
    }
    // Counts `bytes` more, or raises 7 (counting nothing) past the limit.
    void charge(std::size_t bytes)
    {
        require(bytes);
        live_ += bytes;
    }
    void credit(std::size_t bytes) noexcept { live_ = bytes < live_ ? live_ - bytes : 0; }

    // Counts the strings and arrays of a value that a step has just made: those that this value
    // alone holds and that no evaluation counts yet, the elements of an array included. Gives
    // the bytes counted.
    std::size_t adopt(const Value &v);
    // Stops counting the strings and arrays of a value that outlives the evaluation.
    void release(const Value &v) noexcept;

    // A counted heap is freed, or now keeps `bytes` alive (raises 7 past the limit).
    void forget(Heap &heap) noexcept;
    void resize(Heap &heap, std::size_t bytes);

private:
    [[noreturn]] static void exceeded();

    std::size_t live_ = 0;
};

// The parser reads the engine's clock for the time-out after this many tokens and the evaluator
// after this many instructions: seldom enough to cost nothing, often enough to end on time.
constexpr unsigned TimeCheckInterval = 256;

// What an allocator takes beyond the bytes asked for, on average: its header and its rounding.
constexpr std::size_t AllocationOverhead = 16;

// The bytes that a string or an array value of these capacities keeps alive: its shared part,
// and the string's buffer or the array's elements (not what the elements keep alive).
std::size_t StringBytes(std::size_t capacity);
std::size_t ArrayBytes(std::size_t capacity);

} // namespace script::detail
