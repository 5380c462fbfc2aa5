#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct UCollator;
struct UCollationElements;

namespace script::text {

// A place in a text, in UTF-16 units: [start, end).
struct Match {
    std::size_t start;
    std::size_t end;
};

// The text compare (vbTextCompare) of StrComp, InStr, InStrRev, Replace, Split and Filter: the
// alphabetical order of the regional settings' locale without regard to case, by ICU's collator
// for the locale at secondary strength, so that «ё» sorts with «е», before «ж», and «Ё» equals
// «ё». One for each locale an engine is set to: opening a collator costs far more than a compare.
class Collation {
public:
    explicit Collation(const std::string &localeName);
    ~Collation();
    Collation(const Collation &) = delete;
    Collation &operator=(const Collation &) = delete;

    const std::string &localeName() const noexcept { return localeName_; }

    // -1, 0 or 1 as x sorts before, with or after y.
    int compare(std::u16string_view x, std::u16string_view y) const;

    // The collation weights of a character (its primary and secondary weights, without case),
    // read from ICU once for each character and kept: a text is searched by the weights of its
    // characters in turn. Completely ignorable characters (controls, joiners) have none.
    std::span<const std::uint32_t> weights(char32_t c);

private:
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = Unknown;
        static constexpr std::uint32_t Unknown = ~std::uint32_t { 0 };
    };
    Run readWeights(char32_t c);

    std::string localeName_;
    UCollator *collator_ = nullptr;
    UCollationElements *elements_ = nullptr;
    std::vector<std::uint32_t> pool_;
    std::vector<Run> plane_; // the Basic Multilingual Plane, filled as its characters come
    std::unordered_map<char32_t, Run> beyondPlane_;
};

// The character at text[i], a surrogate pair read as one; moves i past it.
inline char32_t NextCharacter(std::u16string_view text, std::size_t &i)
{
    const char32_t c = text[i++];
    if ((c & 0xFC00) == 0xD800 && i < text.size() && (text[i] & 0xFC00) == 0xDC00)
        return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    return c;
}

// A weight that begins no character of its own: a combining mark's, which belongs to the
// character before it.
inline bool ContinuesCharacter(std::uint32_t weight)
{
    return (weight >> 16) == 0;
}

// Where a text occurs in others under a collation: wherever the weights of whole characters
// equal its weights, and the character after them is no combining mark that would change the
// last one («e» is not found in «e\u0301»). Linear in both lengths (Knuth–Morris–Pratt over the
// weights), so that a long repetitive needle in a long text cannot stall the evaluation.
class CollatedFinder {
public:
    CollatedFinder(Collation &collation, std::u16string_view needle);

    // Whether the needle has no weights at all (only characters the alphabet ignores, such as
    // vbNullChar): the alphabet would find it everywhere and nowhere, so the callers look for it
    // code unit by code unit.
    bool unweighted() const noexcept { return needle_.empty(); }

    // Calls found(Match) for each occurrence that begins at or after `from`, in order of their
    // ends, overlapping ones too, until found returns false; tick() now and then on a long text.
    template <class Found, class Tick>
    void findEach(std::u16string_view text, std::size_t from, Found found, Tick tick) const;

    // The first occurrence that begins at or after `from`.
    template <class Tick>
    std::optional<Match> findFirst(std::u16string_view text, std::size_t from, Tick tick) const
    {
        std::optional<Match> first;
        findEach(
            text, from,
            [&first](Match m) {
                first = m;
                return false;
            },
            tick);
        return first;
    }

private:
    Collation &collation_;
    // Positions and counts fit 32 bits, as no string is longer than MaxStringLength: the tables
    // of a needle of millions of characters take half the memory.
    std::vector<std::uint32_t> needle_;
    std::vector<std::uint32_t> border_;
};

template <class Found, class Tick>
void CollatedFinder::findEach(
    std::u16string_view text, std::size_t from, Found found, Tick tick) const
{
    const std::size_t m = needle_.size();
    if (m == 0)
        return;
    // For the last m weights fed: where the character of each begins, and whether it is that
    // character's first weight.
    std::vector<std::uint32_t> startOf(m);
    std::vector<bool> firstOf(m);
    std::size_t fed = 0;
    std::size_t k = 0;
    // An occurrence that ends at a character's end, waiting for the character after it.
    Match pending { 0, 0 };
    bool isPending = false;
    for (std::size_t i = from, characters = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (++characters % 65536 == 0)
            tick();
        const std::span<const std::uint32_t> w = collation_.weights(c);
        if (w.empty())
            continue;
        if (isPending) {
            if (!ContinuesCharacter(w.front()) && !found(pending))
                return;
            isPending = false;
        }
        for (std::size_t j = 0; j < w.size(); ++j) {
            while (k > 0 && w[j] != needle_[k])
                k = border_[k - 1];
            if (w[j] == needle_[k])
                ++k;
            startOf[fed % m] = std::uint32_t(start);
            firstOf[fed % m] = j == 0;
            ++fed;
            if (k == m) {
                const std::size_t head = (fed - m) % m;
                if (j + 1 == w.size() && firstOf[head]) {
                    pending = Match { startOf[head], i };
                    isPending = true;
                }
                k = border_[m - 1];
            }
        }
    }
    if (isPending)
        found(pending);
}

} // namespace script::text
