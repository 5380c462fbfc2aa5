#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace script {

// The one lookup of the library's tables (functions, constants): rows sorted by a lower-case
// name that begins with a letter, found without regard to ASCII case. An index of where each
// initial letter's rows begin leaves a binary search over a few rows, comparing letter by letter
// without a copy of the asked name: the parser looks up every name it reads.
template <class Row> class NameTable {
public:
    template <std::size_t N>
    constexpr explicit NameTable(const Row (&rows)[N])
        : rows_(rows)
    {
        std::size_t row = 0;
        for (std::size_t letter = 0; letter < Letters; ++letter) {
            start_[letter] = row;
            while (row < N && !rows[row].name.empty() && rows[row].name[0] == char('a' + letter))
                ++row;
        }
        start_[Letters] = row;
    }

    // Whether every name is lower case, begins with a letter and comes after the one before: what
    // find relies on. Each table holds it in a static_assert, so that a row out of place fails
    // the build.
    constexpr bool isSortedLowerCase() const
    {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            for (const char c : rows_[row].name)
                if (folded(c) != c)
                    return false;
            if (row > 0 && !(rows_[row - 1].name < rows_[row].name))
                return false;
        }
        return start_[Letters] == rows_.size();
    }

    // The row whose name is `name` in any case; nullptr if there is none.
    const Row *find(std::string_view name) const
    {
        if (name.empty())
            return nullptr;
        const auto letter = static_cast<std::size_t>(folded(name[0]) - 'a');
        if (letter >= Letters)
            return nullptr;
        std::size_t low = start_[letter];
        std::size_t high = start_[letter + 1];
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            const int order = compare(rows_[middle].name, name);
            if (order == 0)
                return &rows_[middle];
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return nullptr;
    }

    std::span<const Row> rows() const { return rows_; }

private:
    static constexpr std::size_t Letters = 26;

    static constexpr char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    // Below 0, 0 or above 0 as a row's name comes before, is or comes after the asked name in
    // lower case, in the order of the table (std::string_view's), from the second letter on: the
    // first is the same throughout the rows searched.
    static int compare(std::string_view rowName, std::string_view asked)
    {
        const std::size_t common = rowName.size() < asked.size() ? rowName.size() : asked.size();
        for (std::size_t i = 1; i < common; ++i) {
            const auto mine = static_cast<unsigned char>(rowName[i]);
            const auto theirs = static_cast<unsigned char>(folded(asked[i]));
            if (mine != theirs)
                return mine < theirs ? -1 : 1;
        }
        return rowName.size() == asked.size() ? 0 : rowName.size() < asked.size() ? -1 : 1;
    }

    std::span<const Row> rows_;
    // Names beginning with the letter 'a' + i stand in rows start_[i] to start_[i + 1] - 1.
    std::array<std::size_t, Letters + 1> start_ {};
};

} // namespace script
