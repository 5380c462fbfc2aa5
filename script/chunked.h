#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace script::detail {

// A sequence in blocks of one size. Growing it never moves what it holds, so a long program is
// built without the copies of a growing vector, nor the moment when the old and the twice as
// large new buffer are both alive; clear() keeps the first block for the next use.
template <typename T> class Chunked {
public:
    static constexpr std::size_t PerBlock
        = std::bit_floor(sizeof(T) >= 512 ? std::size_t { 1 } : 512 / sizeof(T));
    // What each block keeps alive, with the allocator's share and its place in the block list.
    static constexpr std::size_t BlockBytes = PerBlock * sizeof(T) + 16 + sizeof(void *);

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    // Whether the next push_back begins a block.
    bool atBlockStart() const noexcept { return size_ % PerBlock == 0; }

    T &operator[](std::size_t i) noexcept { return blocks_[i / PerBlock][i % PerBlock]; }
    const T &operator[](std::size_t i) const noexcept
    {
        return blocks_[i / PerBlock][i % PerBlock];
    }
    T &back() noexcept { return (*this)[size_ - 1]; }
    const T &back() const noexcept { return (*this)[size_ - 1]; }

    void push_back(const T &v)
    {
        if (size_ == blocks_.size() * PerBlock)
            blocks_.push_back(std::make_unique<T[]>(PerBlock));
        (*this)[size_++] = v;
    }

    void clear()
    {
        if (blocks_.size() > 1)
            blocks_.resize(1);
        // What the kept block holds is never read again, but may hold resources of its own.
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (std::size_t i = 0; i < size_ && i < PerBlock; ++i)
                blocks_[0][i] = T {};
        size_ = 0;
    }

    // The blocks in order, each as the span of what it holds.
    std::size_t blockCount() const noexcept { return (size_ + PerBlock - 1) / PerBlock; }
    std::span<const T> block(std::size_t b) const noexcept
    {
        const std::size_t first = b * PerBlock;
        return { blocks_[b].get(), size_ - first < PerBlock ? size_ - first : PerBlock };
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;
        const_iterator(const Chunked *owner, std::size_t i)
            : owner_(owner)
            , i_(i)
        {
        }
        reference operator*() const { return (*owner_)[i_]; }
        pointer operator->() const { return &(*owner_)[i_]; }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator &other) const { return i_ == other.i_; }

    private:
        const Chunked *owner_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, size_ }; }

private:
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

} // namespace script::detail
