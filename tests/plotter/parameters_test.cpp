#include "plotter/boundformula.h"
#include "plotter/parameters.h"
#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct NamesCase {
    std::vector<std::string> formulas;
    std::vector<std::string> parameters;
};

TEST(ParametersOf, NamesBeyondXPiEAndTheLanguagesOwnAreParameters)
{
    const NamesCase cases[] = {
        { { "a*sin(b*x)" }, { "a", "b" } },
        { { "sinx" }, { "sinx" } },
        { { "sin(PI*x) + Pi + pi + E^x + e + X" }, {} },
        { { "1E5*x + 2e-3" }, {} },
        { { "K*x + k + Abs(x) + vbCrLf + True" }, { "K" } },
        { { "x^2", "k*x", "K + m" }, { "k", "m" } },
        { { "Len(\"a b c\") + c" }, { "c" } },
        { { "cos(x + t" }, {} },
        { { "Date + Now" }, {} },
    };
    script::ScriptControl engine;
    for (const NamesCase &c : cases) {
        SCOPED_TRACE(c.formulas.front());
        EXPECT_EQ(plotter::ParametersOf(engine, c.formulas), c.parameters);
    }
}

TEST(BoundFormula, XPiEAndTheParametersAreValues)
{
    script::ScriptControl engine;
    const std::vector<plotter::Parameter> parameters = { { "a", 2.5 }, { "Speed", -3 } };
    struct Case {
        const char *formula;
        double x;
        double y;
    };
    const Case cases[] = {
        { "X + x", 2, 4 },
        { "pi + PI + Pi - 3*pI", 0, 0 },
        { "E - e", 0, 0 },
        { "sin(pi*x)", 0.5, 1 },
        { "e", 0, std::numbers::e },
        { "A*x + speed", 2, 2 },
        { "exp(x)", 1, std::numbers::e },
        { "1E5", 0, 100000 },
    };
    const script::Deadline deadline = script::Deadline::max();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        script::Result<plotter::BoundFormula> bound
            = plotter::BoundFormula::Compile(engine, c.formula, parameters);
        ASSERT_TRUE(bound.ok());
        const auto value = bound.value().valueAt(c.x, deadline, engine.regional());
        ASSERT_TRUE(value.ok());
        EXPECT_DOUBLE_EQ(value.value(), c.y);
    }
    // The language itself is unchanged: Eval knows no pi.
    const script::EvalResult pi = engine.Eval("pi");
    ASSERT_TRUE(pi.ok());
    EXPECT_EQ(pi.value().type(), script::Type::Empty);
}

struct RangeCase {
    const char *low, *high;
    const char *message; // nullptr: taken
};

TEST(ReadParameterRange, RefusesEndsThatAreNoNumberEqualOrReversed)
{
    const RangeCase cases[] = {
        { "-10", "10", nullptr },
        { "0", "0,5", nullptr },
        { "abc", "1", "Нужно число (начало параметра a), а введено «abc»." },
        { "0", "", "Введите число: конец параметра a." },
        { "5", "5", "Начало и конец диапазона параметра a совпадают: ползунку некуда двигаться." },
        { "5", "1,5", "Начало диапазона параметра a (5) больше его конца (1,5)." },
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(std::string(c.low) + " | " + c.high);
        const auto read = plotter::ReadParameterRange("a", c.low, c.high, ",");
        if (!c.message) {
            ASSERT_TRUE(read.ok());
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), c.message);
    }
    const auto range = plotter::ReadParameterRange("a", "0", "0,5", ",").value();
    EXPECT_EQ(range.low, 0);
    EXPECT_EQ(range.high, 0.5);
}

TEST(TooManyParametersMessage, NamesThemAndTheLimit)
{
    const std::vector<std::string> names = { "a", "b", "c", "d", "f", "g", "h", "k", "m" };
    EXPECT_EQ(plotter::TooManyParametersMessage(names),
        "В формулах 9 параметров (a, b, c, d, f, g, h, k, m), а ползунков может быть не более 8. "
        "Проверьте, нет ли в формулах опечаток: неизвестное имя становится параметром.");
}

} // namespace
