#pragma once

#include "script/compile/program.h"
#include "script/error.h"
#include "script/library/builtins.h"
#include "script/regional.h"
#include "script/base/budget.h"
#include "script/scriptcontrol.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>

namespace script::detail {

// One engine instance's state and its evaluator: runs compiled programs on a stack of values and
// serves the built-in functions as their CallContext. Every program it compiles gets its fast
// form here, where it is short enough to gain from one, and every run takes that form where it
// exists: the rest of the engine never asks.
class Engine : public CallContext {
public:
    Engine();

    void setRegional(const Regional &regional) { regional_ = regional; }
    // The source of Date, Time, Now and Timer; an empty one is the system's local time.
    void setClock(std::function<double()> clock);
    // Milliseconds a run without a deadline may take from its first look at the clock; a
    // negative number for no limit.
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    // Compiles and runs a text in the engine's own reusable program. The time limit starts at
    // the first check of the clock (by the parser or the evaluator), so that short expressions
    // never read it.
    Value evaluate(std::string_view text);
    // Compiles a text of its own with names bound, with a new time limit, against a new budget.
    std::unique_ptr<Program> compile(std::string_view text, Bindings bindings);
    // Runs a compiled program with its bound names standing for `values` (450 where it reads a
    // name whose number is not given), against a new budget: against `deadline`, or without one,
    // with a time limit of its own.
    EvalResult run(Program &program, std::span<const double> values, const Deadline *deadline);

    const Regional &regional() const override { return regional_; }
    double now() const override { return clock_(); }
    RandomState &random() override { return random_; }
    Value eval(std::u16string_view text) override;
    void checkTimeout() override;
    void checkMemory(std::size_t bytes) override;

private:
    // A new evaluation, with `live` bytes kept alive for it from the start, against `deadline` or
    // a time limit of its own.
    void begin(std::size_t live, const Deadline *deadline = nullptr);
    // Compiles program.text and gives the program its fast form where it gains from one.
    void prepare(Program &program);
    // The program's value: its fast form's where it has one, else what `general` gives. The one
    // place that decides which form runs.
    template <class General>
    auto execute(Program &program, std::span<const double> values, General general)
        -> decltype(general());
    // The general evaluator: the program's instructions on its stack of values.
    Value interpret(Program &program, std::span<const double> values);
    // The general evaluator on a run of its own.
    Value interpretAlone(
        Program &program, std::span<const double> values, const Deadline *deadline);
    void call(const Program &program, const CallSite &site, std::vector<Value> &stack);
    void index(const Program &program, const CallSite &site, std::vector<Value> &stack);
    void combine(const Instruction &in, std::vector<Value> &stack);
    // Counts what a step has made; reads the clock after a step that made much.
    void adopt(const Value &v);

    Regional regional_;
    std::function<double()> clock_;
    RandomState random_;
    int timeoutMs_ = 10000;
    Budget budget_; // before the program, whose values it may count, so that it outlives them
    Program program_; // reused by Eval for its capacity
    int depth_ = 0;
    // A run's deadline; until it is set, a run of its own sets it at its first look at the clock.
    Deadline deadline_;
    bool deadlineSet_ = false;
};

// The local date and time of the system clock as a Date serial.
double SystemNow();

// Inline, with the fast form's loop, so that a run of numbers only costs no call and touches
// none of the engine's state.
template <class General>
ZAVIREX_ALWAYS_INLINE auto Engine::execute(
    Program &program, std::span<const double> values, General general) -> decltype(general())
{
    if (!program.fastForm.empty()) {
        // The form reads no number but the first.
        if (values.empty() && program.fastForm.readsVariable())
            throw ScriptException(err::WrongArgumentCount);
        return Value::fromDouble(program.fastForm.run(values.empty() ? 0 : values.front()));
    }
    return general();
}

ZAVIREX_ALWAYS_INLINE EvalResult Engine::run(
    Program &program, std::span<const double> values, const Deadline *deadline)
{
    // The general path's value is a result of its own, so that the fast form's Double goes
    // straight into the caller's.
    return execute(
        program, values, [&] { return EvalResult(interpretAlone(program, values, deadline)); });
}

} // namespace script::detail
