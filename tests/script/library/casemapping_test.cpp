// Case over all of Unicode: UCase and LCase map each character by its simple case mapping, and
// the text compare (vbTextCompare) of StrComp, InStr, InStrRev, Replace, Split and Filter does not
// tell the cases of any script apart.
#include "tests/support/exprcase.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

constexpr ExprCase caseMappingCases[] = {
    // every script with case, beyond Latin-1 and Cyrillic
    { "UCase(\"ǆ ա ơ ǎ ḁ\")", "String Ǆ Ա Ơ Ǎ Ḁ" },
    { "LCase(\"Ǆ Ա Ơ Ǎ Ḁ\")", "String ǆ ա ơ ǎ ḁ" },
    { "UCase(\"ǅ\") & LCase(\"ǅ\")", "String Ǆǆ" },
    { "UCase(\"αβγ ς\")", "String ΑΒΓ Σ" },
    { "LCase(\"ΣΑΣ\")", "String σασ" },
    { "UCase(\"ꭰ\") & LCase(\"Ꭰ\")", "String Ꭰꭰ" },
    { "UCase(\"ÿ\")", "String Ÿ" },
    { "UCase(\"привет, мир\")", "String ПРИВЕТ, МИР" },
    { "LCase(\"ЁЛКА Ґ\")", "String ёлка ґ" },
    // characters beyond the Basic Multilingual Plane, written as surrogate pairs
    { "UCase(\"𐐨𐐩\")", "String 𐐀𐐁" },
    { "LCase(\"𐐀\")", "String 𐐨" },
    { "Len(UCase(\"𐐨\"))", "Long 2" },
    { "AscW(UCase(ChrW(&HD801)))", "Integer -10239" },
    // one character for one: no mapping changes a text's length
    { "UCase(\"straße\")", "String STRAßE" },
    { "LCase(\"ẞ\")", "String ß" },
    { "UCase(\"ﬁ\")", "String ﬁ" },
    { "LCase(\"İ\")", "String i" },
    { "UCase(\"ı\")", "String I" },
    { "UCase(\"123 abc?\")", "String 123 ABC?" },
    { "UCase(True)", "String TRUE" },
    { "LCase(Empty)", "String " },
    // the text compare
    { "StrComp(\"ǆ\", \"Ǆ\", vbTextCompare)", "Integer 0" },
    { "StrComp(\"ǅ\", \"ǆ\", 1)", "Integer 0" },
    { "StrComp(\"ǆ\", \"Ǆ\", vbBinaryCompare)", "Integer 1" },
    { "StrComp(\"ς\", \"Σ\", 1)", "Integer 0" },
    // the long s is no case of s but a form of its own, which the alphabet puts after it
    { "StrComp(\"ſ\", \"S\", 1)", "Integer 1" },
    { "StrComp(\"𐐨\", \"𐐀\", 1)", "Integer 0" },
    { "StrComp(\"ԱԲ\", \"աբգ\", 1)", "Integer -1" },
    { "StrComp(\"ḁ\", \"Ḁ\", 1)", "Integer 0" },
    { "InStr(1, \"ԱԲԳ\", \"բ\", 1)", "Long 2" },
    { "InStr(1, \"ԱԲԳ\", \"բ\", 0)", "Long 0" },
    { "InStr(1, \"x𐐀y\", \"𐐨Y\", 1)", "Long 2" },
    { "InStr(1, \"STRASSE\", \"ß\", 1)", "Long 0" },
    { "InStrRev(\"ḀḁḀ\", \"ḁ\", -1, 1)", "Long 3" },
    { "InStrRev(\"ḀḁḀ\", \"ḁ\", -1, 0)", "Long 2" },
    { "Replace(\"ǅǆǄ\", \"ǆ\", \"x\", 1, -1, 1)", "String xxx" },
    { "Replace(\"ǅǆǄ\", \"ǆ\", \"x\")", "String ǅxǄ" },
    { "UBound(Split(\"aǄbǆc\", \"ǅ\", -1, 1))", "Long 2" },
    { "UBound(Split(\"aǄbǆc\", \"ǅ\"))", "Long 0" },
    { "Join(Filter(Array(\"ԱԲ\", \"x\"), \"բ\", True, 1), \",\")", "String ԱԲ" },
    { "UBound(Filter(Array(\"ԱԲ\", \"x\"), \"բ\"))", "Long -1" },
};

TEST(ExprCaseMapping, AnswerAsTheLanguage)
{
    ExpectOutcomes(caseMappingCases);
}

} // namespace
