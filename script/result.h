#pragma once

#include "script/error.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace script {

// What a function that can fail gives, the engine's evaluations and compilations and every layer
// above them: its value or the failure that stopped it, never both, and nothing beside it (no
// flag, no out-parameter, no exception). E is what a caller needs to tell the failures apart or
// to word them; the engine's is its ScriptError.
template <class T, class E = ScriptError> class Result {
    static_assert(
        !std::is_same_v<T, E>, "a value and a failure of one type could not be told apart");

public:
    Result(T v)
        : result_(std::in_place_index<0>, std::move(v))
    {
    }
    Result(E e)
        : result_(std::in_place_index<1>, std::move(e))
    {
    }
    bool ok() const noexcept { return result_.index() == 0; }
    const T &value() const { return std::get<0>(result_); }
    T &value() { return std::get<0>(result_); }
    const E &error() const { return std::get<1>(result_); }

private:
    std::variant<T, E> result_;
};

// A function that gives nothing when it succeeds: a Result made without a failure is a success.
template <class E> class Result<void, E> {
public:
    Result() = default;
    Result(E e)
        : failure_(std::move(e))
    {
    }
    bool ok() const noexcept { return !failure_.has_value(); }
    const E &error() const { return failure_.value(); }

private:
    std::optional<E> failure_;
};

} // namespace script
