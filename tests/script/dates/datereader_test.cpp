#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// A date-like text t and what the language gives for the literal «#t#», for CDate("t") and for
// IsDate("t"): "Date …" as the value shows under English settings, or the error ("Error 1002"
// for a literal that is no date, "Error 13" for a text that is none).
struct ReadingCase {
    const char *text;
    const char *literal;
    const char *converted;
    bool isDate;
};

// The outcome of a text as its value shows under English settings.
std::string outcome(script::ScriptControl &control, const std::string &text)
{
    return testsupport::Outcome(testsupport::Evaluate(control, text), script::Regional());
}

void expectReadings(std::span<const ReadingCase> cases, const script::Regional &regional)
{
    script::ScriptControl control;
    control.setRegional(regional);
    control.setClock([] { return testsupport::TableClock; });
    for (const ReadingCase &c : cases) {
        const std::string literal = std::string("#") + c.text + "#";
        const std::string quoted = std::string("\"") + c.text + "\"";
        const testsupport::Evaluation read = testsupport::Evaluate(control, literal);
        EXPECT_EQ(testsupport::Outcome(read, script::Regional()), c.literal) << literal;
        // A literal that is no date is a syntax error at its opening "#".
        if (!read.ok()) {
            EXPECT_EQ(read.error.position, 1) << literal;
        }
        EXPECT_EQ(outcome(control, "CDate(" + quoted + ")"), c.converted) << c.text;
        EXPECT_EQ(
            outcome(control, "IsDate(" + quoted + ")"), c.isDate ? "Boolean True" : "Boolean False")
            << c.text;
    }
}

// One text for each way in which literals and date texts were once read differently.
TEST(DateReader, LiteralsAndTextsFollowOneRule)
{
    static constexpr ReadingCase cases[] = {
        // a lone "a" or "p" is no AM/PM designator
        { "05,a", "Error 1002", "Error 13", false },
        { "2:24PM", "Date 2:24:00 PM", "Date 2:24:00 PM", true },
        // beside a month name, a number that is no day of it is the year
        { "0Jan29", "Date 1/29/2000", "Date 1/29/2000", true },
        { "Feb 30", "Date 2/1/1930", "Date 2/1/1930", true },
        // a month and a two-digit year
        { "3/86", "Date 3/1/1986", "Date 3/1/1986", true },
        // no long date that names the day of the week
        { "Saturday, January 15, 2000", "Error 1002", "Error 13", false },
        { "Mon 3 PM", "Error 1002", "Error 13", false },
        // blanks and separators may stand beside the colons of a time
        { "7: 07", "Date 7:07:00 AM", "Date 7:07:00 AM", true },
        // no number of a date has five digits
        { "1/15/02000", "Error 1002", "Error 13", false },
        // a number of three digits is a year, and a year is not followed by a day and a month
        { "001/2", "Error 1002", "Error 13", false },
        // a three-digit year is no two-digit year
        { "014 Sep 15", "Error 1002", "Error 13", false },
        // the day beside a month name has one or two digits
        { "1993 Sep 019", "Error 1002", "Error 13", false },
        // "г." after a Russian year
        { "15 Jan 2000 г.", "Date 1/15/2000", "Date 1/15/2000", true },
    };
    expectReadings(cases, script::Regional());
}

// Two-digit years, month names and AM/PM, which both forms read alike.
TEST(DateReader, YearsMonthNamesAndHalvesOfTheDay)
{
    static constexpr ReadingCase cases[] = {
        { "1/1/29", "Date 1/1/2029", "Date 1/1/2029", true },
        { "1/1/30", "Date 1/1/1930", "Date 1/1/1930", true },
        { "Jan 1 29", "Date 1/1/2029", "Date 1/1/2029", true },
        { "15-Jan-10", "Date 1/15/2010", "Date 1/15/2010", true },
        { "September 11, 1963", "Date 9/11/1963", "Date 9/11/1963", true },
        { "sept 11 1963", "Date 9/11/1963", "Date 9/11/1963", true },
        { "Dec 30", "Date 12/30/2026", "Date 12/30/2026", true },
        { "12 AM", "Date 12:00:00 AM", "Date 12:00:00 AM", true },
        { "12 PM", "Date 12:00:00 PM", "Date 12:00:00 PM", true },
        { "10:30 pm", "Date 10:30:00 PM", "Date 10:30:00 PM", true },
        { "13 PM", "Error 1002", "Error 13", false },
        { "1/15/2000 89:98", "Error 1002", "Error 13", false },
    };
    expectReadings(cases, script::Regional());
}

// The one difference: a literal puts the month first whatever the regional order.
TEST(DateReader, LiteralsPutTheMonthFirstUnderEverySetting)
{
    static constexpr ReadingCase cases[] = {
        { "1/2/2000", "Date 1/2/2000", "Date 2/1/2000", true },
        { "1/2", "Date 1/2/2026", "Date 2/1/2026", true },
        { "13/1/2000", "Date 1/13/2000", "Date 1/13/2000", true },
        { "2000-01-02", "Date 1/2/2000", "Date 1/2/2000", true },
        { "1/2/30 3 PM", "Date 1/2/1930 3:00:00 PM", "Date 2/1/1930 3:00:00 PM", true },
    };
    expectReadings(cases, RussianRegional());
}

} // namespace
