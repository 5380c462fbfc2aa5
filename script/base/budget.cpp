#include "script/base/budget.h"

#include "script/base/heap.h"
#include "script/error.h"

namespace script::detail {

namespace {

// A short string lives inside its heap; a longer one has a buffer of its own, ended by a 0.
const std::size_t insideCapacity = std::u16string().capacity();

} // namespace

std::size_t StringBytes(std::size_t capacity)
{
    return sizeof(StringHeap) + AllocationOverhead
        + (capacity > insideCapacity ? (capacity + 1) * sizeof(char16_t) + AllocationOverhead : 0);
}

std::size_t ArrayBytes(std::size_t capacity)
{
    return sizeof(ArrayHeap) + AllocationOverhead
        + (capacity ? capacity * sizeof(Value) + AllocationOverhead : 0);
}

void Budget::exceeded()
{
    throw ScriptException(err::OutOfMemory);
}

std::size_t Budget::adopt(const Value &v)
{
    Heap *heap = v.heap();
    // A heap that another value shares was made before this step (or belongs to a program).
    if (!heap || heap->budget || heap->references.load(std::memory_order_acquire) != 1)
        return 0;
    const bool array = v.type() == Type::Array;
    const std::size_t bytes
        = array ? ArrayBytes(v.asArray().items.capacity()) : StringBytes(v.asString().capacity());
    charge(bytes);
    heap->budget = this;
    heap->charged = bytes;
    std::size_t total = bytes;
    if (array)
        for (const Value &item : v.asArray().items)
            total += adopt(item);
    return total;
}

void Budget::release(const Value &v) noexcept
{
    Heap *heap = v.heap();
    if (!heap || heap->budget != this)
        return;
    heap->budget = nullptr;
    credit(heap->charged);
    heap->charged = 0;
    if (v.type() == Type::Array)
        for (const Value &item : v.asArray().items)
            release(item);
}

void Budget::forget(Heap &heap) noexcept
{
    credit(heap.charged);
    heap.budget = nullptr;
    heap.charged = 0;
}

void Budget::resize(Heap &heap, std::size_t bytes)
{
    if (bytes > heap.charged)
        charge(bytes - heap.charged);
    else
        credit(heap.charged - bytes);
    heap.charged = bytes;
}

} // namespace script::detail
