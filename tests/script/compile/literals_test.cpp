#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

TEST(Literals, WholeNumbersTakeTheSmallestSubtype)
{
    static constexpr ExprCase cases[] = {
        { "0", "Integer 0" },
        { "32767", "Integer 32767" },
        { "32768", "Long 32768" },
        { "-32768", "Long -32768" },
        { "2147483647", "Long 2147483647" },
        { "2147483648", "Double 2147483648" },
        { "123456789012345", "Double 123456789012345" },
        { "1234567890123456", "Double 1.23456789012346E+15" },
        { "007", "Integer 7" },
    };
    ExpectOutcomes(cases);
}

TEST(Literals, DecimalsAndExponentsAreDoubles)
{
    static constexpr ExprCase cases[] = {
        { ".5", "Double 0.5" },
        { "5.", "Double 5" },
        { "2.50", "Double 2.5" },
        { "1E3", "Double 1000" },
        { "1e3", "Double 1000" },
        { "1.5e-3", "Double 0.0015" },
        { "1E+2", "Double 100" },
        { "0.1", "Double 0.1" },
        { "0.00001", "Double 1E-05" },
        { "1E15", "Double 1E+15" },
        { "1.7976931348623157E308", "Double 1.79769313486232E+308" },
        { "1E-400", "Double 0" },
        { "1E400", "Error 1031" },
        { "1E", "Error 1031" },
        { "1e+", "Error 1031" },
    };
    ExpectOutcomes(cases);
}

// Up to 16 bits without a closing "&" are an Integer's bits, longer ones a Long's; the literal
// then takes the smaller of Integer and Long that holds its value, as a decimal literal does.
TEST(Literals, HexadecimalAndOctal)
{
    static constexpr ExprCase cases[] = {
        { "&H10", "Integer 16" },
        { "&hff", "Integer 255" },
        { "&H7FFF", "Integer 32767" },
        { "&H8000", "Integer -32768" },
        { "&HFFFE", "Integer -2" },
        { "&HFFFF", "Integer -1" },
        { "&H10000", "Long 65536" },
        { "&H7FFFFFFF", "Long 2147483647" },
        { "&H80000000", "Long -2147483648" },
        { "&HFFFF7FFF", "Long -32769" },
        { "&HFFFF8000", "Integer -32768" },
        { "&HFFFFFFFE", "Integer -2" },
        { "&HFFFFFFFF", "Integer -1" },
        { "&H10&", "Integer 16" },
        { "&HFFF&", "Integer 4095" },
        { "&HFFFF&", "Long 65535" },
        { "&HFFFE&", "Long 65534" },
        { "&H10000&", "Long 65536" },
        { "&HFFFFFFFF&", "Integer -1" },
        { "&O17", "Integer 15" },
        { "&O77777", "Integer 32767" },
        { "&O100000", "Integer -32768" },
        { "&o177777", "Integer -1" },
        { "&O200000", "Long 65536" },
        { "&O37777777777", "Integer -1" },
        { "&O10&", "Integer 8" },
        { "&O177777&", "Long 65535" },
        { "-&H8000", "Long 32768" },
        { "-&HFFFFFFFF", "Integer 1" },
        { "&H100000000", "Error 1031" },
    };
    ExpectOutcomes(cases);
}

TEST(Literals, StringsWithDoubledQuotes)
{
    static constexpr ExprCase cases[] = {
        { "\"abc\"", "String abc" },
        { "\"\"", "String " },
        { "\"say \"\"hi\"\"\"", "String say \"hi\"" },
        { "\"ЗАВИРЕКС\"", "String ЗАВИРЕКС" },
        { "\"a'b\"", "String a'b" },
        { "\"abc", "Error 1033" },
        // A line break ends a line, and a literal cannot run on past it: either one refuses it.
        { "\"a\rb\"", "Error 1033" },
        { "\"a\nb\"", "Error 1033" },
    };
    ExpectOutcomes(cases);
}

TEST(Literals, DatesBetweenHashes)
{
    static constexpr ExprCase cases[] = {
        { "#1/2/2020#", "Date 1/2/2020" },
        { "#2020-01-02#", "Date 1/2/2020" },
        { "#12/31/1999 11:59:59 PM#", "Date 12/31/1999 11:59:59 PM" },
        { "#1/2/2020 13:30#", "Date 1/2/2020 1:30:00 PM" },
        { "#10:30:00#", "Date 10:30:00 AM" },
        { "#Jan 2, 2020#", "Date 1/2/2020" },
        { "#12/30/1899#", "Date 12:00:00 AM" },
        { "#2/30/2020#", "Error 1002" },
        { "#1/2/2020", "Error 1002" },
    };
    ExpectOutcomes(cases);
}

TEST(Literals, KeywordsWithoutRegardToCase)
{
    static constexpr ExprCase cases[] = {
        { "True", "Boolean True" },
        { "false", "Boolean False" },
        { "TRUE", "Boolean True" },
        { "Empty", "Empty " },
        { "Null", "Null Null" },
        { "nothing", "Nothing <no text>" },
        // a name one letter short of a keyword, or one letter longer, is a name
        { "no", "Empty " },
        { "nothings", "Empty " },
        { "an + 1", "Integer 1" },
        { "TypeName(Nothing)", "String Nothing" },
    };
    ExpectOutcomes(cases);
}

TEST(Literals, BlanksAndTabsBetweenTokens)
{
    static constexpr ExprCase cases[] = {
        { "", "Empty " },
        { "   ", "Empty " },
        { "\t", "Empty " },
        { " 1 +\t2 ", "Integer 3" },
        { "cos ( 0 )", "Double 1" },
    };
    ExpectOutcomes(cases);
}

} // namespace
