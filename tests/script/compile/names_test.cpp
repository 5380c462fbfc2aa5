#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one compile of a text reports of its names, with X and x bound as the formula calculator
// binds them (with regard to case).
struct NamesCase {
    const char *text;
    bool readsX, readsx;
    std::vector<std::string> unbound; // spelling@position
};

TEST(CompiledNames, AreTheBoundNamesReadAndTheNamesNeverAssigned)
{
    const NamesCase cases[] = {
        { "cos(x)+SQR(X)", true, true, {} },
        { " k ", false, false, { "k@2" } },
        // Each name once, at its first place; names compare without case.
        { "k&K&x&k", false, true, { "k@1" } },
        // Keywords, functions and constants are the language's own.
        { "x Mod 2 And True Or Nothing Is Nothing", false, true, {} },
        { "vbRed+Len(Empty)+Null", false, false, {} },
        // A call of a name that is no function is no variable.
        { "foo(k)", false, false, { "k@5" } },
        // Inside other names, numbers, radix literals, strings and dates there is no name.
        { "xx+x1+x_", false, false, { "xx@1", "x1@4", "x_@7" } },
        { "1E3+1.5e-3*.5E+2+&HFF+&O17+#1/1/2000#", false, false, {} },
        { "\"x\"&\"a\"\"x\"\"b\"&y", false, false, { "y@15" } },
        // A member is named by what stands before its point.
        { "a.x+k", false, false, { "a@1", "k@5" } },
        // The bracketed form, spelled without its brackets.
        { "[x]^[X]+[xx]+[ x]", true, true, { "xx@9", " x@14" } },
        // Positions count characters, not bytes.
        { "\"жж\"&k", false, false, { "k@6" } },
        { "", false, false, {} },
    };
    script::ScriptControl engine;
    const std::string_view bound[] = { "X", "x" };
    for (const NamesCase &c : cases) {
        script::Result<script::CompiledExpression> compiled = engine.Compile(c.text, bound);
        ASSERT_TRUE(compiled.ok()) << c.text;
        const script::CompiledExpression &e = compiled.value();
        EXPECT_EQ(e.readsName(0), c.readsX) << c.text;
        EXPECT_EQ(e.readsName(1), c.readsx) << c.text;
        EXPECT_FALSE(e.readsName(2)) << c.text;
        std::vector<std::string> unbound;
        for (const script::NameToken &name : e.unboundNames()) {
            unbound.push_back(std::string(name.spelling) + "@" + std::to_string(name.position));
            // The token stands where it says, its spelling inside it.
            const std::string_view token
                = std::string_view(c.text).substr(name.offset, name.length);
            EXPECT_NE(token.find(name.spelling), std::string_view::npos) << c.text;
        }
        EXPECT_EQ(unbound, c.unbound) << c.text;
    }
}

TEST(CompiledNames, ABracketedNameSpansItsBrackets)
{
    script::ScriptControl engine;
    script::Result<script::CompiledExpression> compiled = engine.Compile("\"ж\"&[k]", "x");
    ASSERT_TRUE(compiled.ok());
    const std::vector<script::NameToken> &names = compiled.value().unboundNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].spelling, "k");
    EXPECT_EQ(names[0].offset, 5u);
    EXPECT_EQ(names[0].length, 3u);
    EXPECT_EQ(names[0].position, 5);
}

// A name bound without regard to case is read in every spelling; one bound with regard to case
// in its own only.
TEST(CompiledNames, EachBoundNameMatchesAsItSays)
{
    script::ScriptControl engine;
    const script::BoundName names[] = { { "x", false }, { "pi", true } };
    script::Result<script::CompiledExpression> compiled = engine.Compile("PI*Pi+X", names);
    ASSERT_TRUE(compiled.ok());
    EXPECT_FALSE(compiled.value().readsName(0));
    EXPECT_TRUE(compiled.value().readsName(1));
    ASSERT_EQ(compiled.value().unboundNames().size(), 1u);
    EXPECT_EQ(compiled.value().unboundNames()[0].spelling, "X");
    const double values[] = { 0, 2 };
    const script::EvalResult result = compiled.value().evaluate(values);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value().asDouble(), 4);
}

// However many names a text holds, a compile lists a few and walks the text once.
TEST(CompiledNames, AtMostSixtyFourAreReported)
{
    std::string text = "k0";
    for (int i = 1; i < 100000; ++i)
        text += "+k" + std::to_string(i);
    script::ScriptControl engine;
    engine.Timeout = -1;
    script::Result<script::CompiledExpression> compiled = engine.Compile(text, "x");
    ASSERT_TRUE(compiled.ok());
    const std::vector<script::NameToken> &names = compiled.value().unboundNames();
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names.back().spelling, "k63");
    EXPECT_EQ(names.back().position, int(text.find("k63")) + 1);
}

} // namespace
