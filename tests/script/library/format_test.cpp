#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// English (United States) settings.
constexpr ExprCase englishCases[] = {
    { "FormatNumber(1234.567)", "String 1,234.57" },
    { "FormatNumber(1234.567, 1)", "String 1,234.6" },
    { "FormatNumber(1234567, 0)", "String 1,234,567" },
    // rounding carries through a run of nines into a new digit
    { "FormatNumber(9.996, 2)", "String 10.00" },
    { "FormatNumber(0.5, 2, 0)", "String .50" },
    { "FormatNumber(0.5, 2, -1)", "String 0.50" },
    { "FormatNumber(-1234.5, 2, -1, -1)", "String (1,234.50)" },
    { "FormatNumber(-1234.5, 2)", "String -1,234.50" },
    { "FormatNumber(1234.5, 2, -1, 0, 0)", "String 1234.50" },
    { "FormatNumber(2.5, 0)", "String 3" },
    { "FormatNumber(20000)", "String 20,000.00" },
    { "FormatNumber(20000, 2, , , 0)", "String 20000.00" },
    { "FormatNumber(20000, , , , -1)", "String 20,000.00" },
    { "FormatPercent(6 / 345)", "String 1.74%" },
    { "FormatPercent(6 / 345, 1)", "String 1.7%" },
    { "FormatCurrency(20000)", "String $20,000.00" },
    { "FormatNumber(1.005, 2)", "String 1.01" },
    { "FormatNumber(\"12.5\")", "String 12.50" },
    { "FormatNumber(True)", "String -1.00" },
    { "FormatNumber(\"abc\")", "Error 13" },
    { "FormatNumber(1, -2)", "Error 5" },
    { "FormatCurrency(1234.5)", "String $1,234.50" },
    { "FormatCurrency(-1234.5)", "String ($1,234.50)" },
    { "FormatCurrency(-1234.5, 0, -1, 0)", "String -$1,235" },
    { "FormatPercent(0.256)", "String 25.60%" },
    { "FormatPercent(0.256, 0)", "String 26%" },
    { "FormatPercent(-0.5, 1, -1, -1)", "String (50.0%)" },
    // a percentage beyond the double range overflows; one just within it prints all its digits
    { "FormatPercent(1E307)", "Error 6" },
    { "FormatPercent(-1E307)", "Error 6" },
    { "FormatPercent(1.8E306)", "Error 6" },
    { "Len(FormatPercent(1.7E306, 0, , , 0))", "Long 310" },
    // a Currency keeps every one of its digits, and rounds half away from zero as Doubles do
    { "FormatNumber(CCur(\"12345678901234.5678\"), 4)", "String 12,345,678,901,234.5678" },
    { "FormatCurrency(CCur(\"922337203685477.5807\"))", "String $922,337,203,685,477.58" },
    { "FormatCurrency(CCur(\"-922337203685477.5808\"))", "String ($922,337,203,685,477.58)" },
    { "FormatPercent(CCur(\"922337203685477.5807\"))", "String 92,233,720,368,547,758.07%" },
    { "FormatNumber(CCur(\"0.125\"), 2)", "String 0.13" },
    { "FormatNumber(CCur(\"-0.0005\"), 3)", "String -0.001" },
    { "FormatNumber(CCur(\"-0.0004\"), 3)", "String 0.000" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#)", "String 1/15/2000 3:04:05 PM" },
    { "FormatDateTime(#1/15/2000#)", "String 1/15/2000" },
    { "FormatDateTime(#3:04:05 PM#)", "String 3:04:05 PM" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#, vbLongDate)", "String Saturday, January 15, 2000" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#, vbShortDate)", "String 1/15/2000" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#, vbLongTime)", "String 3:04:05 PM" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#, vbShortTime)", "String 15:04" },
    { "FormatDateTime(Null)", "Error 13" },
    { "FormatNumber(Null)", "Error 13" },
    { "FormatDateTime(\"abc\")", "Error 13" },
    { "FormatDateTime(#1/15/2000#, 5)", "Error 5" },
};

// Russian settings: separators, names, the ANSI code page 1251, the locale.
constexpr ExprCase russianCases[] = {
    // A Double's own text takes the regional decimal separator, as the formula window shows it.
    { "7/2", "Double 3,5" },
    { "FormatNumber(1234.567)", "String 1\u00A0234,57" },
    { "FormatCurrency(1234.5)", "String 1\u00A0234,50\u00A0₽" },
    { "FormatCurrency(-1234.5)", "String -1\u00A0234,50\u00A0₽" },
    { "FormatPercent(0.256)", "String 25,60%" },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#)", "String 15.01.2000 15:04:05" },
    { "FormatDateTime(#1/15/2000#, vbLongDate)", "String суббота, 15 января 2000 г." },
    { "MonthName(1)", "String январь" },
    { "MonthName(5, True)", "String май" },
    { "WeekdayName(1)", "String воскресенье" },
    { "WeekdayName(2, True)", "String пн" },
    { "DateValue(\"15.01.2000\")", "Date 15.01.2000" },
    { "DateValue(\"15 января 2000\")", "Date 15.01.2000" },
    { "DateValue(\"1.2.2000\")", "Date 01.02.2000" },
    { "IsDate(\"31.12.2000\")", "Boolean True" },
    { "Weekday(#1/15/2000#, vbUseSystemDayOfWeek)", "Integer 6" },
    { "WeekdayName(1, False, 0)", "String понедельник" },
    { "FormatNumber(\"1234,5\", 1)", "String 1\u00A0234,5" },
    { "GetLocale()", "Long 1049" },
    { "Chr(192)", "String А" },
    { "Asc(\"я\")", "Integer 255" },
};

TEST(LibraryFormat, EnglishSettings)
{
    ExpectOutcomes(englishCases);
}

TEST(LibraryFormat, RussianSettings)
{
    ExpectOutcomes(russianCases, { RussianRegional() });
}

} // namespace
