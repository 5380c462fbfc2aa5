#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

TEST(Comparisons, NumbersAndStrings)
{
    static constexpr ExprCase cases[] = {
        { "1 = 1", "Boolean True" },
        { "1 <> 1", "Boolean False" },
        { "1 < 2", "Boolean True" },
        { "2 > 1", "Boolean True" },
        { "2 <= 2", "Boolean True" },
        { "1 >= 2", "Boolean False" },
        { "1 = 1.0", "Boolean True" },
        { "0.1+0.2 = 0.3", "Boolean False" },
        { "True = -1", "Boolean True" },
        { "CCur(1.5) = 1.5", "Boolean True" },
        { "#1/2/2020# < #1/3/2020#", "Boolean True" },
        { "\"a\" < \"b\"", "Boolean True" },
        { "\"a\" < \"B\"", "Boolean False" },
        { "\"abc\" = \"ABC\"", "Boolean False" },
        { "\"ab\" < \"abc\"", "Boolean True" },
        { "\"\" < \"a\"", "Boolean True" },
        { "\"Я\" > \"А\"", "Boolean True" },
    };
    ExpectOutcomes(cases);
}

// Where each operand came from decides how a string meets a number.
TEST(Comparisons, StringAgainstNumberDependsOnWhereEachCameFrom)
{
    static constexpr ExprCase cases[] = {
        // literal string, literal number: as numbers
        { "\"10\" = 10", "Boolean True" },
        { "\"9\" < 10", "Boolean True" },
        { "10 = \"10\"", "Boolean True" },
        { "\"abc\" = 1", "Error 13" },
        // literal string, computed number: as strings
        { "\"10\" = 5+5", "Boolean True" },
        { "\"9\" < 5+5", "Boolean False" },
        { "\"abc\" > 5+5", "Boolean True" },
        // computed string, literal number: as numbers
        { "\"1\" & \"0\" = 10", "Boolean True" },
        { "\"9\" & \"\" < 10", "Boolean True" },
        // two computed values: every string lies above every number
        { "\"1\" & \"\" > 5+5", "Boolean True" },
        { "5+5 < \"1\" & \"\"", "Boolean True" },
        { "CStr(1) = CInt(1)", "Boolean False" },
        // True and False count as computed
        { "\"true\" = True", "Boolean False" },
        { "\"True\" = True", "Boolean True" },
        { "\"-1\" = True", "Boolean False" },
    };
    ExpectOutcomes(cases);
}

// A string that ends in an odd byte (ChrB, MidB) compares by its bytes, that byte included.
TEST(Comparisons, StringsEndingInAnOddByteCompareByTheirBytes)
{
    static constexpr ExprCase cases[] = {
        { "ChrB(65) = ChrB(66)", "Boolean False" },
        { "StrComp(ChrB(65), ChrB(66))", "Integer -1" },
        { "StrComp(ChrB(65), \"\")", "Integer 1" },
        { "StrComp(ChrB(65) & ChrB(0), \"A\")", "Integer 0" },
        { "ChrB(65) = ChrB(65)", "Boolean True" },
        { "ChrB(65) < ChrB(66)", "Boolean True" },
        { "ChrB(66) >= ChrB(65)", "Boolean True" },
        { "ChrB(65) = \"\"", "Boolean False" },
        { "ChrB(65) > Empty", "Boolean True" },
        { "Empty < ChrB(0)", "Boolean True" },
        { "\"A\" = ChrB(65)", "Boolean False" },
        { "\"A\" > ChrB(65)", "Boolean True" },
        { "\"A\" = ChrB(65) & ChrB(0)", "Boolean True" },
        { "MidB(\"abc\", 2) = MidB(\"abd\", 2)", "Boolean False" },
        { "MidB(\"abc\", 2) = MidB(\"abc\", 2)", "Boolean True" },
    };
    ExpectOutcomes(cases);
}

} // namespace
