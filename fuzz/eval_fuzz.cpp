// libFuzzer target: any bytes as an expression (under Russian settings after fuzz::RussianMark),
// through Eval, the compiled form and the text of the result. Every input must end in a value or
// an error, each evaluation within its time-out and its memory budget; a crash, a leak, an
// evaluation past either bound, or a compiled form whose fast path and general evaluator
// disagree is a bug.

#include "fuzz/fuzzinput.h"
#include "script/base/budget.h"
#include "script/compile/parser.h"
#include "script/run/engine.h"
#include "script/scriptcontrol.h"
#include "tests/support/russianregional.h"
#include "texts/textfromvalue.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>

namespace {

// A time-out short enough that inputs reach it within the fuzzer's run, and how much later an
// evaluation may end: the engine reads its clock between steps, and one step of the largest
// strings takes a while under the sanitizers.
constexpr int TimeoutMs = 1000;
constexpr auto TimeMargin = std::chrono::milliseconds(1000);

// What an evaluation may hold beyond its budget: the copies of its largest strings (as large as
// the string limit or the budget allows) that the steps of the library make on their way, which
// the budget does not see.
constexpr std::size_t LargestString
    = std::min(script::detail::Budget::Limit, script::MaxStringLength * sizeof(char16_t));
constexpr std::size_t MemoryOverhead = 4 * LargestString;

// The processor time this thread has taken: unlike the wall clock, it does not run on while
// other processes have the processor, so a loaded machine raises no false alarm.
std::chrono::nanoseconds ThreadTime()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The heap as the sanitizer's allocator sees it: what is allocated now, and the most since the
// last look.
std::atomic<std::size_t> liveBytes { 0 };
std::atomic<std::size_t> peakBytes { 0 };

void OnMalloc(const volatile void *, std::size_t size)
{
    const std::size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
        ;
}

void OnFree(const volatile void *p)
{
    liveBytes.fetch_sub(
        __sanitizer_get_allocated_size(const_cast<const void *>(p)), std::memory_order_relaxed);
}

// Runs one evaluation and aborts (libFuzzer keeps the input) if it took longer than its time-out
// allows or held more than its budget allows.
template <typename F> auto Bounded(const char *what, F evaluation)
{
    const std::size_t before = liveBytes.load(std::memory_order_relaxed);
    peakBytes.store(before, std::memory_order_relaxed);
    const auto start = ThreadTime();
    auto result = evaluation();
    const auto took = ThreadTime() - start;
    const std::size_t held = peakBytes.load(std::memory_order_relaxed) - before;
    if (took > std::chrono::milliseconds(TimeoutMs) + TimeMargin) {
        std::fprintf(stderr, "%s took %lld ms\n", what,
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        __builtin_trap();
    }
    if (held > script::detail::Budget::Limit + MemoryOverhead) {
        std::fprintf(stderr, "%s held %zu bytes\n", what, held);
        __builtin_trap();
    }
    return result;
}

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
void CompareThePaths(std::string_view text, const script::Regional &regional)
{
    script::detail::Engine engine;
    engine.setRegional(regional);
    engine.setTimeout(TimeoutMs);
    std::unique_ptr<script::detail::Program> program;
    try {
        program = engine.compile(text, script::detail::Bindings::variable("x"));
    } catch (const script::ScriptException &) {
        return;
    }
    // The program keeps no fast form of its own, so that the engine runs the general evaluator.
    const script::detail::FastForm fast = std::exchange(program->fastForm, {});
    if (fast.empty())
        return;
    for (const double x : Abscissae) {
        Outcome general, quick;
        // The engine's run raises the language's errors; its result holds a value.
        try {
            const script::EvalResult r = engine.run(*program, { &x, 1 }, nullptr);
            if (r.value().type() != script::Type::Double)
                __builtin_trap(); // the fast form gives Doubles only
            general.bits = std::bit_cast<std::uint64_t>(r.value().asDouble());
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

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input
        = fuzz::ReadInput(std::string_view(reinterpret_cast<const char *>(data), size));
    script::ScriptControl engine;
    if (input.russian)
        engine.setRegional(RussianRegional());
    engine.Timeout = TimeoutMs;
    const script::EvalResult result = Bounded("Eval", [&] { return engine.Eval(input.text); });
    if (result.ok())
        (void)texts::TextFromValue(result.value(), engine.regional());
    else if (result.error().number <= 0 || result.error().description.empty())
        __builtin_trap();

    script::Result<script::CompiledExpression> compiled
        = Bounded("Compile", [&] { return engine.Compile(input.text, "x"); });
    if (compiled.ok()) {
        for (const double x : { -10.0, 0.0, 0.5, 1e300 }) {
            const script::EvalResult r
                = Bounded("evaluate", [&] { return compiled.value().evaluate(x); });
            if (r.ok())
                (void)texts::TextFromValue(r.value(), engine.regional());
        }
        CompareThePaths(input.text, engine.regional());
    }
    return 0;
}
