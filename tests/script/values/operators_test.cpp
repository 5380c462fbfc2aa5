/*
 * Evaluates short expressions and compares each outcome as text: the subtype and the value, or
 * Error with its number. A row therefore fixes which subtype an operator yields as well as its
 * value, and a change of either fails it. Each test hands its own constant table to
 * ExpectOutcomes, and no table relies on another. The tables run from arithmetic and binding
 * order, through results that outgrow their subtype, to the special operands Empty, Null and
 * Nothing.
 */
#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

TEST(Operators, Arithmetic)
{
    static constexpr ExprCase cases[] = {
        { "2+3", "Integer 5" },
        { "2-3", "Integer -1" },
        { "2*3", "Integer 6" },
        { "7/2", "Double 3.5" },
        { "6/3", "Double 2" },
        { "2^10", "Double 1024" },
        { "2^0.5", "Double 1.4142135623731" },
        { "(-8)^(1/3)", "Error 5" },
        { "(-2)^3", "Double -8" },
        { "0^0", "Double 1" },
        { "7\\2", "Integer 3" },
        { "-7\\2", "Integer -3" },
        { "7 Mod 3", "Integer 1" },
        { "-7 Mod 3", "Integer -1" },
        { "7 mod -3", "Integer 1" },
        { "2.5\\1", "Long 2" },
        { "3.5\\1", "Long 4" },
        { "7.5 Mod 2", "Long 0" },
        { "6.5 Mod 4", "Long 2" },
        { "0.1+0.2", "Double 0.3" },
        { "1+0.5", "Double 1.5" },
        { "-(3)", "Integer -3" },
        { "+5", "Integer 5" },
        { "- -5", "Integer 5" },
    };
    // A negative base needs a whole exponent: (-2)^3 is -8, but (-8)^(1/3) is error 5, not -2.
    ExpectOutcomes(cases);
}

// The operands are chosen so that a wrong grouping changes the result. 2^3^2 groups from the left
// as 8^2, so 64 and not 512. 7\2*2 is 7\4, so 1 and not 6.
TEST(Operators, PrecedenceAndAssociativity)
{
    // Not binds looser than a comparison, so Not 1 = 2 negates False. Or binds tighter than Xor,
    // and Eqv tighter than Imp: False Imp False Eqv False is False Imp True, which is True, where
    // grouping from the left would give False.
    static constexpr ExprCase cases[] = {
        { "2+3*4", "Integer 14" },
        { "(2+3)*4", "Integer 20" },
        { "-2^2", "Double -4" },
        { "2*-3^2", "Double -18" },
        { "2^3^2", "Double 64" },
        { "2^-1", "Double 0.5" },
        { "10-4-3", "Integer 3" },
        { "100/10/5", "Double 2" },
        { "7\\2*2", "Integer 1" },
        { "7 Mod 4\\2", "Integer 1" },
        { "5 Mod 3+1", "Integer 3" },
        { "1+2 & 3", "String 33" },
        { "1 & 2 = 12", "Boolean True" },
        { "1 < 2 = True", "Boolean True" },
        { "Not 1 = 2", "Boolean True" },
        { "Not True And False", "Boolean False" },
        { "True Or False And False", "Boolean True" },
        { "True Xor True Or True", "Boolean False" },
        { "False Imp False Eqv False", "Boolean True" },
        { "((((1))))", "Integer 1" },
    };
    ExpectOutcomes(cases);
}

// A whole result that does not fit moves to the next wider subtype: 200+56 leaves Byte for
// Integer, 32767+1 leaves Integer for Long, and 2147483647+1 leaves Long for Double.
TEST(Operators, WholeNumberResultsGrowInsteadOfOverflowing)
{
    static constexpr ExprCase cases[] = {
        { "32767+1", "Long 32768" },
        { "-32767-2", "Long -32769" },
        { "200*200", "Long 40000" },
        { "2147483647+1", "Double 2147483648" },
        { "65536*65536", "Double 4294967296" },
        { "CByte(200)+CByte(55)", "Byte 255" },
        { "CByte(200)+CByte(56)", "Integer 256" },
        { "CByte(1)-CByte(2)", "Integer -1" },
        { "TypeName(CByte(2)*CByte(3))", "String Byte" },
        { "CByte(7)\\CByte(2)", "Byte 3" },
        { "-CByte(1)", "Integer -1" },
        { "-CInt(-32768)", "Long 32768" },
        { "-CLng(-2147483647-1)", "Double 2147483648" },
        { "CInt(1)+CLng(1)", "Long 2" },
        { "CSng(1.5)+1", "Single 2.5" },
        { "CSng(1.5)+CLng(1)", "Double 2.5" },
        { "CSng(1)/CSng(4)", "Single 0.25" },
        { "CCur(1.5)+1", "Currency 2.5" },
        { "CCur(1.5)*CCur(2.25)", "Currency 3.375" },
        { "True+True", "Integer -2" },
        { "+True", "Boolean True" },
        { "-True", "Integer 1" },
        { "1.5E308*10", "Error 6" },
        { "CCur(922337203685477)*10", "Error 6" },
        { "CLng(-2147483647-1)\\-1", "Error 6" },
    };
    ExpectOutcomes(cases);
}

