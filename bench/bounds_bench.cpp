// The bounds of the expression engine: texts of N date literals, N concatenations, N nested
// calls, N characters of «1+» and a Split of N elements, at N = 10^3 … 10^6. For each: the time
// of one Eval, the most heap it holds at once, and the growth of the time per decade of N.
//
// Memory is measured by an allocation counter: this program replaces operator new and delete
// and keeps the bytes allocated and not yet freed; "peak_MiB" is the most of them held during
// one Eval beyond what was held before it (the text itself is built before). Targets, shown as
// within=1: a time growth of at most 12 per decade (10 is linear: "per_n" divides it by 10, so
// that 1 is linear), an Eval well within the 10 s time-out, and a peak below the 256 MiB budget
// plus 32 MiB.

#include "script/base/budget.h"
#include "script/scriptcontrol.h"
#include "tests/support/heapcounter.h"
#include "tests/support/repeatedtext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

struct Case {
    const char *name;
    std::function<std::string(std::size_t)> text;
};

const Case Cases[] = {
    // Differences of two dates, each 0, summed.
    { "DateLiterals",
        [](std::size_t n) { return Repeated("#1/15/2000#-#1/15/2000#", n / 2, "+"); } },
    { "Concatenations", [](std::size_t n) { return "Len(" + Repeated("\"a\"", n, " & ") + ")"; } },
    { "NestedCalls",
        [](std::size_t n) { return Repeated("Abs(", n, "") + "1" + std::string(n, ')'); } },
    { "OnePlus", [](std::size_t n) { return Repeated("1", n / 2, "+"); } },
    { "ArrayElements",
        [](std::size_t n) { return "UBound(Split(Space(" + std::to_string(n - 1) + ")))"; } },
};

constexpr std::size_t Sizes[] = { 1000, 10000, 100000, 1000000 };

// What Eval gives, as a label: the subtype and a short text, or the error number.
std::string Shown(const script::EvalResult &r)
{
    if (!r.ok())
        return "Error " + std::to_string(r.error().number);
    const script::Value &v = r.value();
    switch (v.type()) {
    case script::Type::Integer:
    case script::Type::Long:
        return script::TypeName(v) + " " + std::to_string(v.asInteger());
    default:
        return script::TypeName(v);
    }
}

// The mean time of each case at each size, for the growth of the next size.
std::map<std::pair<std::string, std::size_t>, double> meanSeconds;

void Bounds(benchmark::State &state, const Case &c, std::size_t n)
{
    const std::string text = c.text(n);
    script::ScriptControl engine;
    const heapcounter::Peak held;
    const script::EvalResult first = engine.Eval(text);
    const double peak = double(held.bytes());

    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const script::EvalResult r = engine.Eval(text);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(r.ok());
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / double(state.iterations());
    meanSeconds[{ c.name, n }] = mean;
    const auto previous = meanSeconds.find({ c.name, n / 10 });
    const double growth = previous == meanSeconds.end() ? 0 : mean / previous->second;
    const bool within = growth <= 12 && mean < 10.0 * 0.5
        && peak < double(script::detail::Budget::Limit + (std::size_t { 32 } << 20));

    state.counters["peak_MiB"] = peak / double(1 << 20);
    state.counters["growth"] = growth;
    state.counters["per_n"] = growth / 10;
    state.counters["within"] = within ? 1 : 0;
    state.SetLabel(Shown(first));
}

} // namespace

int main(int argc, char **argv)
{
    for (const Case &c : Cases)
        for (const std::size_t n : Sizes)
            benchmark::RegisterBenchmark((std::string(c.name) + "/" + std::to_string(n)).c_str(),
                [&c, n](benchmark::State &state) { Bounds(state, c, n); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
