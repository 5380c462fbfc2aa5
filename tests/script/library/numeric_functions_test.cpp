// Round, Int, Fix and the conversion functions on Boolean, Empty, Null and Date arguments, with
// the subtypes they give; and what the mathematics functions do with Null and with values that
// are no number.
#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

TEST(NumericFunctions, ConversionsOfBooleanEmptyNullAndDate)
{
    static constexpr ExprCase cases[] = {
        { "CInt(True)", "Integer -1" },
        { "CInt(Empty)", "Integer 0" },
        { "CInt(Null)", "Error 94" },
        { "CInt(CDate(2.5))", "Integer 2" },
        { "CLng(False)", "Long 0" },
        { "CLng(Empty)", "Long 0" },
        { "CLng(Null)", "Error 94" },
        { "CLng(#1/1/2000 12:00#)", "Long 36526" },
        { "CLng(#1/2/2000 12:00#)", "Long 36528" },
        { "CByte(True)", "Byte 255" },
        { "CByte(False)", "Byte 0" },
        { "CByte(Empty)", "Byte 0" },
        { "CByte(Null)", "Error 94" },
        { "CByte(CDate(2))", "Byte 2" },
        { "CSng(True)", "Single -1" },
        { "CSng(Empty)", "Single 0" },
        { "CSng(Null)", "Error 94" },
        { "CSng(#1/1/2000#)", "Single 36526" },
        { "CDbl(True)", "Double -1" },
        { "CDbl(Empty)", "Double 0" },
        { "CDbl(Null)", "Error 94" },
        { "CDbl(#1/1/2000 12:00#)", "Double 36526.5" },
        { "CCur(True)", "Currency -1" },
        { "CCur(False)", "Currency 0" },
        { "CCur(Empty)", "Currency 0" },
        { "CCur(Null)", "Error 94" },
        { "CCur(#1/1/2000 6:00#)", "Currency 36526.25" },
        { "CBool(True)", "Boolean True" },
        { "CBool(Empty)", "Boolean False" },
        { "CBool(Null)", "Error 94" },
        { "CBool(#1/1/2000#)", "Boolean True" },
        { "CBool(CDate(0))", "Boolean False" },
        { "CStr(True)", "String True" },
        { "CStr(Empty)", "String " },
        { "CStr(Null)", "Error 94" },
        { "CStr(#1/1/2000#)", "String 1/1/2000" },
        { "CDate(True)", "Date 12/29/1899" },
        { "CDate(Empty)", "Date 12:00:00 AM" },
        { "CDate(Null)", "Error 94" },
        { "CDate(2.5)", "Date 1/1/1900 12:00:00 PM" },
    };
    ExpectOutcomes(cases);
}

TEST(NumericFunctions, RoundIntAndFixKeepTheSubtype)
{
    static constexpr ExprCase cases[] = {
        // Round gives a Boolean back as a Boolean; Int and Fix make it an Integer
        { "Round(True)", "Boolean True" },
        { "Round(False, 1)", "Boolean False" },
        { "Round(Empty)", "Integer 0" },
        { "Round(Null)", "Null Null" },
        { "Round(#1/1/2000 18:00#)", "Date 1/2/2000" },
        { "Round(CDate(2.5))", "Date 1/1/1900" },
        { "Round(\"2.5\")", "Double 2" },
        { "Round(CByte(3))", "Byte 3" },
        { "Round(CInt(3), 1)", "Integer 3" },
        { "Round(CSng(2.5))", "Single 2" },
        { "Round(3.3)", "Double 3" },
        { "Round(-3.5)", "Double -4" },
        { "Round(CCur(\"2.5\"))", "Currency 2" },
        { "Int(True)", "Integer -1" },
        { "Int(False)", "Integer 0" },
        { "Int(Empty)", "Integer 0" },
        { "Int(Null)", "Null Null" },
        { "Int(#1/1/2000 18:00#)", "Date 1/1/2000" },
        { "Int(CDate(-1.5))", "Date 12/28/1899" },
        { "Int(\"-1.5\")", "Double -2" },
        { "Int(CSng(-1.5))", "Single -2" },
        { "Int(CByte(3))", "Byte 3" },
        { "Int(CCur(\"-0.99\"))", "Currency -1" },
        { "Fix(True)", "Integer -1" },
        { "Fix(Empty)", "Integer 0" },
        { "Fix(Null)", "Null Null" },
        { "Fix(CDate(-1.5))", "Date 12/29/1899" },
        { "Fix(\"-1.5\")", "Double -1" },
        { "Fix(CLng(-7))", "Long -7" },
        { "Fix(CCur(\"-0.99\"))", "Currency 0" },
    };
    ExpectOutcomes(cases);
}

// Abs, Int, Fix and Round pass Null through, as their references say; the functions whose
// argument is a Double (Atn, Cos, Exp, Log, Sin, Sqr, Tan) take no Null (94), nor do Sgn and Rnd;
// a value that holds no number is a type mismatch (13).
TEST(NumericFunctions, NullAndWrongTypes)
{
    static constexpr ExprCase cases[] = {
        { "Abs(Null)", "Null Null" },
        { "Int(Null)", "Null Null" },
        { "Fix(Null)", "Null Null" },
        { "Round(Null, 1)", "Null Null" },
        { "Round(2.5, Null)", "Error 94" },
        { "Atn(Null)", "Error 94" },
        { "Cos(Null)", "Error 94" },
        { "Exp(Null)", "Error 94" },
        { "Log(Null)", "Error 94" },
        { "Sin(Null)", "Error 94" },
        { "Sqr(Null)", "Error 94" },
        { "Tan(Null)", "Error 94" },
        { "Sgn(Null)", "Error 94" },
        { "Rnd(Null)", "Error 94" },
        { "Abs(\"a\")", "Error 13" },
        { "Int(\"a\")", "Error 13" },
        { "Fix(\"a\")", "Error 13" },
        { "Round(\"a\")", "Error 13" },
        { "Round(2.5, \"a\")", "Error 13" },
        { "Round(2.5, -1)", "Error 5" },
        { "Sgn(\"a\")", "Error 13" },
        { "Sqr(\"a\")", "Error 13" },
        { "Cos(\"a\")", "Error 13" },
        { "Log(\"a\")", "Error 13" },
        { "Exp(\"\")", "Error 13" },
        { "Rnd(\"a\")", "Error 13" },
        { "Abs(Array())", "Error 13" },
        { "Cos(Array())", "Error 13" },
        { "Round(Array())", "Error 13" },
        { "CInt(Array())", "Error 13" },
        { "CInt(\"a\")", "Error 13" },
        { "CCur(Array())", "Error 13" },
        { "CBool(\"\")", "Error 13" },
        { "CByte(\"TRUE\")", "Error 13" },
        { "CSng(\"\")", "Error 13" },
        { "CDbl(\"#TRUE#\")", "Error 13" },
        { "Sqr(True)", "Error 5" },
        { "Log(False)", "Error 5" },
    };
    ExpectOutcomes(cases);
}

} // namespace
