#include "tests/support/exprcase.h"

#include "script/compile/parser.h"
#include "script/error.h"
#include "script/run/engine.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

using testsupport::Evaluate;
using testsupport::Evaluated;
using testsupport::Evaluation;
using testsupport::ExprCase;
using testsupport::Outcome;

// "TypeName text" as the formula calculator would show the value, or "Error N".
std::string Shown(const Evaluation &e)
{
    return Outcome(e, script::Regional());
}

std::string CompiledOutcome(script::CompiledExpression &compiled, double x)
{
    return Shown(Evaluate(compiled, x));
}

// The same to the bit, so that -0 and 0 differ: the subtype, then the payload of a number.
std::string Exactly(const Evaluation &e)
{
    if (!e.ok())
        return Shown(e);
    using script::Type;
    const script::Value &v = *e.value;
    switch (v.type()) {
    case Type::Double:
    case Type::Date: {
        char bits[32];
        std::snprintf(bits, sizeof bits, "%016llx",
            static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v.asDouble())));
        return script::TypeName(v) + " " + bits;
    }
    case Type::Single:
        return "Single " + std::to_string(std::bit_cast<std::uint32_t>(v.asSingle()));
    default:
        return Shown(e);
    }
}

// The Double x as a literal that Eval reads back as that very Double, bracketed like the
// compiled form's variable, which is a whole operand: «(-8.0)», «(-0.0)», «(1e+300)».
std::string Literal(double x)
{
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", std::fabs(x));
    std::string text = number;
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return std::string("(") + (std::signbit(x) ? "-" : "") + text + ")";
}

// The formula with every standalone x, in either case, replaced by Literal(x).
std::string Substituted(const std::string &formula, double x)
{
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        const auto isNameChar
            = [](char d) { return std::isalnum(static_cast<unsigned char>(d)) || d == '_'; };
        if (c == '"')
            inString = !inString;
        const bool standalone = !inString && (c == 'x' || c == 'X')
            && (i == 0 || !isNameChar(formula[i - 1]))
            && (i + 1 == formula.size() || !isNameChar(formula[i + 1]));
        out += standalone ? Literal(x) : std::string(1, c);
    }
    return out;
}

// A formula compiled inside the engine, where the general evaluator and the fast form can each
// be run on their own.
class Paths {
public:
    explicit Paths(const char *formula)
        : program_(engine_.compile(formula, script::detail::Bindings::variable("x")))
        , fastForm_(std::exchange(program_->fastForm, {}))
    {
        fast_ = !fastForm_.empty();
    }
    // Whether the formula has a fast form.
    bool fast() const { return fast_; }
    // The general evaluator: the program holds no fast form.
    Evaluation general(double x)
    {
        try {
            return Evaluated(engine_.run(*program_, { &x, 1 }, nullptr));
        } catch (const script::ScriptException &e) {
            return { std::nullopt, e.toError() };
        }
    }
    // The fast form alone, with its Double as the evaluator gives it.
    Evaluation fastForm(double x) const
    {
        try {
            return { script::Value::fromDouble(fastForm_.run(x)), {} };
        } catch (const script::ScriptException &e) {
            return { std::nullopt, e.toError() };
        }
    }

private:
    script::detail::Engine engine_;
    std::unique_ptr<script::detail::Program> program_;
    script::detail::FastForm fastForm_;
    bool fast_ = false;
};

struct RuleCase {
    const char *formula;
    double x;
    const char *outcome; // as Shown writes it
};

// The language's answers at the edges of each checked operation, whichever path computes them.
const RuleCase RuleCases[] = {
    { "0^x", -1, "Error 5" },
    { "x^-1", 0, "Error 5" },
    { "x^(1/3)", -8, "Error 5" },
    { "x^0.5", -4, "Error 5" },
    { "x^3", -2, "Double -8" },
    { "x^0.5", 4, "Double 2" },
    { "0^x", 0, "Double 1" },
    { "x^400", 10, "Error 6" },
    { "2^x", 1024, "Error 6" },
    { "x/0", 1, "Error 11" },
    { "x/0", -1, "Error 11" },
    { "x/0", 0, "Error 6" },
    { "0/x", 0, "Error 6" },
    { "x*1E308", 10, "Error 6" },
    { "x+1E308", 1e308, "Error 6" },
    { "x-1E308", -1e308, "Error 6" },
    { "x\\0", 1, "Error 11" },
    { "x\\x", 0.4, "Error 11" },
    { "x Mod 0", 5, "Error 11" },
    { "x\\2", 2.5, "Long 1" },
    { "x\\1", 3.5, "Long 4" },
    { "x\\2", -7, "Long -3" },
    { "x Mod 2", 7.5, "Long 0" },
    { "x Mod 3", -7, "Long -1" },
    { "x\\1", 3e9, "Error 6" },
    { "Sqr(x)", -1, "Error 5" },
    { "Sqr(x)", 16, "Double 4" },
    { "Sqr(-x)", 0, "Double 0" },
    { "Log(x)", 0, "Error 5" },
    { "Log(x)", -1, "Error 5" },
    { "Log(x)", 1, "Double 0" },
    { "Exp(x)", 709, "Double 8.21840746155497E+307" },
    { "Exp(x)", 710, "Error 6" },
    { "Int(x)", -2.5, "Double -3" },
    { "Fix(x)", -2.5, "Double -2" },
    { "Abs(x)", -2.5, "Double 2.5" },
    { "Atn(x)", 1, "Double 0.785398163397448" },
    { "Cos(x)", 0, "Double 1" },
    { "Sin(x)", 0, "Double 0" },
    { "Tan(x)", 1, "Double 1.5574077246549" },
};

