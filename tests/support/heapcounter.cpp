#include "tests/support/heapcounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations { 0 };
std::atomic<std::size_t> allocatedBytes { 0 };
std::atomic<std::size_t> liveBytes { 0 };
std::atomic<std::size_t> peakBytes { 0 };

// Each block starts with its size, in a header that keeps the block's alignment.
constexpr std::size_t Header = alignof(std::max_align_t);

} // namespace

// Kept out of line, so that the compiler does not mistake the header for a fault at a call.
[[gnu::noinline]] void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    auto *block = static_cast<unsigned char *>(std::malloc(size + Header));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    const std::size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
        ;
    return block + Header;
}

[[gnu::noinline]] void operator delete(void *p) noexcept
{
    if (!p)
        return;
    unsigned char *block = static_cast<unsigned char *>(p) - Header;
    liveBytes.fetch_sub(*reinterpret_cast<std::size_t *>(block), std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}

namespace heapcounter {

long Allocations()
{
    return allocations.load();
}

std::size_t AllocatedBytes()
{
    return allocatedBytes.load();
}

std::size_t LiveBytes()
{
    return liveBytes.load();
}

Peak::Peak()
    : m_start(liveBytes.load())
{
    peakBytes.store(m_start);
}

std::size_t Peak::bytes() const
{
    return peakBytes.load() - m_start;
}

} // namespace heapcounter
