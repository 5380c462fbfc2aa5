#include "tests/support/exprcase.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// Eval, RGB, the engine's identity, functions that are not offered, the constants and arrays.
constexpr ExprCase otherCases[] = {
    { "Eval(\"1+\")", "Error 1023" },
    { "Eval(\"1/0\")", "Error 11" },
    { "Eval(\"\")", "Empty " },
    { "Eval(String(100000, \"(\") & \"1\" & String(100000, \")\"))", "Error 28" },
    { "Eval(\"2 3\")", "Error 1025" },
    { "Eval(Null)", "Error 94" },
    { "Eval(\"1+2\")", "Integer 3" },
    { "Eval(\"Eval(\"\"2*3\"\")\")", "Integer 6" },
    { "Eval(\"Len(\"\"abc\"\")\") * 2", "Long 6" },
    { "vbNewLine = vbCrLf", "Boolean True" },
    { "VarType(\"a\") = vbString", "Boolean True" },
    { "VBCRLF = vbcrlf", "Boolean True" },
    { "vbRed + vbGreen + vbBlue = vbWhite", "Boolean True" },
    { "TypeName(Array(1, \"a\"))", "String Variant()" },
    { "VarType(Array())", "Integer 8204" },
    { "Array(1, 2)(0) + Array(3)(0)", "Integer 4" },
    { "GetObject(\"x\")", "Error 13" },
    { "GetRef(\"x\")", "Error 13" },
    { "InputBox(\"x\")", "Error 13" },
    { "LoadPicture(\"x\")", "Error 13" },
    { "RGB(255, 0, 0)", "Long 255" },
    { "RGB(0, 0, 255)", "Long 16711680" },
    { "RGB(1, 2, 3)", "Long 197121" },
    { "RGB(255, 30, 30)", "Long 1974015" },
    { "RGB(300, 0, 0)", "Long 255" },
    { "RGB(-1, 0, 0)", "Error 5" },
    { "RGB(1, 2)", "Error 450" },
    { "GetLocale()", "Long 1033" },
    { "ScriptEngine()", "String VBScript" },
    { "ScriptEngine", "String VBScript" },
    { "ScriptEngineMajorVersion()", "Long 5" },
    { "CreateObject(\"x\")", "Error 13" },
    { "MsgBox(\"x\")", "Error 13" },
    { "SetLocale(1033)", "Error 13" },
    // arrays
    { "Array(1, 2)(1)", "Integer 2" },
    { "Array(1, \"a\")(1)", "String a" },
    { "Array(Array(1, 2), 3)(0)(1)", "Integer 2" },
    { "Array(1, 2)(0.5)", "Integer 1" },
    { "UBound(Array())", "Long -1" },
    { "LBound(Array(1, 2))", "Long 0" },
    { "UBound(Array(1, 2, 3))", "Long 2" },
    { "UBound(Array(1), 1)", "Long 0" },
    { "Array()(0)", "Error 9" },
    { "Array(1, 2)(2)", "Error 9" },
    { "Array(1, 2)(-1)", "Error 9" },
    { "UBound(\"a\")", "Error 13" },
    { "UBound(Array(1), 2)", "Error 9" },
    { "Array(1)", "Variant() <no text>" },
    { "StrComp(vbNewLine, vbCrLf)", "Integer 0" },
    { "Len(VBCRLF)", "Long 2" },
    { "Eval(\"7\")", "Integer 7" },
    { "Eval(\"cos(0)\")", "Double 1" },
};

TEST(LibraryOther, AnswerAsTheLanguage)
{
    ExpectOutcomes(otherCases);
}

} // namespace
