// What the date functions read: texts of dates, texts of numbers (a date serial, as the number
// itself), and two-digit years in the window 0–29 → 2000s, 30–99 → 1900s, wherever they are read
// or built.
#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

constexpr ExprCase dateReadingCases[] = {
    // two-digit years, built
    { "DateSerial(0, 1, 1)", "Date 1/1/2000" },
    { "DateSerial(29, 12, 31)", "Date 12/31/2029" },
    { "DateSerial(30, 1, 1)", "Date 1/1/1930" },
    { "DateSerial(50, 2, 1)", "Date 2/1/1950" },
    { "DateSerial(99, 12, 31)", "Date 12/31/1999" },
    { "Year(DateSerial(100, 2, 1))", "Integer 100" },
    { "DateSerial(2000, 14, 2)", "Date 2/2/2001" },
    { "DateSerial(29.6, 1, 1)", "Date 1/1/1930" },
    { "DateSerial(-1, 1, 1)", "Error 5" },
    { "DateSerial(-10000, 1, 1)", "Error 5" },
    // two-digit years, read from texts and literals
    { "CDate(\"1/1/29\")", "Date 1/1/2029" },
    { "CDate(\"1/1/30\")", "Date 1/1/1930" },
    { "CDate(\"12/31/00\")", "Date 12/31/2000" },
    { "DateValue(\"Jan 5, 99\")", "Date 1/5/1999" },
    { "DateValue(\"5-Jan-29\")", "Date 1/5/2029" },
    { "CDate(\"15 Jan. 2000\")", "Date 1/15/2000" },
    { "#1/1/29#", "Date 1/1/2029" },
    { "#1/1/30#", "Date 1/1/1930" },
    { "Year(\"2/3/45\")", "Integer 1945" },
    { "IsDate(\"2/30/00\")", "Boolean False" },
    { "IsDate(\"2/29/00\")", "Boolean True" },
    // a text of a number is the date of that number
    { "CDate(\"36526\")", "Date 1/1/2000" },
    { "CDate(\" 36526.5 \")", "Date 1/1/2000 12:00:00 PM" },
    { "CDate(\"1\")", "Date 12/31/1899" },
    { "CDate(\"0\")", "Date 12:00:00 AM" },
    { "CDate(\"0.25\")", "Date 6:00:00 AM" },
    { "CDate(\"-1\")", "Date 12/29/1899" },
    { "CDate(\"1e3\")", "Date 9/26/1902" },
    { "CDate(\"&H10\")", "Date 1/15/1900" },
    { "CDate(\"2958465\")", "Date 12/31/9999" },
    { "CDate(\"2958466\")", "Error 6" },
    { "CDate(\"-657435\")", "Error 6" },
    { "DateValue(\"36526.75\")", "Date 1/1/2000" },
    { "TimeValue(\"0.75\")", "Date 6:00:00 PM" },
    { "Year(\"36526\")", "Integer 2000" },
    { "DateAdd(\"d\", 1, \"36526\")", "Date 1/2/2000" },
    { "FormatDateTime(\"36526\", vbLongDate)", "String Saturday, January 1, 2000" },
    // a text that reads as a date is read as one, even when it is also a number
    { "CDate(\"1.5\")", "Date 1/5/2026" },
    { "CDate(\"2000\")", "Date 6/22/1905" },
    // numbers, dates and what is neither
    { "CDate(36526)", "Date 1/1/2000" },
    { "CDate(True)", "Date 12/29/1899" },
    { "CDate(Empty)", "Date 12:00:00 AM" },
    { "CDate(\"\")", "Error 13" },
    { "CDate(\"12 apples\")", "Error 13" },
    { "CDate(Array())", "Error 13" },
    { "CDate(Nothing)", "Error 13" },
    // IsDate says whether the argument is a date or a text written as one: a number, or a text
    // of one, is neither
    { "IsDate(\"36526\")", "Boolean False" },
    { "IsDate(\"4\")", "Boolean False" },
    { "IsDate(4)", "Boolean False" },
    { "IsDate(36526.5)", "Boolean False" },
    { "IsDate(True)", "Boolean False" },
    { "IsDate(Empty)", "Boolean False" },
    { "IsDate(Nothing)", "Boolean False" },
    { "IsDate(CDate(1))", "Boolean True" },
    { "IsDate(\"1/15/2000\")", "Boolean True" },
    { "IsDate(\"15:04\")", "Boolean True" },
};

// Under Russian settings the regional decimal comma makes a number, the point a date.
constexpr ExprCase russianDateReadingCases[] = {
    { "CDate(\"36526,5\")", "Date 01.01.2000 12:00:00" },
    { "CDate(\"1.5\")", "Date 01.05.2026" },
    { "CDate(\"1.1.29\")", "Date 01.01.2029" },
    { "DateSerial(5, 1, 1)", "Date 01.01.2005" },
    { "IsDate(\"36526,5\")", "Boolean False" },
};

TEST(LibraryDateReading, EnglishSettings)
{
    ExpectOutcomes(dateReadingCases);
}

TEST(LibraryDateReading, RussianSettings)
{
    ExpectOutcomes(russianDateReadingCases, { RussianRegional() });
}

} // namespace
