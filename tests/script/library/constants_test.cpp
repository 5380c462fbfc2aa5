// The named constants: every one of the language's, each with its value and its subtype, and no
// other.
#include "tests/support/exprcase.h"

#include "script/library/builtins.h"
#include "script/scriptcontrol.h"
#include "texts/textfromvalue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// The constants of the language reference's tables: comparison, colour, date and time, date
// format, message box (buttons, icons, defaults, modality, the later flags and the answers),
// string, tristate and VarType, with vbObjectError; vbDatabaseCompare besides, which the
// language defines although its comparison table leaves it out.
struct ConstantCase {
    const char *name;
    const char *type;
    std::string_view shown; // vbNullChar's text is a NUL character
};

constexpr ConstantCase constantCases[] = {
    // comparison
    { "vbBinaryCompare", "Integer", "0" },
    { "vbTextCompare", "Integer", "1" },
    { "vbDatabaseCompare", "Integer", "2" },
    // colours
    { "vbBlack", "Long", "0" },
    { "vbRed", "Long", "255" },
    { "vbGreen", "Long", "65280" },
    { "vbYellow", "Long", "65535" },
    { "vbBlue", "Long", "16711680" },
    { "vbMagenta", "Long", "16711935" },
    { "vbCyan", "Long", "16776960" },
    { "vbWhite", "Long", "16777215" },
    // date and time
    { "vbSunday", "Integer", "1" },
    { "vbMonday", "Integer", "2" },
    { "vbTuesday", "Integer", "3" },
    { "vbWednesday", "Integer", "4" },
    { "vbThursday", "Integer", "5" },
    { "vbFriday", "Integer", "6" },
    { "vbSaturday", "Integer", "7" },
    { "vbUseSystemDayOfWeek", "Integer", "0" },
    { "vbUseSystem", "Integer", "0" },
    { "vbFirstJan1", "Integer", "1" },
    { "vbFirstFourDays", "Integer", "2" },
    { "vbFirstFullWeek", "Integer", "3" },
    // date format
    { "vbGeneralDate", "Integer", "0" },
    { "vbLongDate", "Integer", "1" },
    { "vbShortDate", "Integer", "2" },
    { "vbLongTime", "Integer", "3" },
    { "vbShortTime", "Integer", "4" },
    // message box: buttons, icons, default button, modality
    { "vbOKOnly", "Integer", "0" },
    { "vbOKCancel", "Integer", "1" },
    { "vbAbortRetryIgnore", "Integer", "2" },
    { "vbYesNoCancel", "Integer", "3" },
    { "vbYesNo", "Integer", "4" },
    { "vbRetryCancel", "Integer", "5" },
    { "vbCritical", "Integer", "16" },
    { "vbQuestion", "Integer", "32" },
    { "vbExclamation", "Integer", "48" },
    { "vbInformation", "Integer", "64" },
    { "vbDefaultButton1", "Integer", "0" },
    { "vbDefaultButton2", "Integer", "256" },
    { "vbDefaultButton3", "Integer", "512" },
    { "vbDefaultButton4", "Integer", "768" },
    { "vbApplicationModal", "Integer", "0" },
    { "vbSystemModal", "Integer", "4096" },
    { "vbMsgBoxHelpButton", "Long", "16384" },
    { "vbMsgBoxSetForeground", "Long", "65536" },
    { "vbMsgBoxRight", "Long", "524288" },
    { "vbMsgBoxRtlReading", "Long", "1048576" },
    // message box: the answers
    { "vbOK", "Integer", "1" },
    { "vbCancel", "Integer", "2" },
    { "vbAbort", "Integer", "3" },
    { "vbRetry", "Integer", "4" },
    { "vbIgnore", "Integer", "5" },
    { "vbYes", "Integer", "6" },
    { "vbNo", "Integer", "7" },
    // strings
    { "vbCr", "String", "\r" },
    { "vbCrLf", "String", "\r\n" },
    { "vbFormFeed", "String", "\f" },
    { "vbLf", "String", "\n" },
    { "vbNewLine", "String", "\r\n" },
    { "vbNullChar", "String", std::string_view("\0", 1) },
    { "vbNullString", "String", "" },
    { "vbTab", "String", "\t" },
    { "vbVerticalTab", "String", "\v" },
    // tristate
    { "vbUseDefault", "Integer", "-2" },
    { "vbTrue", "Integer", "-1" },
    { "vbFalse", "Integer", "0" },
    // VarType
    { "vbEmpty", "Integer", "0" },
    { "vbNull", "Integer", "1" },
    { "vbInteger", "Integer", "2" },
    { "vbLong", "Integer", "3" },
    { "vbSingle", "Integer", "4" },
    { "vbDouble", "Integer", "5" },
    { "vbCurrency", "Integer", "6" },
    { "vbDate", "Integer", "7" },
    { "vbString", "Integer", "8" },
    { "vbObject", "Integer", "9" },
    { "vbError", "Integer", "10" },
    { "vbBoolean", "Integer", "11" },
    { "vbVariant", "Integer", "12" },
    { "vbDataObject", "Integer", "13" },
    { "vbDecimal", "Integer", "14" },
    { "vbByte", "Integer", "17" },
    { "vbArray", "Integer", "8192" },
    // errors
    { "vbObjectError", "Long", "-2147221504" },
};

// What the constants are in use: the language's arithmetic on their subtypes, one character per
// string constant, and names the language lacks being variables never assigned.
constexpr ExprCase constantUseCases[] = {
    { "Len(vbNullChar)", "Long 1" },
    { "AscW(vbNullChar)", "Integer 0" },
    { "AscW(vbVerticalTab) + AscW(vbFormFeed)", "Integer 23" },
    { "vbNewLine = vbCrLf", "Boolean True" },
    { "vbYesNo + vbQuestion + vbDefaultButton2", "Integer 292" },
    { "vbSystemModal * 8", "Long 32768" },
    { "vbArray + vbVariant", "Integer 8204" },
    { "vbArray * 4", "Long 32768" },
    { "vbOKCancel Or vbMsgBoxSetForeground", "Long 65537" },
    { "vbRed + vbGreen + vbBlue = vbWhite", "Boolean True" },
    { "vbObjectError + 1", "Long -2147221503" },
    { "VarType(vbTrue) = vbInteger", "Boolean True" },
    { "VarType(vbWhite) = vbLong", "Boolean True" },
    { "VBOKONLY", "Integer 0" },
    { "vbBack", "Empty " },
    { "vbMaximizedFocus", "Empty " },
    { "vbKeyA", "Empty " },
};

TEST(LibraryConstants, EachHasItsValueAndSubtype)
{
    script::ScriptControl control;
    for (const ConstantCase &c : constantCases) {
        const testsupport::Evaluation r = testsupport::Evaluate(control, c.name);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_EQ(script::TypeName(*r.value), c.type) << c.name;
        EXPECT_EQ(texts::TextFromValue(*r.value, script::Regional {}),
            std::optional<std::string>(c.shown))
            << c.name;
    }
    ExpectOutcomes(constantUseCases);
}

TEST(LibraryConstants, TheTableHoldsExactlyTheLanguagesConstants)
{
    std::set<std::string> expected;
    for (const ConstantCase &c : constantCases) {
        std::string name = c.name;
        std::transform(name.begin(), name.end(), name.begin(),
            [](unsigned char ch) { return char(std::tolower(ch)); });
        expected.insert(name);
    }
    std::set<std::string> actual;
    for (const script::Constant &row : script::Constants())
        actual.insert(std::string(row.name));
    EXPECT_EQ(actual, expected);
}

} // namespace
