#pragma once

#include "script/error.h"
#include "script/regional.h"
#include "script/result.h"
#include "script/sourcetext.h"
#include "script/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace script {

namespace detail {
class Bindings;
class Engine;
class Program;
} // namespace detail

// What Eval and CompiledExpression::evaluate give.
using EvalResult = Result<Value>;

// The moment on the steady clock by which evaluations that share one time budget must end.
using Deadline = std::chrono::steady_clock::time_point;

// A name that Compile binds to a number of each evaluation, matched with regard to case (X and x
// are two names) or without it.
struct BoundName {
    std::string_view spelling;
    bool anyCase = false;
};

// An expression parsed once, to be evaluated many times with its bound names standing for
// numbers.
class CompiledExpression {
public:
    CompiledExpression(CompiledExpression &&) noexcept;
    CompiledExpression &operator=(CompiledExpression &&) noexcept;
    ~CompiledExpression();

    // What Eval of the text gives with each bound name standing for the Double in the same place
    // of `values` (the first for a single variable) as a whole operand, under the engine's current
    // regional settings, against `deadline`: err::Timeout once the steady clock has passed it,
    // wherever the engine looks at the clock (not at the start: a short expression never reads
    // it). A bound name read without its number gives err::WrongArgumentCount. Made to be
    // called thousands of times: an expression of numbers only allocates nothing
    // and takes a few nanoseconds.
    EvalResult evaluate(std::span<const double> values, Deadline deadline);
    EvalResult evaluate(double x, Deadline deadline);
    // The same with a deadline of its own: the Timeout last given to Eval or Compile, counted
    // from the evaluation's first look at the clock.
    EvalResult evaluate(std::span<const double> values);
    EvalResult evaluate(double x);

    // Whether the text reads the bound name in place i, so that a caller need find a number only
    // for the names an expression uses.
    bool readsName(std::size_t i) const;
    // Every name the text reads as a variable that is neither bound nor the language's own (a
    // function, a constant, a keyword), in the order of the text: Eval reads each as Empty. A
    // name called as a function is not among them.
    const std::vector<NameToken> &unboundNames() const;

private:
    friend class ScriptControl;
    CompiledExpression(std::shared_ptr<detail::Engine> engine, std::unique_ptr<detail::Program> p);
    EvalResult run(std::span<const double> values, const Deadline *deadline);

    std::shared_ptr<detail::Engine> engine_;
    std::unique_ptr<detail::Program> program_;
};

// The expression engine: evaluates expressions of the VBScript language as its Eval does. One
// instance per evaluating window; instances share nothing. Nothing it offers reaches outside it.
class ScriptControl {
public:
    // The local date and time as a Date serial (days since 30 December 1899, time as fraction).
    using DateSerialClock = std::function<double()>;

    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl &) = delete;
    ScriptControl &operator=(const ScriptControl &) = delete;

    std::string Language = "VBScript";
    // Milliseconds an evaluation may run before it fails with err::Timeout.
    int Timeout = 10000;

    // The regional settings that conversions to and from strings and the date functions use.
    void setRegional(const Regional &regional);
    const Regional &regional() const;
    // The source of Date, Time, Now and Timer; by default the system's local time.
    void setClock(DateSerialClock clock);

    // Parses and evaluates one expression (UTF-8). The empty or all-blank text gives Empty.
    // Never throws: every failure is a ScriptError.
    EvalResult Eval(std::string_view utf8Text);

    // Parses the text once for CompiledExpression::evaluate, with one variable: a name matched
    // without regard to case, never inside another name or a string literal.
    Result<CompiledExpression> Compile(std::string_view utf8Text, std::string_view variable);
    // The same with names bound, each matched with regard to case (X and x are two names), the
    // first standing for evaluate's first value and so on.
    Result<CompiledExpression> Compile(
        std::string_view utf8Text, std::span<const std::string_view> names);
    // The same with each name matched with or without regard to case, as it says.
    Result<CompiledExpression> Compile(std::string_view utf8Text, std::span<const BoundName> names);

private:
    Result<CompiledExpression> compile(std::string_view utf8Text, detail::Bindings bindings);

    std::shared_ptr<detail::Engine> engine_;
};

} // namespace script
