// Counts the heap allocations of the whole program and the bytes they hold: a numeric compiled
// expression allocates nothing per evaluation, a parsed text keeps little more than itself
// alive, and a chain of concatenations allocates in proportion to its result. (A test binary of
// its own: it replaces operator new.)

#include "plotter/sampling.h"
#include "script/scriptcontrol.h"
#include "tests/support/evaluation.h"
#include "tests/support/heapcounter.h"
#include "tests/support/plotsampling.h"
#include "tests/support/repeatedtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

TEST(Allocation, NumericCompiledExpressionsAllocateNothingPerEvaluation)
{
    script::ScriptControl engine;
    for (const char *formula :
        { "cos(x)", "x^2", "2*x+1", "sin(x)*cos(x)/(1+x^2)", "x > 0", "CInt(x) \\ 3" }) {
        testsupport::Compilation compiled = testsupport::Compile(engine, formula, "x");
        ASSERT_TRUE(compiled.ok()) << formula;
        testsupport::Evaluate(*compiled.expression, 1); // warms the evaluation stack
        const long before = heapcounter::Allocations();
        double sum = 0;
        for (int i = 0; i < 1000; ++i) {
            const testsupport::Evaluation r = testsupport::Evaluate(*compiled.expression, i * 0.01);
            if (r.ok() && r.value->type() == script::Type::Double)
                sum += r.value->asDouble();
        }
        EXPECT_EQ(heapcounter::Allocations() - before, 0) << formula << " " << sum;
    }
}

TEST(Allocation, APlotAllocatesNothingPerSample)
{
    script::ScriptControl engine;
    for (const char *formula : { "cos(x)", "sin(x)*cos(x)/(1+x^2)", "x > 0" }) {
        const long before = heapcounter::Allocations();
        const plotter::Sampling sampling = SampleAtClick(engine, formula);
        // The compiled form and the points take a few; 4000 samples would take thousands.
        EXPECT_LT(heapcounter::Allocations() - before, 40) << formula;
        EXPECT_EQ(sampling.points.size(), 4000u) << formula;
    }
}

TEST(Allocation, EvalOfFreshNumericTextsReusesItsProgram)
{
    script::ScriptControl engine;
    engine.Eval("cos(-9.995)"); // warms the program's vectors to the size of the texts
    engine.Eval("2*-10+1");
    const long before = heapcounter::Allocations();
    for (int i = 0; i < 1000; ++i)
        engine.Eval(i % 2 ? "cos(-9.995)" : "2*-10+1");
    EXPECT_EQ(heapcounter::Allocations() - before, 0);
}

// The most bytes held at once while the engine evaluates a text, beyond those held before.
std::size_t PeakOfEval(script::ScriptControl &engine, const std::string &text)
{
    const heapcounter::Peak peak;
    (void)engine.Eval(text);
    return peak.bytes();
}

TEST(Allocation, AParsedTextKeepsAtMostEightBytesPerCharacter)
{
    // Texts of about a million characters, each of one kind of token.
    const std::string texts[] = {
        Repeated("1", 500000, "+"),
        "x" + Repeated("+1.5", 250000, ""),
        Repeated(".5", 330000, "+"),
        Repeated("a", 500000, "+"),
        Repeated("Rnd", 250000, "+"),
        Repeated("\"\"", 330000, "&"),
        Repeated("#1/15/2000#-#1/15/2000#", 42000, "+"),
        Repeated("vbRed", 160000, "+"),
        "Len(" + Repeated("1", 500000, " > ") + ")",
        Repeated("1", 330000, "=<"),
    };
    script::ScriptControl engine;
    engine.Timeout = -1;
    for (const std::string &text : texts) {
        const std::size_t peak = PeakOfEval(engine, text);
        EXPECT_LE(peak, 8 * text.size())
            << text.substr(0, 40) << ": " << peak << " bytes for " << text.size() << " characters";
    }
}

TEST(Allocation, AChainOfConcatenationsAllocatesInProportionToItsResult)
{
    // Copying every intermediate string would allocate about n² bytes: 800 MB here.
    const std::size_t n = 20000;
    for (const char *join : { " & ", " + " }) {
        const std::string chain = Repeated("\"ab\"", n, join);
        script::ScriptControl engine;
        const std::size_t before = heapcounter::AllocatedBytes();
        const testsupport::Evaluation r = testsupport::Evaluate(engine, chain);
        ASSERT_TRUE(r.ok()) << join;
        EXPECT_EQ(r.value->asString().size(), 2 * n) << join;
        EXPECT_LT(heapcounter::AllocatedBytes() - before, 256 * n) << join;
    }
}

} // namespace
