// The text compare (compare 1) of StrComp, InStr, InStrRev, Replace, Split and Filter follows the
// alphabetical order of the regional settings' locale without regard to case; the binary compare
// (compare 0) goes by code unit.
#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

constexpr ExprCase russianCases[] = {
    // «ё» sorts with «е», before «ж»; case does not count
    { "StrComp(\"ёж\", \"жук\", 1)", "Integer -1" },
    { "StrComp(\"я\", \"Ё\", 1)", "Integer 1" },
    { "StrComp(\"ёлка\", \"ель\", 1)", "Integer -1" },
    { "StrComp(\"ёж\", \"еж\", 1)", "Integer 1" },
    { "StrComp(\"Ёж\", \"ёЖ\", 1)", "Integer 0" },
    { "StrComp(\"ЖУК\", \"жук\", vbTextCompare)", "Integer 0" },
    { "StrComp(\"Я\", \"а\", 1)", "Integer 1" },
    { "StrComp(\"я\", \"Я\", 1)", "Integer 0" },
    // the binary compare by code unit: «ё» (U+0451) after «ж» (U+0436), capitals first
    { "StrComp(\"ёж\", \"жук\", 0)", "Integer 1" },
    { "StrComp(\"ёлка\", \"ель\")", "Integer 1" },
    { "StrComp(\"Я\", \"а\", vbBinaryCompare)", "Integer -1" },
    // searching finds what the alphabet holds equal, in UTF-16 positions
    { "InStr(1, \"ель и ЁЛКА\", \"ёлка\", 1)", "Long 7" },
    { "InStr(1, \"ель и ЁЛКА\", \"ёлка\", 0)", "Long 0" },
    { "InStr(1, \"ёлка\", \"елка\", 1)", "Long 0" },
    { "InStr(2, \"ёж Ёж\", \"ЁЖ\", 1)", "Long 4" },
    { "InStrRev(\"ёж, Ёж, ЁЖ\", \"ёж\", -1, 1)", "Long 9" },
    { "InStrRev(\"ёж, Ёж, ЁЖ\", \"ёж\", 8, 1)", "Long 5" },
    { "Replace(\"Ёж и ЁЖИК\", \"ёж\", \"X\", 1, -1, 1)", "String X и XИК" },
    { "Replace(\"Ёж и ЁЖИК\", \"ёж\", \"X\", 1, 1, 1)", "String X и ЁЖИК" },
    { "Replace(\"Ёж и ЁЖИК\", \"ёж\", \"X\")", "String Ёж и ЁЖИК" },
    { "Join(Split(\"аЁбёв\", \"ё\", -1, 1), \",\")", "String а,б,в" },
    { "Join(Split(\"аЁбёв\", \"ё\", 2, 1), \",\")", "String а,бёв" },
    { "Join(Split(\"аЁбёв\", \"е\", -1, 1), \",\")", "String аЁбёв" },
    { "Join(Filter(Array(\"Ёлка\", \"ель\", \"ЁЖ\"), \"ё\", True, 1), \",\")", "String Ёлка,ЁЖ" },
    { "Join(Filter(Array(\"Ёлка\", \"ель\", \"ЁЖ\"), \"ё\", False, 1), \",\")", "String ель" },
};

