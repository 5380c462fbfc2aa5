#pragma once

#include "script/builtins.h"
#include "script/program.h"
#include "script/regional.h"

#include <chrono>
#include <functional>

namespace script::detail {

// One engine instance's state and its evaluator: runs compiled programs on a stack of values and
// serves the built-in functions as their CallContext.
class Engine : public CallContext {
public:
    Engine();

    Regional regional_;
    std::function<double()> clock_;
    RandomState random_;
    int timeoutMs_ = 10000;

    // Compiles and runs a text in the engine's own reusable program. The time limit starts at
    // the evaluator's first check of the clock, so that short expressions never read it.
    Value evaluate(std::string_view text);
    // Runs a compiled program with its variable bound to x, with a new time limit.
    Value runCompiled(Program &program, double x);
    // The same against a deadline shared with other runs, checked as the run's own would be.
    Value runCompiled(Program &program, double x, std::chrono::steady_clock::time_point deadline);

    const Regional &regional() const override { return regional_; }
    double now() const override { return clock_(); }
    RandomState &random() override { return random_; }
    Value eval(std::u16string_view text) override;
    void checkTimeout() override;

private:
    Value run(Program &program, double x);
    // Counts a string that a step has built against the evaluation's budget.
    void chargeBuilt(const Value &v);

    Program program_; // reused by Eval for its capacity
    int depth_ = 0;
    std::size_t builtUnits_ = 0; // UTF-16 units of the strings this evaluation has built
    bool deadlineSet_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

// The local date and time of the system clock as a Date serial.
double SystemNow();

} // namespace script::detail