// Empty follows the other operand: 0 beside a number, "" beside a string. A name that was never
// assigned reads as Empty, so 7^X is 7^0.
TEST(Operators, EmptyIsZeroOrTheEmptyString)
{
    static constexpr ExprCase cases[] = {
        { "Empty+Empty", "Integer 0" },
        { "Empty+1", "Integer 1" },
        { "Empty+1.5", "Double 1.5" },
        { "Empty*5", "Integer 0" },
        { "Empty & \"a\"", "String a" },
        { "Empty + \"a\"", "String a" },
        { "-Empty", "Integer 0" },
        { "2/Empty", "Error 11" },
        { "Empty = 0", "Boolean True" },
        { "Empty = \"\"", "Boolean True" },
        { "7^X", "Double 1" },
        { "X+1", "Integer 1" },
        { "unknown & \"z\"", "String z" },
    };
    ExpectOutcomes(cases);
}

// Null is looked for before the divisor, so Null/0 is Null and not error 11. Only & takes a single
// Null as an empty string.
TEST(Operators, NullPropagates)
{
    // A logical operator returns a known value when the other operand alone decides it: False And
    // Null is False whatever Null stands for, while True And Null stays Null.
    static constexpr ExprCase cases[] = {
        { "Null+1", "Null Null" },
        { "1-Null", "Null Null" },
        { "Null*0", "Null Null" },
        { "Null/0", "Null Null" },
        { "Null^2", "Null Null" },
        { "Null\\0", "Null Null" },
        { "-Null", "Null Null" },
        { "Null = Null", "Null Null" },
        { "Null < 1", "Null Null" },
        { "Null & \"a\"", "String a" },
        { "\"a\" & Null", "String a" },
        { "Null & Null", "Null Null" },
        { "Not Null", "Null Null" },
        { "True And Null", "Null Null" },
        { "False And Null", "Boolean False" },
        { "Null And False", "Boolean False" },
        { "True Or Null", "Boolean True" },
        { "False Or Null", "Null Null" },
        { "Null Xor True", "Null Null" },
        { "Null Eqv False", "Null Null" },
        { "Null Imp True", "Boolean True" },
        { "False Imp Null", "Boolean True" },
        { "True Imp Null", "Null Null" },
        { "Null Imp False", "Null Null" },
        { "0 And Null", "Integer 0" },
    };
    ExpectOutcomes(cases);
}

// With + two strings are joined, but a number on either side turns the text into a number, so
// "1"+2 is 3 and "a"+1 is error 13.
TEST(Operators, StringsAddAndConcatenate)
{
    static constexpr ExprCase cases[] = {
        { "\"a\"+\"b\"", "String ab" },
        { "\"1\"+\"2\"", "String 12" },
        { "\"1\"+2", "Double 3" },
        { "1+\"2\"", "Double 3" },
        { "\"a\"+1", "Error 13" },
        { "\"3\"-\"1\"", "Double 2" },
        { "\"2\"*\"3\"", "Double 6" },
        { "1 & 2", "String 12" },
        { "\"x\" & 1.5", "String x1.5" },
        { "\"x\" & True", "String xTrue" },
        { "1.5 & \"\"", "String 1.5" },
        { "\"a\" & #1/2/2020#", "String a1/2/2020" },
    };
    ExpectOutcomes(cases);
}

// In bits 12 is 1100 and 10 is 1010, so Xor gives 0110, or 6, and Eqv inverts that to -7. Imp is
// (Not 12) Or 10, which is -5. True is -1, all bits set, so True And 3 keeps the 3.
TEST(Operators, LogicalOperatorsAreBitwiseOnNumbers)
{
    static constexpr ExprCase cases[] = {
        { "True And False", "Boolean False" },
        { "True Or False", "Boolean True" },
        { "True Xor True", "Boolean False" },
        { "True Eqv False", "Boolean False" },
        { "False Imp True", "Boolean True" },
        { "True Imp False", "Boolean False" },
        { "Not False", "Boolean True" },
        { "12 And 10", "Integer 8" },
        { "12 Or 10", "Integer 14" },
        { "12 Xor 10", "Integer 6" },
        { "Not 0", "Integer -1" },
        { "Not 5", "Integer -6" },
        { "12 Eqv 10", "Integer -7" },
        { "12 Imp 10", "Integer -5" },
        { "True And 3", "Integer 3" },
        { "70000 And 65535", "Long 4464" },
        { "2.5 And 3", "Long 2" },
        { "Not CByte(1)", "Byte 254" },
        { "\"a\" And 1", "Error 13" },
    };
    ExpectOutcomes(cases);
}

// Is demands an object on both sides and fails with 424 whichever side lacks one; Nothing used in
// arithmetic fails with 91 instead.
TEST(Operators, IsComparesObjects)
{
    static constexpr ExprCase cases[] = {
        { "Nothing Is Nothing", "Boolean True" },
        { "1 Is Nothing", "Error 424" },
        { "Nothing Is 1", "Error 424" },
        { "Nothing + 1", "Error 91" },
    };
    ExpectOutcomes(cases);
}

} // namespace
