#include "script/scriptcontrol.h"
#include "texts/textfromvalue.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

struct BoundCase {
    const char *text;
    double capital, small; // the numbers for X and x
    const char *outcome; // "TypeName text", or "Error N"
};

std::string Outcome(const script::EvalResult &r)
{
    if (!r.ok())
        return "Error " + std::to_string(r.error().number);
    return script::TypeName(r.value()) + " "
        + texts::TextFromValue(r.value(), script::Regional()).value_or("<no text>");
}

// Two names that differ only in case are two bindings, each with its own number, on the
// fast form as on the general evaluator.
TEST(Bindings, NamesAreBoundWithRegardToCase)
{
    const BoundCase cases[] = {
        { "X^x", 2, 3, "Double 8" },
        { "x^X", 2, 3, "Double 9" },
        { "X*2+1", 2, 3, "Double 5" },
        { "x*2+1", 2, 3, "Double 7" },
        { "-x + X & \"\"", 2, 3, "String -1" },
        { "[X] - [x]", 1.0000000000000002, 1, "Double 2.22044604925031E-16" },
        { "\"X\" & x", 2, 3, "String X3" },
        { "TypeName(XX) & TypeName(x1)", 2, 3, "String EmptyEmpty" },
        { "X(1)", 2, 3, "Error 13" },
    };
    script::ScriptControl engine;
    const std::array<std::string_view, 2> names { "X", "x" };
    for (const BoundCase &c : cases) {
        script::Result<script::CompiledExpression> compiled = engine.Compile(c.text, names);
        ASSERT_TRUE(compiled.ok()) << c.text;
        const std::array values { c.capital, c.small };
        EXPECT_EQ(Outcome(compiled.value().evaluate(values)), c.outcome) << c.text;
    }
    // A name not bound is a variable never assigned, whatever the case of a bound one.
    const std::array<std::string_view, 1> small { "x" };
    script::Result<script::CompiledExpression> one = engine.Compile("TypeName(X) & x", small);
    ASSERT_TRUE(one.ok());
    const std::array value { 4.0 };
    EXPECT_EQ(Outcome(one.value().evaluate(value)), "String Empty4");
    // A bound name read without its number is refused, never read past the numbers given.
    script::Result<script::CompiledExpression> two = engine.Compile("X+x", names);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(Outcome(two.value().evaluate(value)), "Error 450");
    EXPECT_EQ(Outcome(one.value().evaluate(std::span<const double>())), "Error 450");
    script::Result<script::CompiledExpression> fast = engine.Compile("x*2", small);
    ASSERT_TRUE(fast.ok());
    EXPECT_EQ(Outcome(fast.value().evaluate(std::span<const double>())), "Error 450");
    EXPECT_EQ(Outcome(two.value().evaluate(std::array { 1.0, 2.0, 3.0 })), "Double 3");
}

} // namespace
