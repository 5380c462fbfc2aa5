#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;
using testsupport::Outcome;

TEST(MathFunctions, Values)
{
    static constexpr ExprCase cases[] = {
        { "Abs(-7)", "Integer 7" },
        { "ABS(-7.5)", "Double 7.5" },
        { "Abs(CInt(-32768))", "Long 32768" },
        { "Abs(Null)", "Null Null" },
        { "Abs(Empty)", "Integer 0" },
        { "Abs(\"-3\")", "Double 3" },
        { "Atn(1)*4", "Double 3.14159265358979" },
        { "Cos(0)", "Double 1" },
        { "cos(0)", "Double 1" },
        { "Sin(0)", "Double 0" },
        { "Tan(0)", "Double 0" },
        { "Exp(0)", "Double 1" },
        { "Exp(1)", "Double 2.71828182845905" },
        { "Log(1)", "Double 0" },
        { "Log(Exp(2))", "Double 2" },
        { "SQR(16)", "Double 4" },
        { "Sqr(2)", "Double 1.4142135623731" },
        { "Sqr(0)", "Double 0" },
        { "Fix(-2.5)", "Double -2" },
        { "Int(-2.5)", "Double -3" },
        { "Int(2.9)", "Double 2" },
        { "Fix(7)", "Integer 7" },
        { "Int(CSng(1.5))", "Single 1" },
        { "Int(Null)", "Null Null" },
        { "Sgn(-3.5)", "Integer -1" },
        { "Sgn(0)", "Integer 0" },
        { "Sgn(12)", "Integer 1" },
        { "Sgn(Null)", "Error 94" },
        { "Round(2.5)", "Double 2" },
        { "Round(3.5)", "Double 4" },
        { "Round(-2.5)", "Double -2" },
        { "Round(2.567, 2)", "Double 2.57" },
        { "Round(1.005, 1)", "Double 1" },
        { "Round(7)", "Integer 7" },
        { "Round(2.5, -1)", "Error 5" },
        { "Round(Null)", "Null Null" },
        { "Cos(\"0\")", "Double 1" },
        { "Cos(Null)", "Error 94" },
    };
    ExpectOutcomes(cases);
}

TEST(MathFunctions, DomainErrors)
{
    static constexpr ExprCase cases[] = {
        { "Sqr(-1)", "Error 5" },
        { "Log(0)", "Error 5" },
        { "Log(-1)", "Error 5" },
        { "Exp(710)", "Error 6" },
        { "Cos(\"abc\")", "Error 13" },
        { "Sin()", "Error 450" },
        { "Cos(1, 2)", "Error 450" },
        { "Round(1, 2, 3)", "Error 450" },
    };
    ExpectOutcomes(cases);
}

// The language's generator, from its documented start and its seeding by a negative argument.
TEST(MathFunctions, RndSequence)
{
    static constexpr ExprCase cases[] = {
        { "Rnd", "Single 0.7055475" },
        { "Rnd()", "Single 0.533424" },
        { "Rnd(1)", "Single 0.5795186" },
        { "Rnd(0)", "Single 0.5795186" },
        { "Rnd(-1)", "Single 0.224007" },
        { "Rnd(-1)", "Single 0.224007" },
        { "Rnd(Null)", "Error 94" },
    };
    ExpectOutcomes(cases);
}

TEST(MathFunctions, EachEngineHasItsOwnGenerator)
{
    script::ScriptControl first, second;
    EXPECT_EQ(Outcome(first, "Rnd"), "Single 0.7055475");
    EXPECT_EQ(Outcome(first, "Rnd"), "Single 0.533424");
    EXPECT_EQ(Outcome(second, "Rnd"), "Single 0.7055475");
}

TEST(TypeFunctions, Values)
{
    static constexpr ExprCase cases[] = {
        { "TypeName(1)", "String Integer" },
        { "TypeName(70000)", "String Long" },
        { "TypeName(1.5)", "String Double" },
        { "TypeName(CSng(1))", "String Single" },
        { "TypeName(CCur(1))", "String Currency" },
        { "TypeName(CByte(1))", "String Byte" },
        { "TypeName(\"a\")", "String String" },
        { "TypeName(True)", "String Boolean" },
        { "TypeName(Empty)", "String Empty" },
        { "TypeName(Null)", "String Null" },
        { "TypeName()", "Error 450" },
        { "VarType()", "Error 450" },
        { "TypeName(#1/1/2000#)", "String Date" },
        { "TypeName(Nothing)", "String Nothing" },
        { "TypeName(undefined)", "String Empty" },
        { "VarType(Empty)", "Integer 0" },
        { "VarType(Null)", "Integer 1" },
        { "VarType(1)", "Integer 2" },
        { "VarType(70000)", "Integer 3" },
        { "VarType(CSng(1))", "Integer 4" },
        { "VarType(1.5)", "Integer 5" },
        { "VarType(CCur(1))", "Integer 6" },
        { "VarType(#1/1/2000#)", "Integer 7" },
        { "VarType(\"a\")", "Integer 8" },
        { "VarType(Nothing)", "Integer 9" },
        { "VarType(True)", "Integer 11" },
        { "VarType(CByte(1))", "Integer 17" },
        { "IsEmpty(Empty)", "Boolean True" },
        { "IsEmpty(x)", "Boolean True" },
        { "IsEmpty(0)", "Boolean False" },
        { "IsEmpty(\"\")", "Boolean False" },
        { "IsNull(Null)", "Boolean True" },
        { "IsNull(Empty)", "Boolean False" },
        { "IsNumeric(12)", "Boolean True" },
        { "IsNumeric(\"12\")", "Boolean True" },
        { "IsNumeric(\" 1.5e3 \")", "Boolean True" },
        { "IsNumeric(\"&H10\")", "Boolean True" },
        { "IsNumeric(\"&H\")", "Boolean False" },
        { "IsNumeric(\"abc\")", "Boolean False" },
        { "IsNumeric(\"\")", "Boolean False" },
        { "IsNumeric(Empty)", "Boolean True" },
        { "IsNumeric(Null)", "Boolean False" },
        { "IsNumeric(True)", "Boolean True" },
        { "IsNumeric(#1/1/2000#)", "Boolean False" },
    };
    ExpectOutcomes(cases);
}

