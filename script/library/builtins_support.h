#pragma once

#include "script/base/budget.h"
#include "script/base/checkedarithmetic.h"
#include "script/error.h"
#include "script/library/builtins.h"
#include "script/regional.h"
#include "script/values/conversions.h"

#include <cstdint>
#include <string>
#include <string_view>

// Argument rules shared by the built-in functions of the library files.
namespace script::builtins::support {

inline std::u16string Text(CallContext &ctx, const Value &v)
{
    return ToString(v, ctx.regional());
}

// A whole-number argument, rounded half to even as the language rounds it; Null raises 94.
inline std::int32_t Whole(CallContext &ctx, const Value &v)
{
    return ToLong(v, ctx.regional());
}

inline double Number(CallContext &ctx, const Value &v)
{
    return ToDouble(v, ctx.regional());
}

// A Double result, checked for overflow as the language does.
inline Value DoubleResult(double d)
{
    return Value::fromDouble(checked::Finite(d));
}

// An argument that may not be Null (94).
inline void RequireNotNull(const Value &v)
{
    if (v.isNull())
        throw ScriptException(err::InvalidUseOfNull);
}

// Argument i if given, else `fallback`.
inline std::int32_t WholeOr(CallContext &ctx, Args args, std::size_t i, std::int32_t fallback)
{
    return HasArg(args, i) ? Whole(ctx, args[i]) : fallback;
}

// The numeric arguments from `first` on that were given: the language rejects a Null among them
// with 94 before it looks at the type of any of them («Mid("abc", "x", Null)» is 94, not 13).
inline void RejectNull(Args args, std::size_t first)
{
    for (std::size_t i = first; i < args.size(); ++i)
        if (args[i].isNull())
            throw ScriptException(err::InvalidUseOfNull);
}

// The compare argument: 0 (vbBinaryCompare) or 1 (vbTextCompare).
inline bool TextCompare(CallContext &ctx, Args args, std::size_t i)
{
    const std::int32_t mode = WholeOr(ctx, args, i, 0);
    if (mode != 0 && mode != 1)
        throw ScriptException(err::InvalidCall);
    return mode == 1;
}

// The language fails with "out of memory" (7) rather than build a string past the engine's
// limit, or one that the evaluation's budget has no room for.
inline void CheckLength(CallContext &ctx, std::size_t length)
{
    if (length > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    ctx.checkMemory(detail::StringBytes(length));
}

// The most elements a function builds into one array: each element is a value of its own, and
// Split of a text at the string limit would otherwise make millions of empty parts.
constexpr std::size_t MaxArrayLength = std::size_t { 1 } << 20;

// What a string of `length` units made for an array keeps alive (the empty one nothing).
inline std::size_t PartBytes(std::size_t length)
{
    return length ? detail::StringBytes(length) : 0;
}

// Raises 7 before an array of `length` elements, whose strings keep `partBytes` alive, would
// pass the array limit or the budget.
inline void CheckArrayOfStrings(CallContext &ctx, std::size_t length, std::size_t partBytes)
{
    if (length > MaxArrayLength)
        throw ScriptException(err::OutOfMemory);
    ctx.checkMemory(detail::ArrayBytes(length) + partBytes);
}

inline Value Str(CallContext &ctx, std::u16string s)
{
    CheckLength(ctx, s.size());
    return Value::fromString(std::move(s));
}

// The year of the engine's clock, for a date text written without one.
int CurrentYear(CallContext &ctx);

// A Date argument: a Date, a number in the Date range or a text that reads as a date; Null raises
// 94, other values 13.
double DateArgument(CallContext &ctx, const Value &v);

// The first day of the week of an argument (0 = the regional one, 1 Sunday … 7 Saturday).
int FirstDayOfWeek(CallContext &ctx, Args args, std::size_t i);

} // namespace script::builtins::support
