#include "plotter/abscissae.h"
#include "plotter/sampling.h"
#include "script/scriptcontrol.h"
#include "texts/engineerror.h"

#include "tests/support/plotsampling.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>

namespace {

using plotter::Abscissae;
using script::Value;

script::Regional russian()
{
    script::Regional regional;
    regional.decimalSeparator = ",";
    regional.groupSeparator = "\xC2\xA0";
    return regional;
}

struct Conversion {
    const char *what;
    Value value;
    std::optional<float> y;
};

TEST(SingleFromValue, ConvertsNumbersBooleansEmptyAndNumericTexts)
{
    const script::Regional english;
    const Conversion cases[] = {
        { "Double", Value::fromDouble(0.5), 0.5f },
        { "Double rounded", Value::fromDouble(0.1), 0.1f },
        { "Double, negative", Value::fromDouble(-1234.5678), -1234.5678f },
        { "largest single", Value::fromDouble(3.4028235e38), FLT_MAX },
        { "below the smallest single", Value::fromDouble(1e-50), 0.0f },
        { "Double beyond single", Value::fromDouble(3.5e38), std::nullopt },
        { "Double beyond single, negative", Value::fromDouble(-1e39), std::nullopt },
        { "Double infinite", Value::fromDouble(INFINITY), std::nullopt },
        { "Single", Value::fromSingle(2.5f), 2.5f },
        { "Byte", Value::fromByte(255), 255.0f },
        { "Integer", Value::fromInteger(-7), -7.0f },
        { "Long", Value::fromLong(100000), 100000.0f },
        { "Currency", Value::fromCurrency(12345), 1.2345f },
        { "True", Value::fromBoolean(true), -1.0f },
        { "False", Value::fromBoolean(false), 0.0f },
        { "Empty", Value::empty(), 0.0f },
        { "numeric text", Value::fromUtf8("2.5"), 2.5f },
        { "numeric text with exponent", Value::fromUtf8("-1.5E+3"), -1500.0f },
        { "text beyond single", Value::fromUtf8("1E39"), std::nullopt },
        { "text that is no number", Value::fromUtf8("abc"), std::nullopt },
        { "empty text", Value::fromUtf8(""), std::nullopt },
        { "Null", Value::null(), std::nullopt },
        { "Date", Value::fromDate(2.5), std::nullopt },
        { "Nothing", Value::nothing(), std::nullopt },
    };
    for (const Conversion &c : cases)
        EXPECT_EQ(plotter::SingleFromValue(c.value, english), c.y) << c.what;
}

TEST(SingleFromValue, TextsAreReadInTheRegionalForm)
{
    EXPECT_EQ(plotter::SingleFromValue(Value::fromUtf8("2,5"), russian()), 2.5f);
    EXPECT_EQ(plotter::SingleFromValue(Value::fromUtf8("-0,25"), russian()), -0.25f);
    EXPECT_EQ(plotter::SingleFromValue(Value::fromUtf8("2,5x"), russian()), std::nullopt);
}

// The y at each sample, or nothing where the sample gives no point.
using Expected = std::optional<double> (*)(double x);

struct Formula {
    const char *text;
    Expected y;
    std::optional<int> failure; // the language's number of the first failure, if any
};

const Formula Formulas[] = {
    { "cos(x)", [](double x) -> std::optional<double> { return std::cos(x); }, std::nullopt },
    // Every standalone x, small or capital, stands for the whole number.
    { "x^2", [](double x) -> std::optional<double> { return x * x; }, std::nullopt },
    { "X^2", [](double x) -> std::optional<double> { return x * x; }, std::nullopt },
    { "2*x+1", [](double x) -> std::optional<double> { return 2 * x + 1; }, std::nullopt },
    { "exp(x)", [](double x) -> std::optional<double> { return std::exp(x); }, std::nullopt },
    { "-x", [](double x) -> std::optional<double> { return -x; }, std::nullopt },
    // A name that merely holds the letter is a name of its own: undefined, so Empty.
    { "max", [](double) -> std::optional<double> { return 0; }, std::nullopt },
    { "1", [](double) -> std::optional<double> { return 1; }, std::nullopt },
    { "1/x", [](double x) -> std::optional<double> { return 1 / x; }, std::nullopt },
    { "sin(x)*cos(x)/(1+x^2)",
        [](double x) -> std::optional<double> { return std::sin(x) * std::cos(x) / (1 + x * x); },
        std::nullopt },
    // Undefined at some samples: those give no point, the others do.
    { "sqr(x)",
        [](double x) -> std::optional<double> {
            return x < 0 ? std::nullopt : std::optional<double>(std::sqrt(x));
        },
        script::err::InvalidCall },
    { "1/(x-x)", [](double) -> std::optional<double> { return std::nullopt; },
        script::err::DivisionByZero },
    // Failing with different errors at different samples: the first failure of the walk is the
    // one kept, whichever error it is.
    { "sqr(x) + 1/(int(x) - 5)",
        [](double x) -> std::optional<double> {
            if (x < 0 || std::floor(x) == 5)
                return std::nullopt;
            return std::sqrt(x) + 1 / (std::floor(x) - 5);
        },
        script::err::InvalidCall },
    { "1/(int(x) + 10) + sqr(x + 5)",
        [](double x) -> std::optional<double> {
            if (std::floor(x) == -10 || x + 5 < 0)
                return std::nullopt;
            return 1 / (std::floor(x) + 10) + std::sqrt(x + 5);
        },
        script::err::DivisionByZero },
    { "sqr(x) + 1 \\ int(x - 5)",
        [](double x) -> std::optional<double> {
            if (x < 0 || std::floor(x) == 5)
                return std::nullopt;
            return std::sqrt(x) + std::trunc(1 / (std::floor(x) - 5));
        },
        script::err::InvalidCall },
    // The same between an error of the evaluation and a value without a binary32 form.
    { "sqr(x) * 2E38",
        [](double x) -> std::optional<double> {
            if (x < 0 || std::sqrt(x) * 2e38 > 3.4028235e38)
                return std::nullopt;
            return std::sqrt(x) * 2e38;
        },
        script::err::InvalidCall },
    { "x^40 + 1/(int(x) - 5)",
        [](double x) -> std::optional<double> {
            const double y = std::pow(x, 40) + 1 / (std::floor(x) - 5);
            if (std::floor(x) == 5 || y > 3.4028235e38)
                return std::nullopt;
            return y;
        },
        script::err::Overflow },
    // 10^40 has no binary32 form; near 0 the power is small enough.
    { "x^40",
        [](double x) -> std::optional<double> {
            const double y = std::pow(x, 40);
            return y <= 3.4028235e38 ? std::optional<double>(y) : std::nullopt;
        },
        script::err::Overflow },
};

TEST(SampleFormula, EveryStandaloneXIsTheSampleAsAWholeOperand)
{
    script::ScriptControl engine;
    const auto samples = Abscissae();
    for (const Formula &f : Formulas) {
        const plotter::Sampling sampling = SampleAtClick(engine, f.text);
        std::size_t next = 0;
        for (const plotter::Abscissa &sample : samples) {
            const std::optional<double> y = f.y(sample.value);
            if (!y)
                continue;
            ASSERT_LT(next, sampling.points.size()) << f.text << " at " << sample.text;
            EXPECT_EQ(sampling.points[next].x, sample.x) << f.text;
            EXPECT_FLOAT_EQ(sampling.points[next].y, float(*y)) << f.text << " at " << sample.text;
            ++next;
        }
        EXPECT_EQ(next, sampling.points.size()) << f.text;
        EXPECT_EQ(sampling.firstFailure.has_value(), f.failure.has_value()) << f.text;
        if (sampling.firstFailure && f.failure) {
            EXPECT_EQ(sampling.firstFailure->number, *f.failure) << f.text;
        }
    }
}

TEST(SampleFormula, PiEAndTheParametersAreBoundAsValues)
{
    script::ScriptControl engine;
    const plotter::Parameter parameters[] = { { "a", 0.5 } };
    const plotter::Sampling sampling = plotter::SampleFormula(
        engine, "A*sin(PI*x) + e", Abscissae(), plotter::ClickBudget(engine.Timeout), parameters);
    ASSERT_EQ(sampling.points.size(), Abscissae().size());
    for (std::size_t i = 0; i < Abscissae().size(); ++i)
        ASSERT_FLOAT_EQ(sampling.points[i].y,
            float(0.5 * std::sin(std::numbers::pi * Abscissae()[i].value) + std::numbers::e))
            << Abscissae()[i].text;
}

TEST(SampleFormula, ValuesThatAreNoNumberGiveNoPoint)
{
    script::ScriptControl engine;
    // "x" in a string literal stays a letter: «"x"&x» is the text "x-10" at the first sample.
    const plotter::Sampling text = SampleAtClick(engine, "\"x\"&x");
    EXPECT_TRUE(text.points.empty());
    ASSERT_TRUE(text.firstFailure);
    EXPECT_EQ(text.firstFailure->number, script::err::TypeMismatch);

    // A comparison is a Boolean: 0 where it is false, -1 where it is true.
    const plotter::Sampling comparison = SampleAtClick(engine, "x>0");
    ASSERT_EQ(comparison.points.size(), Abscissae().size());
    EXPECT_FALSE(comparison.firstFailure);
    for (const plotter::PlotPoint &p : comparison.points)
        EXPECT_EQ(p.y, p.x > 0 ? -1.0f : 0.0f) << p.x;

    // A numeric text reads in the engine's regional form.
    engine.setRegional(russian());
    const plotter::Sampling numeric = SampleAtClick(engine, "\"2,5\"");
    ASSERT_EQ(numeric.points.size(), Abscissae().size());
    EXPECT_EQ(numeric.points.front().y, 2.5f);
}

TEST(SampleFormula, SyntaxErrorFailsEverySampleAndSaysWhere)
{
    script::ScriptControl engine;
    const plotter::Sampling sampling = SampleAtClick(engine, "cos(x");
    EXPECT_TRUE(sampling.points.empty());
    ASSERT_TRUE(sampling.firstFailure);
    EXPECT_EQ(sampling.firstFailure->number, script::err::ExpectedRightParen);
    EXPECT_EQ(sampling.firstFailure->position, 6);
    EXPECT_EQ(texts::EngineErrorMessage(*sampling.firstFailure),
        script::ErrorDescription(script::err::ExpectedRightParen) + " (позиция 6)");
    EXPECT_EQ(texts::EngineErrorMessage({ script::err::DivisionByZero, "Деление на ноль", 0 }),
        "Деление на ноль");
}

TEST(SampleFormula, NearTheOriginOneOverXReachesFarOutsideTheBand)
{
    script::ScriptControl engine;
    const plotter::Sampling sampling = SampleAtClick(engine, "1/x");
    ASSERT_EQ(sampling.points.size(), 4000u);
    EXPECT_NEAR(sampling.points[2000].y, 5518, 1);
    EXPECT_NEAR(sampling.points[1999].y, -207.5, 0.5);
}

using namespace std::chrono_literals;

// A clock on the steady clock's time line that moves on by a fixed step at every reading, so
// that a walk can be timed without waiting: the samples seem to take as long as the step. It
// starts a day ahead of the steady clock, so that the engine's own look at the steady clock never
// reaches the budget's deadline: this clock alone decides, however busy the machine is.
struct SteppingClock {
    script::Deadline start = std::chrono::steady_clock::now() + 24h;
    std::chrono::nanoseconds step;
    int readings = 0;

