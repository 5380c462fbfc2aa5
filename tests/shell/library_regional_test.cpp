#include "tests/support/exprcase.h"

#include "shell/localeregional.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// The library under the settings the windows read from the user's locale.
constexpr ExprCase russianLocaleCases[] = {
    { "FormatDateTime(#1/15/2000#, vbLongDate)", "String суббота, 15 января 2000 г." },
    { "FormatDateTime(#1/15/2000 3:04:05 PM#)", "String 15.01.2000 15:04:05" },
    { "FormatCurrency(-1234.5)", "String -1\u00A0234,50\u00A0₽" },
    { "FormatNumber(1234.5)", "String 1\u00A0234,50" },
    { "MonthName(1)", "String январь" },
    { "WeekdayName(1, False, vbUseSystemDayOfWeek)", "String понедельник" },
    { "DateValue(\"15 января 2000\")", "Date 15.01.2000" },
    { "GetLocale()", "Long 1049" },
    { "StrComp(\"ёж\", \"жук\", 1)", "Integer -1" },
    { "StrComp(\"я\", \"Ё\", 1)", "Integer 1" },
    { "InStr(1, \"ель и ЁЛКА\", \"ёлка\", 1)", "Long 7" },
};

constexpr ExprCase englishLocaleCases[] = {
    { "FormatDateTime(#1/15/2000#, vbLongDate)", "String Saturday, January 15, 2000" },
    { "FormatCurrency(-1234.5)", "String ($1,234.50)" },
    { "FormatCurrency(1234.5)", "String $1,234.50" },
    { "MonthName(1)", "String January" },
    { "GetLocale()", "Long 1033" },
    { "StrComp(\"a\", \"B\", 1)", "Integer -1" },
    { "StrComp(\"ёж\", \"жук\", 1)", "Integer -1" },
    { "StrComp(\"ö\", \"z\", 1)", "Integer -1" },
};

// The text compare follows the alphabet of the locale: Swedish puts «ö» after «z».
constexpr ExprCase swedishLocaleCases[] = {
    { "StrComp(\"ö\", \"z\", 1)", "Integer 1" },
    { "StrComp(\"Ö\", \"ö\", 1)", "Integer 0" },
};

// A month is read by its regional names too, in any case and without a short name's dot: the
// Dutch «mrt.» and the German «Mai» are neither an English name nor the start of one.
constexpr ExprCase dutchLocaleCases[] = {
    { "DateValue(\"15 mrt. 2000\")", "Date 15-03-2000" },
    { "DateValue(\"15 MRT 2000\")", "Date 15-03-2000" },
};

constexpr ExprCase germanLocaleCases[] = {
    { "DateValue(\"15 Mai 2000\")", "Date 15.05.2000" },
};

// A date pattern may name the month and the weekday in short or in full.
constexpr ExprCase namedPatternCases[] = {
    { "FormatDateTime(#1/15/2000#, vbShortDate)", "String Sat 15 Jan 00" },
    { "FormatDateTime(#12/31/2029#, vbShortDate)", "String Mon 31 Dec 29" },
    { "FormatDateTime(#11/5/2000#, vbLongDate)", "String Sunday, 05 November 2000" },
};

TEST(LibraryRegional, PatternsThatNameTheMonthAndTheDay)
{
    script::Regional regional;
    regional.shortDatePattern = "ddd d MMM yy";
    regional.longDatePattern = "dddd, dd MMMM yyyy";
    ExpectOutcomes(namedPatternCases, { regional });
}

// The Russian settings the tests share are those the windows read from a Russian system.
TEST(LibraryRegional, TheSharedRussianSettingsAreTheLocales)
{
    const script::Regional fixture = RussianRegional();
    const script::Regional locale
        = shell::RegionalFromLocale(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(fixture.decimalSeparator, locale.decimalSeparator);
    EXPECT_EQ(fixture.groupSeparator, locale.groupSeparator);
    EXPECT_EQ(fixture.dateOrder, locale.dateOrder);
    EXPECT_EQ(fixture.dateSeparator, locale.dateSeparator);
    EXPECT_EQ(fixture.timeSeparator, locale.timeSeparator);
    EXPECT_EQ(fixture.shortDatePattern, locale.shortDatePattern);
    EXPECT_EQ(fixture.longDatePattern, locale.longDatePattern);
    EXPECT_EQ(fixture.longTimePattern, locale.longTimePattern);
    EXPECT_EQ(fixture.shortTimePattern, locale.shortTimePattern);
    EXPECT_EQ(fixture.amDesignator, locale.amDesignator);
    EXPECT_EQ(fixture.pmDesignator, locale.pmDesignator);
    EXPECT_EQ(fixture.monthNames, locale.monthNames);
    EXPECT_EQ(fixture.genitiveMonthNames, locale.genitiveMonthNames);
    EXPECT_EQ(fixture.abbreviatedMonthNames, locale.abbreviatedMonthNames);
    EXPECT_EQ(fixture.dayNames, locale.dayNames);
    EXPECT_EQ(fixture.abbreviatedDayNames, locale.abbreviatedDayNames);
    EXPECT_EQ(fixture.firstDayOfWeek, locale.firstDayOfWeek);
    EXPECT_EQ(fixture.currencySymbol, locale.currencySymbol);
    EXPECT_EQ(fixture.currencyPattern, locale.currencyPattern);
    EXPECT_EQ(fixture.negativeCurrencyPattern, locale.negativeCurrencyPattern);
    EXPECT_EQ(fixture.localeId, locale.localeId);
    EXPECT_EQ(fixture.localeName, locale.localeName);
}

TEST(LibraryRegional, RussianLocale)
{
    ExpectOutcomes(russianLocaleCases,
        { shell::RegionalFromLocale(QLocale(QLocale::Russian, QLocale::Russia)) });
}

TEST(LibraryRegional, MonthsByTheirRegionalNames)
{
    ExpectOutcomes(dutchLocaleCases,
        { shell::RegionalFromLocale(QLocale(QLocale::Dutch, QLocale::Netherlands)) });
    ExpectOutcomes(germanLocaleCases,
        { shell::RegionalFromLocale(QLocale(QLocale::German, QLocale::Germany)) });
}

TEST(LibraryRegional, SwedishAlphabet)
{
    ExpectOutcomes(swedishLocaleCases,
        { shell::RegionalFromLocale(QLocale(QLocale::Swedish, QLocale::Sweden)) });
}

TEST(LibraryRegional, EnglishLocale)
{
    ExpectOutcomes(englishLocaleCases,
        { shell::RegionalFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)) });
}

} // namespace
