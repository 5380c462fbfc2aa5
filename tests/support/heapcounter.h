#pragma once

#include <cstddef>

// Counts the heap of the whole program: a program that links heapcounter.cpp has its global
// operator new and delete replaced by ones that keep these figures (and should be a program of its
// own, since the replacement is for every allocation in it).
namespace heapcounter {

// How many blocks were ever allocated, and how many bytes they held.
long Allocations();
std::size_t AllocatedBytes();
// The bytes allocated and not yet freed.
std::size_t LiveBytes();

// A peak started at what is held now: bytes() is the most held at once since then, beyond what
// was held at the start. One peak at a time: a new one starts the count again.
class Peak {
public:
    Peak();
    std::size_t bytes() const;

private:
    std::size_t m_start;
};

} // namespace heapcounter