    plotter::SamplingBudget::SteadyClock reader()
    {
        return [this] { return start + step * ++readings; };
    }
    plotter::SamplingBudget budget(std::chrono::nanoseconds timeout)
    {
        plotter::SamplingBudget budget;
        budget.now = reader();
        budget.deadline = start + timeout;
        return budget;
    }
};

TEST(SampleFormulaBudget, QuickSamplesAllRunAndReadTheClockSeldom)
{
    script::ScriptControl engine;
    SteppingClock clock { .step = 1us };
    const plotter::Sampling sampling
        = plotter::SampleFormula(engine, "cos(x)", Abscissae(), clock.budget(10s));
    EXPECT_FALSE(sampling.cutShort);
    EXPECT_EQ(sampling.taken, Abscissae().size());
    EXPECT_EQ(sampling.points.size(), Abscissae().size());
    EXPECT_LT(clock.readings, 100);
}

// Samples that seem to take 10 ms each: the clock is read before every one, and a budget of
// 10 s takes the 999 samples that begin before the deadline, in the order of the walk.
TEST(SampleFormulaBudget, TheWalkEndsWhereTheBudgetIsSpentAndKeepsItsPoints)
{
    script::ScriptControl engine;
    SteppingClock clock { .step = 10ms };
    const plotter::Sampling sampling
        = plotter::SampleFormula(engine, "cos(x)", Abscissae(), clock.budget(10s));
    EXPECT_TRUE(sampling.cutShort);
    EXPECT_EQ(sampling.taken, 999u);
    ASSERT_EQ(sampling.points.size(), 999u);
    for (std::size_t i = 0; i < sampling.points.size(); ++i)
        ASSERT_EQ(sampling.points[i].x, Abscissae()[i].x) << i;
    EXPECT_FALSE(sampling.firstFailure);
    EXPECT_EQ(plotter::CutShortMessage(sampling.taken, Abscissae().size(), 10000),
        "Построение графика прервано: истекло отведённое время (10 с). Вычислено точек: 999 из "
        "4000.");

    // Failed samples count as taken; the first failure is kept beside the cut.
    SteppingClock again { .step = 10ms };
    const plotter::Sampling failing
        = plotter::SampleFormula(engine, "sqr(x)", Abscissae(), again.budget(10s));
    EXPECT_TRUE(failing.cutShort);
    EXPECT_EQ(failing.taken, 999u);
    EXPECT_TRUE(failing.points.empty());
    ASSERT_TRUE(failing.firstFailure);
    EXPECT_EQ(failing.firstFailure->number, script::err::InvalidCall);
}

TEST(SampleFormulaBudget, ASpentBudgetTakesNoSample)
{
    script::ScriptControl engine;
    SteppingClock clock { .step = 1ms };
    const plotter::Sampling sampling
        = plotter::SampleFormula(engine, "cos(x)", Abscissae(), clock.budget(0ms));
    EXPECT_TRUE(sampling.cutShort);
    EXPECT_EQ(sampling.taken, 0u);
    EXPECT_TRUE(sampling.points.empty());
    EXPECT_FALSE(sampling.firstFailure);
    EXPECT_EQ(plotter::CutShortMessage(sampling.taken, Abscissae().size(), 300),
        "Построение графика прервано: истекло отведённое время (300 мс). Вычислено точек: 0 из "
        "4000.");
}

// The sample that runs when the deadline passes is stopped by the engine's own look at the steady
// clock: the budget's clock here never moves, the evaluation runs past the deadline by itself.
TEST(SampleFormulaBudget, TheSampleRunningAtTheDeadlineIsStopped)
{
    script::ScriptControl engine;
    const script::Deadline start = std::chrono::steady_clock::now();
    plotter::SamplingBudget budget;
    budget.now = [start] { return start; };
    budget.deadline = start + 1ms;
    const plotter::Sampling sampling = plotter::SampleFormula(
        engine, "Len(Replace(Space(4194304), \" \", \"ab\")) * 0 + x", Abscissae(), budget);
    EXPECT_TRUE(sampling.cutShort);
    EXPECT_EQ(sampling.taken, 0u);
    EXPECT_FALSE(sampling.firstFailure) << "running out of time is no failure of the formula";
}

TEST(SampleFormulaBudget, AClickHasTheEnginesTimeout)
{
    const script::Deadline start = std::chrono::steady_clock::now();
    const auto now = [start] { return start; };
    const plotter::SamplingBudget click = plotter::ClickBudget(10000, now);
    EXPECT_EQ(click.deadline, start + 10s);
    EXPECT_EQ(click.now(), start);
    EXPECT_EQ(plotter::ClickBudget(-1, now).deadline, script::Deadline::max());

    // The engine's Timeout is the budget of the walk, not of each sample: samples that seem to
    // take 10 ms each fit nine times into 100 ms after the click's own reading.
    script::ScriptControl engine;
    engine.Timeout = 100;
    SteppingClock clock { .step = 10ms };
    const plotter::Sampling sampling = plotter::SampleFormula(
        engine, "cos(x)", Abscissae(), plotter::ClickBudget(engine.Timeout, clock.reader()));
    EXPECT_TRUE(sampling.cutShort);
    EXPECT_EQ(sampling.taken, 9u);
    EXPECT_EQ(sampling.points.size(), 9u);
}

} // namespace
