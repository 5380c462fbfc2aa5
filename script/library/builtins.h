#pragma once

#include "script/value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace script {

struct Regional;

namespace text {
class Collation;
}

// The state of Rnd: the language's 24-bit generator, one per engine instance.
struct RandomState {
    std::uint32_t seed = 0x50000;
    float last = 0; // the number the last call gave, for Rnd(0)
};

// What a built-in function may need from outside the engine. The engine gives each call one;
// tests may implement it themselves.
class CallContext {
public:
    CallContext();
    virtual ~CallContext();
    virtual const Regional &regional() const = 0;
    // The text compare's order, that of the regional settings' locale (script/library/
    // textcollation.h): opened at its first use and again only when the locale changes.
    text::Collation &collation();
    // The local date and time as a Date serial (days since 30 December 1899, time as the
    // fraction), read from the engine's clock.
    virtual double now() const = 0;
    virtual RandomState &random() = 0;
    // Evaluates a nested expression in the same engine, within the same nesting depth and time
    // limit (the language's Eval). Raises the nested expression's error as a ScriptException.
    virtual Value eval(std::u16string_view text) = 0;
    // Raises err::Timeout once the evaluation has run past the engine's Timeout; long-running
    // functions call it now and then.
    virtual void checkTimeout() = 0;
    // Raises 7 (out of memory) unless the evaluation may keep `bytes` more alive within its
    // budget; a function calls it before it builds a large string or array.
    virtual void checkMemory(std::size_t bytes) = 0;

private:
    std::unique_ptr<text::Collation> collation_;
};

using Args = std::span<const Value>;

// A built-in function. `args` holds the arguments given, each already evaluated: args.size() is
// the number written in the call (at least minArgs, at most maxArgs, checked by the engine); an
// argument left out inside the list («Mid(s, , 2)») is a Value for which isMissing() is true.
using BuiltinFn = Value (*)(CallContext &ctx, Args args);

// Whether argument i was given and not left out.
inline bool HasArg(Args args, std::size_t i)
{
    return i < args.size() && !args[i].isMissing();
}

// A mathematics function of one Double with the language's errors
// (script/base/checkedarithmetic.h).
using RealFn = double (*)(double);

// A row of the one function table (script/library/functiontable.cpp), sorted by its lower-case
// name.
struct Builtin {
    std::string_view name; // lower case
    std::uint8_t minArgs;
    std::uint8_t maxArgs;
    BuiltinFn fn;
    // For a function of one number: what fn computes from a number, so that the evaluator's
    // fast form can call it on a Double without building values; nullptr for the others.
    RealFn real = nullptr;
    // Whether fn gives a whole-number argument back in a whole subtype (Abs, Fix, Int), so that
    // only a Double argument is sure to give a Double.
    bool keepsWholeSubtype = false;
};

// The function of that name, matched without regard to case; nullptr if the language offers none.
const Builtin *FindBuiltin(std::string_view name);
std::span<const Builtin> Builtins();

// A row of the constants table (script/library/constants.cpp), sorted by its lower-case name: an
// Integer, a Long or a String.
struct Constant {
    std::string_view name; // lower case
    Type type;
    std::int32_t number;
    std::u16string_view text;
    Value value() const;
};

// The constant of that name, matched without regard to case; nullptr if there is none.
const Constant *FindConstant(std::string_view name);
std::span<const Constant> Constants();

} // namespace script
