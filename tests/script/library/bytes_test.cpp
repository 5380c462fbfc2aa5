// The byte functions: a string as its UTF-16LE bytes, low byte first, so that a byte string may
// hold an odd number of bytes; every other function sees its whole characters only.
#include "tests/support/exprcase.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

constexpr ExprCase byteCases[] = {
    // lengths: LenB counts bytes, Len the whole characters among them
    { "LenB(\"abc\")", "Long 6" },
    { "LenB(\"\")", "Long 0" },
    { "LenB(12)", "Long 4" },
    { "LenB(MidB(\"abc\", 2))", "Long 5" },
    { "LenB(ChrB(65))", "Long 1" },
    { "Len(ChrB(65))", "Long 0" },
    { "TypeName(ChrB(65))", "String String" },
    { "VarType(ChrB(65))", "Integer 8" },
    { "ChrB(65)", "String " },
    // two bytes make one character, low byte first
    { "ChrB(65) & ChrB(0)", "String A" },
    { "ChrB(65) + ChrB(0)", "String A" },
    { "Len(ChrB(65) & ChrB(0))", "Long 1" },
    { "ChrB(65) & ChrB(0) = \"A\"", "Boolean True" },
    { "ChrB(&H10) & ChrB(&H4)", "String А" },
    { "ChrB(65) & ChrB(66) & ChrB(67) & ChrB(0)", "String 䉁C" },
    { "LenB(ChrB(65) & ChrB(66) & ChrB(67))", "Long 3" },
    { "Len(ChrB(65) & ChrB(66) & ChrB(67))", "Long 1" },
    { "LenB(ChrB(65) & \"B\")", "Long 3" },
    { "Len(ChrB(65) & \"B\")", "Long 1" },
    { "ChrB(0) & \"a\"", "String 愀" },
    { "LenB(ChrB(65) & 1)", "Long 3" },
    { "LenB(ChrB(65) & Null)", "Long 1" },
    { "Null & ChrB(65) & ChrB(0)", "String A" },
    { "ChrB(65) & ChrB(0) & \"bc\"", "String Abc" },
    // cutting by bytes
    { "LeftB(\"abc\", 4)", "String ab" },
    { "LenB(LeftB(\"abc\", 3))", "Long 3" },
    { "LeftB(\"abc\", 3) & ChrB(0)", "String ab" },
    { "LeftB(\"abc\", 0)", "String " },
    { "LeftB(\"abc\", 100)", "String abc" },
    { "RightB(\"abc\", 2)", "String c" },
    { "LenB(RightB(\"abc\", 3))", "Long 3" },
    { "AscB(RightB(\"abc\", 3))", "Integer 0" },
    { "RightB(\"abc\", 100)", "String abc" },
    { "MidB(\"abc\", 3, 2)", "String b" },
    { "MidB(\"abc\", 3)", "String bc" },
    { "MidB(\"abc\", 2, 2)", "String 戀" },
    { "LenB(MidB(\"abcd\", 3))", "Long 6" },
    { "MidB(\"abc\", 7)", "String " },
    { "MidB(ChrB(65) & \"bc\", 2)", "String bc" },
    { "MidB(MidB(\"abc\", 2), 2)", "String bc" },
    { "LenB(MidB(ChrB(1) & ChrB(2) & ChrB(3), 2, 5))", "Long 2" },
    { "MidB(\"привет\", 3, 4)", "String ри" },
    // bytes of characters
    { "AscB(\"A\")", "Integer 65" },
    { "AscB(\"я\")", "Integer 79" },
    { "AscB(MidB(\"я\", 2))", "Integer 4" },
    { "AscB(ChrB(200))", "Integer 200" },
    { "AscB(MidB(\"abc\", 3))", "Integer 98" },
    { "AscB(1)", "Integer 49" },
    // searching bytes
    { "InStrB(\"abc\", \"b\")", "Long 3" },
    { "InStrB(\"abc\", ChrB(0))", "Long 2" },
    { "InStrB(ChrB(1) & \"a\", \"a\")", "Long 2" },
    { "InStrB(3, \"abc\", ChrB(0))", "Long 4" },
    { "InStrB(\"abc\", MidB(\"abc\", 2, 3))", "Long 2" },
    { "InStrB(1, \"aBc\", \"b\", 1)", "Long 3" },
    { "InStrB(1, \"aBc\", \"b\", 0)", "Long 0" },
    { "InStrB(\"abc\", \"\")", "Long 1" },
    { "InStrB(7, \"abc\", \"\")", "Long 0" },
    // errors and Null
    { "ChrB(256)", "Error 5" },
    { "ChrB(-1)", "Error 5" },
    { "ChrB(Null)", "Error 94" },
    { "AscB(\"\")", "Error 5" },
    { "AscB(Null)", "Error 94" },
    { "LenB(Null)", "Null Null" },
    { "LeftB(Null, 1)", "Null Null" },
    { "RightB(Null, 1)", "Null Null" },
    { "MidB(Null, 1)", "Null Null" },
    { "InStrB(\"abc\", Null)", "Null Null" },
    { "LeftB(\"abc\", -1)", "Error 5" },
    { "RightB(\"abc\", -1)", "Error 5" },
    { "MidB(\"abc\", 0)", "Error 5" },
    { "MidB(\"abc\", 1, -1)", "Error 5" },
    { "MidB(\"abc\", Null)", "Error 94" },
    { "InStrB(0, \"abc\", \"a\")", "Error 5" },
};

TEST(LibraryBytes, AnswerAsTheLanguage)
{
    ExpectOutcomes(byteCases);
}

} // namespace