TEST(Compiled, EveryPathKeepsTheRulesOfTheArithmetic)
{
    script::ScriptControl control;
    for (const RuleCase &c : RuleCases) {
        const std::string text = Substituted(c.formula, c.x);
        EXPECT_EQ(Outcome(control, text), c.outcome) << text;
        testsupport::Compilation compiled = testsupport::Compile(control, c.formula, "x");
        ASSERT_TRUE(compiled.ok()) << c.formula;
        EXPECT_EQ(CompiledOutcome(*compiled.expression, c.x), c.outcome) << text;
        Paths paths(c.formula);
        EXPECT_EQ(Shown(paths.general(c.x)), c.outcome) << text;
        if (paths.fast()) {
            EXPECT_EQ(Shown(paths.fastForm(c.x)), c.outcome) << text;
        }
    }
}

struct PathCase {
    const char *formula;
    bool fast; // whether the evaluator takes the fast form for it
};

// Every rule of the arithmetic on numbers, at the edges of its domain, through every path.
const PathCase PathCases[] = {
    { "cos(x)", true },
    { "x^2", true },
    { "-x^2", true },
    { "2*x+1", true },
    { "sin(x)*cos(x)/(1+x^2)", true },
    // Each operation with its operands in every place the fast form tells apart.
    { "(x+2)*(2+x) - (x-2)/(2-x)", true },
    { "(x*2 + 2*x) / (x/2 - 2/x)", true },
    { "x^3 - 3^x + (x*x)^x - 2^(x*x)", true },
    { "((x*x)+x) * ((x*x)-x) / ((x*x)*x) + (x*x)/x", true },
    { "((x*x)+2) * ((x*x)-2) / ((x*x)/2) * ((x*x)*2) + (x*x)^2.5", true },
    { "1/x", true },
    { "x/0", true },
    { "0/x", true },
    { "1/0", true },
    { "0/0", true },
    { "0^-1", true },
    { "0^x", true },
    { "x^-1", true },
    { "(-8)^(1/3)", true },
    { "x^(1/3)", true },
    { "x^0.5", true },
    { "2^x", true },
    { "x^x", true },
    { "x^400", true },
    { "1E308*10", true },
    { "x*1E308", true },
    { "Exp(1000)", true },
    { "Exp(x)", true },
    { "Sqr(-0)", true },
    { "Sqr(-x)", true },
    { "Sqr(x)", true },
    { "Log(0)", true },
    { "Log(x)", true },
    { "Atn(x) + Tan(x)", true },
    { "Abs(x)", true },
    { "Int(x)", true },
    { "Fix(x)", true },
    { "Abs(x) - Int(x) + Fix(x)", true },
    { "Int(-2.5) + x", true },
    { "-(-0) * x", true },
    // Whole numbers keep their subtypes, and other values are no Doubles: the general evaluator.
    { "1\\0", false },
    { "5 Mod 0", false },
    { "x\\2", false },
    { "x Mod 3", false },
    { "Abs(-3)", false },
    { "Int(2) + 1", false },
    { "CInt(x)", false },
    { "TypeName(x)", false },
    { "x > 0", false },
    { "Not x", false },
    { "x & \"\"", false },
    { "\"x\" & x", false },
    { "x + \"1\"", false },
    { "Empty + x", false },
    { "Null + x", false },
    { "Round(x, 1)", false },
    { "Cos(\"0\") * x", false },
    { "X*x", true },
    { "xx + x", false },
};

const double Abscissae[]
    = { -10, -8, -2.5, -1, -0.5, -0.0, 0, 0.0001812279, 0.5, 1, 2.5, 3, 9.995362, 1e300 };

// Eval of the text with the number in place, the general evaluator, the fast form and the
// compiled form as callers see it give the same value to the bit, or the same error.
TEST(Compiled, EveryPathGivesWhatEvalGivesWithTheNumberInPlace)
{
    script::ScriptControl control;
    for (const PathCase &c : PathCases) {
        Paths paths(c.formula);
        EXPECT_EQ(paths.fast(), c.fast) << c.formula;
        testsupport::Compilation compiled = testsupport::Compile(control, c.formula, "x");
        ASSERT_TRUE(compiled.ok()) << c.formula;
        for (const double x : Abscissae) {
            const std::string text = Substituted(c.formula, x);
            const std::string eval = Exactly(Evaluate(control, text));
            EXPECT_EQ(Exactly(paths.general(x)), eval) << c.formula << " at " << text;
            if (paths.fast()) {
                EXPECT_EQ(Exactly(paths.fastForm(x)), eval) << c.formula << " at " << text;
            }
            EXPECT_EQ(Exactly(Evaluate(*compiled.expression, x)), eval)
                << c.formula << " at " << text;
        }
    }
}

