// libFuzzer target: any bytes as an expression, through Eval, the compiled form and the text of
// the result. Every input must end in a value or an error; a crash, a leak or a hang is a bug, and
// so is a compiled form whose fast path and general evaluator disagree.

#include "script/engine.h"
#include "script/parser.h"
#include "script/scriptcontrol.h"
#include "shell/numtext/textfromvalue.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Where the paths are compared: the signs, both zeros, and a number near the end of the range.
constexpr double Abscissae[] = { -10.0, -1.0, -0.0, 0.0, 0.5, 2.0, 1e300 };

// A Double to the bit, or the number of the error that ended the evaluation.
struct Outcome {
    std::uint64_t bits = 0;
    int error = 0;
    bool operator==(const Outcome &) const = default;
};

// Runs the text's compiled form through its fast form and through the general evaluator, which
// must give the same Double or the same error at every abscissa.
void CompareThePaths(std::string_view text)
{
    script::detail::Engine engine;
    script::detail::Program program;
    program.text = text;
    program.variable = "x";
    program.clock = &engine.clock_;
    script::detail::NumericProgram fast;
    try {
        engine.compile(program);
    } catch (const script::ScriptException &) {
        return;
    }
    if (!fast.build(program))
        return;
    for (const double x : Abscissae) {
        Outcome general, quick;
        try {
            const script::Value v = engine.runCompiled(program, x);
            if (v.type() != script::Type::Double)
                __builtin_trap(); // the fast form gives Doubles only
            general.bits = std::bit_cast<std::uint64_t>(v.asDouble());
        } catch (const script::ScriptException &e) {
            general.error = e.number();
        }
        try {
            quick.bits = std::bit_cast<std::uint64_t>(fast.run(x));
        } catch (const script::ScriptException &e) {
            quick.error = e.number();
        }
        if (!(general == quick))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    script::ScriptControl engine;
    const script::EvalResult result = engine.Eval(text);
    if (result.ok())
        (void)TextFromValue(result.value(), engine.regional());
    else if (result.error().number <= 0 || result.error().description.empty())
        __builtin_trap();

    script::CompiledResult compiled = engine.Compile(text, "x");
    if (compiled.ok()) {
        for (const double x : { -10.0, 0.0, 0.5, 1e300 }) {
            const script::EvalResult r = compiled.expression().evaluate(x);
            if (r.ok())
                (void)TextFromValue(r.value(), engine.regional());
        }
        CompareThePaths(text);
    }
    return 0;
}
