#pragma once

#include "script/error.h"
#include "script/regional.h"
#include "script/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace script {

namespace detail {
class Engine;
class Program;
} // namespace detail

// What an evaluation gives: a value, or the error that ended it.
class EvalResult {
public:
    EvalResult(Value v)
        : result_(std::move(v))
    {
    }
    EvalResult(ScriptError e)
        : result_(std::move(e))
    {
    }
    bool ok() const noexcept { return result_.index() == 0; }
    const Value &value() const { return std::get<0>(result_); }
    const ScriptError &error() const { return std::get<1>(result_); }

private:
    std::variant<Value, ScriptError> result_;
};

// The moment on the steady clock by which evaluations that share one time budget must end.
using Deadline = std::chrono::steady_clock::time_point;

// An expression parsed once, to be evaluated many times with one name bound to a number.
class CompiledExpression {
public:
    CompiledExpression(CompiledExpression &&) noexcept;
    CompiledExpression &operator=(CompiledExpression &&) noexcept;
    ~CompiledExpression();

    // What Eval of the text gives with every standalone occurrence of the variable standing for
    // the Double x as a whole operand, under the engine's current regional settings and the
    // Timeout last given to Eval or Compile. Made to be called thousands of times: an expression
    // of numbers only allocates nothing and takes a few nanoseconds.
    EvalResult evaluate(double x);
    // The same against a deadline that many evaluations share instead of a Timeout of its own:
    // err::Timeout once the steady clock has passed it, wherever the engine looks at the clock
    // (as for its own Timeout, not at the start: a short expression never reads the clock).
    EvalResult evaluate(double x, Deadline deadline);

private:
    friend class ScriptControl;
    CompiledExpression(std::shared_ptr<detail::Engine> engine, std::unique_ptr<detail::Program> p);
    std::shared_ptr<detail::Engine> engine_;
    std::unique_ptr<detail::Program> program_;
};

// What Compile gives: the compiled expression, or the syntax error of the text.
class CompiledResult {
public:
    CompiledResult(CompiledExpression e)
        : result_(std::move(e))
    {
    }
    CompiledResult(ScriptError e)
        : result_(std::move(e))
    {
    }
    bool ok() const noexcept { return result_.index() == 0; }
    CompiledExpression &expression() { return std::get<0>(result_); }
    const ScriptError &error() const { return std::get<1>(result_); }

private:
    std::variant<CompiledExpression, ScriptError> result_;
};

// The expression engine: evaluates expressions of the VBScript language as its Eval does. One
// instance per evaluating window; instances share nothing. Nothing it offers reaches outside it.
class ScriptControl {
public:
    // The local date and time as a Date serial (days since 30 December 1899, time as fraction).
    using Clock = std::function<double()>;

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
    void setClock(Clock clock);

    // Parses and evaluates one expression (UTF-8). The empty or all-blank text gives Empty.
    // Never throws: every failure is a ScriptError.
    EvalResult Eval(std::string_view utf8Text);

    // Parses the text once for CompiledExpression::evaluate. `variable` is a name, matched
    // without regard to case and never inside another name or a string literal.
    CompiledResult Compile(std::string_view utf8Text, std::string_view variable);

private:
    std::shared_ptr<detail::Engine> engine_;
};

} // namespace script
