// Counts the heap allocations of the whole program, to show that a numeric compiled expression
// allocates nothing per evaluation. (A test binary of its own: it replaces operator new.)

#include "plotter/sampling.h"
#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations { 0 };
}

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(Allocation, NumericCompiledExpressionsAllocateNothingPerEvaluation)
{
    script::ScriptControl engine;
    for (const char *formula :
        { "cos(x)", "x^2", "2*x+1", "sin(x)*cos(x)/(1+x^2)", "x > 0", "CInt(x) \\ 3" }) {
        script::CompiledResult compiled = engine.Compile(formula, "x");
        ASSERT_TRUE(compiled.ok()) << formula;
        compiled.expression().evaluate(1); // warms the evaluation stack
        const long before = allocations.load();
        double sum = 0;
        for (int i = 0; i < 1000; ++i) {
            const script::EvalResult r = compiled.expression().evaluate(i * 0.01);
            if (r.ok() && r.value().type() == script::Type::Double)
                sum += r.value().asDouble();
        }
        EXPECT_EQ(allocations.load() - before, 0) << formula << " " << sum;
    }
}

TEST(Allocation, APlotAllocatesNothingPerSample)
{
    script::ScriptControl engine;
    for (const char *formula : { "cos(x)", "sin(x)*cos(x)/(1+x^2)", "x > 0" }) {
        const long before = allocations.load();
        const plotter::Sampling sampling = plotter::SampleFormula(engine, formula);
        // The compiled form and the points take a few; 4000 samples would take thousands.
        EXPECT_LT(allocations.load() - before, 40) << formula;
        EXPECT_EQ(sampling.points.size(), 4000u) << formula;
    }
}

TEST(Allocation, EvalOfFreshNumericTextsReusesItsProgram)
{
    script::ScriptControl engine;
    engine.Eval("cos(-9.995)"); // warms the program's vectors to the size of the texts
    engine.Eval("2*-10+1");
    const long before = allocations.load();
    for (int i = 0; i < 1000; ++i)
        engine.Eval(i % 2 ? "cos(-9.995)" : "2*-10+1");
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