constexpr ExprCase englishCases[] = {
    { "StrComp(\"a\", \"B\", 1)", "Integer -1" },
    { "StrComp(\"B\", \"a\", 1)", "Integer 1" },
    { "StrComp(\"B\", \"a\", 0)", "Integer -1" },
    { "StrComp(\"ёж\", \"жук\", 1)", "Integer -1" },
    // an accent counts, after the letters: «resume» before «résumé» before «resumes»
    { "StrComp(\"resume\", \"RÉSUMÉ\", 1)", "Integer -1" },
    { "StrComp(\"résumé\", \"resumes\", 1)", "Integer -1" },
    { "StrComp(\"Résumé\", \"rÉsumÉ\", 1)", "Integer 0" },
    // a letter with its accent as one character or as two is the same letter
    { "StrComp(\"café\", \"cafe\" & ChrW(769), 1)", "Integer 0" },
    { "InStr(1, \"CAFÉ\", \"é\", 1)", "Long 4" },
    { "InStr(1, \"a café\", \"cafe\" & ChrW(769), 1)", "Long 3" },
    { "Replace(\"café!\", \"cafe\" & ChrW(769), \"x\", 1, -1, 1)", "String x!" },
    { "Replace(\"cafe\" & ChrW(769) & \"!\", \"CAFÉ\", \"x\", 1, -1, 1)", "String x!" },
    { "Join(Split(\"aéb\", \"e\" & ChrW(769), -1, 1), \",\")", "String a,b" },
    // a combining accent after a match changes its last letter: no match
    { "InStr(1, \"cafe\" & ChrW(769), \"cafe\", 1)", "Long 0" },
    { "InStr(1, \"cafe\" & ChrW(769) & \" cafe\", \"cafe\", 1)", "Long 7" },
    { "InStrRev(\"cafe cafe\" & ChrW(769), \"CAFE\", -1, 1)", "Long 1" },
    // characters beyond the Basic Multilingual Plane count two units
    { "InStr(1, \"x𐐀yÉ\", \"é\", 1)", "Long 5" },
    { "InStrRev(\"ÉeÉ\", \"é\", -1, 1)", "Long 3" },
    // a character the alphabet ignores is passed over
    { "InStr(1, \"a\" & ChrW(173) & \"b\", \"AB\", 1)", "Long 1" },
    { "Replace(\"a\" & ChrW(173) & \"b!\", \"ab\", \"X\", 1, -1, 1)", "String X!" },
    // a needle the alphabet ignores entirely is looked for by code unit
    { "InStr(1, \"ab\", ChrW(173), 1)", "Long 0" },
    { "Replace(\"ab\", ChrW(173), \"X\", 1, -1, 1)", "String ab" },
    { "InStr(1, \"a\" & Chr(1) & \"b\", Chr(1), 1)", "Long 2" },
    { "InStrRev(vbNullChar & \"a\" & vbNullChar, vbNullChar, -1, 1)", "Long 3" },
    { "UBound(Split(\"a\" & vbNullChar & \"b\", vbNullChar, -1, 1))", "Long 1" },
    { "Len(Replace(\"a\" & vbNullChar & \"b\", vbNullChar, \"\", 1, -1, 1))", "Long 2" },
    { "UBound(Filter(Array(\"a\" & vbNullChar, \"b\"), vbNullChar, True, 1))", "Long 0" },
    // the empty needle and the bounds as before
    { "InStr(2, \"abc\", \"\", 1)", "Long 2" },
    { "InStr(4, \"abc\", \"C\", 1)", "Long 0" },
    { "InStrRev(\"abc\", \"\", 2, 1)", "Long 2" },
    { "StrComp(\"a\", \"b\", 2)", "Error 5" },
    // long repetitive texts are searched in linear time under the text compare too
    { "InStr(1, Space(4000000) & \"A\", Space(1000000) & \"a\", 1)", "Long 3000001" },
    { "InStrRev(\"A\" & Space(4000000), \"a\" & Space(1000000), -1, 1)", "Long 1" },
    { "Len(Replace(Space(3000000) & \"A\", Space(1000000) & \"a\", \"b\", 1, -1, 1))",
        "Long 2000001" },
    { "UBound(Split(Space(3000000) & \"A\", Space(1000000) & \"a\", -1, 1))", "Long 1" },
};

TEST(LibraryAlphabetOrder, RussianSettings)
{
    ExpectOutcomes(russianCases, { RussianRegional() });
}

TEST(LibraryAlphabetOrder, EnglishSettings)
{
    ExpectOutcomes(englishCases);
}

// The order is that of the settings the engine has now: a change of locale changes it.
TEST(LibraryAlphabetOrder, FollowsTheLocaleOfTheSettings)
{
    script::ScriptControl control;
    script::Regional swedish;
    swedish.localeName = "sv_SE";
    const char *text = "StrComp(\"ö\", \"z\", 1)";
    EXPECT_EQ(testsupport::Outcome(control, text), "Integer -1");
    control.setRegional(swedish);
    EXPECT_EQ(testsupport::Outcome(control, text), "Integer 1");
    control.setRegional(script::Regional {});
    EXPECT_EQ(testsupport::Outcome(control, text), "Integer -1");
}

} // namespace