TEST(Conversions, Values)
{
    static constexpr ExprCase cases[] = {
        { "CInt(2.5)", "Integer 2" },
        { "CInt(3.5)", "Integer 4" },
        { "CInt(-2.5)", "Integer -2" },
        { "CInt(\"12\")", "Integer 12" },
        { "CInt(True)", "Integer -1" },
        { "CInt(Empty)", "Integer 0" },
        { "CInt(32767.4)", "Integer 32767" },
        { "CInt(40000)", "Error 6" },
        { "CInt(\"abc\")", "Error 13" },
        { "CInt(Null)", "Error 94" },
        { "CLng(2.5)", "Long 2" },
        { "CLng(40000)", "Long 40000" },
        { "CLng(2147483648)", "Error 6" },
        { "CByte(255)", "Byte 255" },
        { "CByte(0.5)", "Byte 0" },
        { "CByte(256)", "Error 6" },
        { "CByte(-1)", "Error 6" },
        { "CDbl(1)", "Double 1" },
        { "CDbl(\"1.5\")", "Double 1.5" },
        { "CDbl(\"1,000\")", "Double 1000" },
        { "CDbl(\" 2 \")", "Double 2" },
        { "CDbl(True)", "Double -1" },
        { "CDbl(#1/1/2000#)", "Double 36526" },
        { "CSng(16777217)", "Single 1.677722E+07" },
        { "CSng(0.1)", "Single 0.1" },
        { "CSng(1E39)", "Error 6" },
        { "CStr(1.5)", "String 1.5" },
        { "CStr(True)", "String True" },
        { "CStr(Empty)", "String " },
        { "CStr(Null)", "Error 94" },
        { "CStr(1/3)", "String 0.333333333333333" },
        { "CStr(CSng(1)/CSng(3))", "String 0.3333333" },
        { "CStr(#1/2/2020#)", "String 1/2/2020" },
        { "CBool(1)", "Boolean True" },
        { "CBool(0)", "Boolean False" },
        { "CBool(\"true\")", "Boolean True" },
        { "CBool(\"False\")", "Boolean False" },
        { "CBool(\"0\")", "Boolean False" },
        { "CBool(\"yes\")", "Error 13" },
        { "CBool(Empty)", "Boolean False" },
        { "CBool(Null)", "Error 94" },
        { "CCur(1.23456)", "Currency 1.2346" },
        { "CCur(0.03125)", "Currency 0.0312" },
        { "CCur(0.09375)", "Currency 0.0938" },
        { "CCur(\"2.5\")", "Currency 2.5" },
        { "CCur(1E20)", "Error 6" },
    };
    ExpectOutcomes(cases);
}

TEST(Calls, NamesThatAreNoFunction)
{
    static constexpr ExprCase cases[] = {
        { "foo(1)", "Error 13" },
        { "x(1)", "Error 13" },
        { "CreateObject(\"WScript.Shell\")", "Error 13" },
        { "MsgBox(\"a\")", "Error 13" },
        { "Cos", "Error 450" },
        { "1(2)", "Error 1025" },
    };
    ExpectOutcomes(cases);
}

// A call of a name that is no function keeps the language's 13 and says what it is; a type
// mismatch inside a function names the function.
TEST(Calls, TypeMismatchNamesTheName)
{
    script::ScriptControl engine;
    const testsupport::Evaluation unknown = testsupport::Evaluate(engine, "Fooo(1)");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error.number, 13);
    EXPECT_EQ(unknown.error.description, "Нет такой функции: 'Fooo'");
    const testsupport::Evaluation conversion = testsupport::Evaluate(engine, "CInt(\"abc\")");
    ASSERT_FALSE(conversion.ok());
    EXPECT_EQ(conversion.error.description, "Несоответствие типа: 'CInt'");
}

} // namespace