TEST(Compiled, TheVariableIsAStandaloneNameInEitherCase)
{
    script::ScriptControl engine;
    const ExprCase cases[] = {
        { "x", "Double 2" },
        { "X", "Double 2" },
        { "-x^2", "Double -4" },
        { "exp(0) + x", "Double 3" },
        { "xy", "Empty " },
        { "x1", "Empty " },
        { "\"x\"", "String x" },
        { "\"max\" & x", "String max2" },
        { "[x]", "Double 2" },
    };
    for (const ExprCase &c : cases) {
        testsupport::Compilation compiled = testsupport::Compile(engine, c.text, "x");
        ASSERT_TRUE(compiled.ok()) << c.text;
        EXPECT_EQ(CompiledOutcome(*compiled.expression, 2), c.outcome) << c.text;
    }
    testsupport::Compilation other = testsupport::Compile(engine, "t*2", "T");
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(CompiledOutcome(*other.expression, 1.5), "Double 3");
}

TEST(Compiled, SyntaxErrorsAtCompileOtherErrorsAtEvaluation)
{
    script::ScriptControl engine;
    testsupport::Compilation bad = testsupport::Compile(engine, "x+", "x");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.number, 1023);
    EXPECT_EQ(bad.error.position, 3);

    testsupport::Compilation unknown = testsupport::Compile(engine, "foo(x)", "x");
    ASSERT_TRUE(unknown.ok());
    EXPECT_EQ(CompiledOutcome(*unknown.expression, 1), "Error 13");
    testsupport::Compilation domain = testsupport::Compile(engine, "Sqr(x)", "x");
    ASSERT_TRUE(domain.ok());
    EXPECT_EQ(CompiledOutcome(*domain.expression, -10), "Error 5");
    EXPECT_EQ(CompiledOutcome(*domain.expression, 16), "Double 4");
    testsupport::Compilation indexed = testsupport::Compile(engine, "x(1)", "x");
    ASSERT_TRUE(indexed.ok());
    EXPECT_EQ(CompiledOutcome(*indexed.expression, 1), "Error 13");
}

TEST(Compiled, OutlivesNothingItNeeds)
{
    testsupport::Compilation kept = [] {
        script::ScriptControl engine;
        return testsupport::Compile(engine, "x*2", "x");
    }();
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(CompiledOutcome(*kept.expression, 4), "Double 8");
}

// A deadline shared by many evaluations takes the place of each one's own Timeout; the engine
// looks at it where it would look for its own, never on the fast form.
TEST(Compiled, EvaluationsCanShareOneDeadline)
{
    using std::chrono::steady_clock;
    script::ScriptControl engine;
    std::string concatenations = "x";
    for (int i = 0; i < 300; ++i)
        concatenations += " & x";
    testsupport::Compilation many
        = testsupport::Compile(engine, "Len(" + concatenations + ")", "x");
    ASSERT_TRUE(many.ok());
    // The compiled form runs under the Timeout last given to Eval or Compile; the parse of a text
    // this long would already be timed out by a Timeout of 0.
    engine.Timeout = 0;
    engine.Eval("");
    EXPECT_EQ(CompiledOutcome(*many.expression, 1), "Error 6000") << "its own Timeout of 0";
    const script::Deadline later = steady_clock::now() + std::chrono::hours(1);
    EXPECT_EQ(Shown(Evaluate(*many.expression, 1, later)), "Long 301");

    const script::Deadline past = steady_clock::now() - std::chrono::milliseconds(1);
    EXPECT_EQ(Shown(Evaluate(*many.expression, 1, past)), "Error 6000");
    // A long step of a function looks at the clock too, and so does a nested Eval.
    testsupport::Compilation replace
        = testsupport::Compile(engine, "Len(Replace(Space(1048576), \" \", \"ab\")) + x", "x");
    ASSERT_TRUE(replace.ok());
    EXPECT_EQ(Shown(Evaluate(*replace.expression, 0, past)), "Error 6000");
    EXPECT_EQ(Shown(Evaluate(*replace.expression, 0, later)), "Double 2097152");
    testsupport::Compilation nested = testsupport::Compile(engine, "Eval(\"1\") + x", "x");
    ASSERT_TRUE(nested.ok());
    EXPECT_EQ(Shown(Evaluate(*nested.expression, 1, past)), "Error 6000");
    EXPECT_EQ(Shown(Evaluate(*nested.expression, 1, later)), "Double 2");

    // A short program, and a program of numbers only, give their values without a look.
    testsupport::Compilation mod = testsupport::Compile(engine, "x Mod 3", "x");
    ASSERT_TRUE(mod.ok());
    EXPECT_EQ(Shown(Evaluate(*mod.expression, 7, past)), "Long 1");
    testsupport::Compilation numeric = testsupport::Compile(engine, "cos(x)*2", "x");
    ASSERT_TRUE(numeric.ok());
    EXPECT_EQ(Shown(Evaluate(*numeric.expression, 0, past)), "Double 2");
}

} // namespace
