// The syntax the language reads in an expression beyond the operators of the reference: the
// other spellings of the comparisons, and member access, which needs an object.

#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

TEST(Syntax, ComparisonsHaveTheirOtherSpellings)
{
    static constexpr ExprCase cases[] = {
        { "1 =< 2", "Boolean True" },
        { "2 =< 1", "Boolean False" },
        { "2 =< 2", "Boolean True" },
        { "2 => 1", "Boolean True" },
        { "1 => 2", "Boolean False" },
        { "1 >< 2", "Boolean True" },
        { "1 >< 1", "Boolean False" },
        { "\"a\" =< \"b\"", "Boolean True" },
        { "\"a\" >< \"A\"", "Boolean True" },
        { "Null >< 1", "Null Null" },
        // They bind as the comparisons they stand for.
        { "1 + 1 =< 2", "Boolean True" },
        { "Not 1 >< 1", "Boolean True" },
        { "2=>1=>-1", "Boolean True" },
        // Apart, the two signs are two operators.
        { "1 = < 2", "Error 1023" },
        { "1 > < 2", "Error 1023" },
    };
    ExpectOutcomes(cases);
}

TEST(Syntax, MemberAccessNeedsAnObject)
{
    static constexpr ExprCase cases[] = {
        { "a.b", "Error 424" },
        { "a.b(1)", "Error 424" },
        { "a.b.c", "Error 424" },
        { "a.b(1)(2) + 1", "Error 424" },
        { "a. b", "Error 424" },
        { "(1).b", "Error 424" },
        { "(Nothing).b", "Error 424" },
        { "Split(\"a\")(0).b", "Error 424" },
        { "Now.Year", "Error 424" },
        // A member may be spelt like a keyword.
        { "a.Mod", "Error 424" },
        { "a.Nothing", "Error 424" },
        // The object is evaluated first, then the arguments, and only then the member fails.
        { "(1/0).b", "Error 11" },
        { "a.b(1/0)", "Error 11" },
        // A point needs a name after it, and something before it that can have members.
        { "a.", "Error 1010" },
        { "a.5", "Error 1010" },
        { "a.(1)", "Error 1010" },
        { "Nothing.b", "Error 1025" },
        { "\"a\".b", "Error 1025" },
        { "a .b", "Error 1025" },
        { ".b", "Error 1023" },
        { "1.2.3", "Error 1025" },
        // A number's own point is no member access.
        { "1.5 + .5", "Double 2" },
        { "(1)+.5", "Double 1.5" },
    };
    ExpectOutcomes(cases);
}

TEST(Syntax, TheObjectRequiredNamesTheVariable)
{
    script::ScriptControl engine;
    const testsupport::Evaluation r = testsupport::Evaluate(engine, "total.Count");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.number, 424);
    EXPECT_EQ(r.error.description, "Требуется объект: 'total'");
    EXPECT_EQ(r.error.position, 0);
}

} // namespace
