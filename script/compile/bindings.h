#pragma once

#include "script/scriptcontrol.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script::detail {

// Whether two spellings name the same thing in the language, which compares names without case.
inline bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
        return std::tolower(static_cast<unsigned char>(p))
            == std::tolower(static_cast<unsigned char>(q));
    });
}

// The names that a compiled form reads as numbers given to each run: the name in place i is read
// by a PushVariable with operand i. Eval binds none.
class Bindings {
public:
    Bindings() = default;
    // One variable, matched without regard to case.
    static Bindings variable(std::string_view name)
    {
        return Bindings({ { std::string(name), true } });
    }
    // Names matched with regard to case.
    static Bindings names(std::span<const std::string_view> names)
    {
        std::vector<Name> bound;
        bound.reserve(names.size());
        for (std::string_view name : names)
            bound.push_back({ std::string(name), false });
        return Bindings(std::move(bound));
    }
    // Names each matched as it says.
    static Bindings names(std::span<const BoundName> names)
    {
        std::vector<Name> bound;
        bound.reserve(names.size());
        for (const BoundName &name : names)
            bound.push_back({ std::string(name.spelling), name.anyCase });
        return Bindings(std::move(bound));
    }

    std::size_t size() const { return names_.size(); }
    // The place of a name as the text spells it, if it is bound.
    std::optional<std::uint32_t> find(std::string_view spelling) const
    {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i].matches(spelling))
                return std::uint32_t(i);
        return std::nullopt;
    }

private:
    struct Name {
        std::string spelling;
        bool anyCase = false;
        // An empty name binds nothing, not even the empty bracketed name «[]».
        bool matches(std::string_view written) const
        {
            return !spelling.empty()
                && (anyCase ? SameName(written, spelling) : written == spelling);
        }
    };

    explicit Bindings(std::vector<Name> names)
        : names_(std::move(names))
    {
    }

    std::vector<Name> names_;
};

} // namespace script::detail
