// zavirex-eval under --locale answers every expression as the formula calculator does under that
// locale: the tool and the window's evaluation are run over the same texts and compared.

#include "formula/evaluation.h"
#include "script/regional.h"
#include "script/scriptcontrol.h"
#include "shell/localeregional.h"
#include "tests/support/runprogram.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A failure on either side: the window words it in a message, the tool as "Error N".
const std::string Failure = "(failure)";

// Each reads or writes a regional form: numbers, dates, names, currency, the alphabet's order.
const std::vector<std::string> RegionalTexts = {
    "CDbl(\"2,5\")",
    "CDbl(\"1.234,5\")",
    "IsNumeric(\"2,5\")",
    "Month(CDate(\"01.02.2026\"))",
    "CDate(\"15.01.2000\")",
    "DateValue(\"15 января 2000\")",
    "MonthName(2)",
    "MonthName(2, True)",
    "WeekdayName(1)",
    "FormatNumber(1234.5)",
    "FormatCurrency(-1234.5)",
    "FormatPercent(0.25)",
    "FormatDateTime(#1/15/2000 3:04:05 PM#)",
    "FormatDateTime(#1/15/2000#, vbLongDate)",
    "CStr(2.5)",
    "2.5 & \"\"",
    "7/2",
    "#2/1/2026#",
    "GetLocale()",
    "StrComp(\"ёж\", \"жук\", 1)",
    "StrComp(\"ö\", \"z\", 1)",
    "InStr(1, \"ель и ЁЛКА\", \"ёлка\", 1)",
};

// What the formula calculator's display shows for each text under the settings it builds for the
// locale.
std::vector<std::string> WindowAnswers(const QLocale &locale)
{
    script::ScriptControl engine;
    engine.setRegional(shell::RegionalFromLocale(locale));
    std::vector<std::string> answers;
    for (const std::string &text : RegionalTexts) {
        const script::Result<std::string> answer = formula::EvaluateDisplay(text, "", "", engine);
        answers.push_back(answer.ok() ? answer.value() : Failure);
    }
    return answers;
}

// The texts of the tool's answers, without their type names, in the environment given.
std::vector<std::string> ToolAnswers(
    const std::string &arguments, const std::string &environment = "LC_ALL=C.UTF-8")
{
    std::string input;
    for (const std::string &text : RegionalTexts)
        input += text + "\n";
    const testsupport::ProgramRun run = testsupport::runProgram(
        "env " + environment + " \"" ZAVIREX_EVAL "\" " + arguments, input);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> answers;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(line.starts_with("Error ") ? Failure : line.substr(line.find('\t') + 1));
    return answers;
}

TEST(ZavirexEvalLocale, AnswersAsTheFormulaWindowUnderTheLocale)
{
    for (const char *name : { "ru_RU", "en_US", "de_DE", "en_GB", "fr_FR", "sv_SE" }) {
        SCOPED_TRACE(name);
        const std::vector<std::string> window = WindowAnswers(QLocale(QString::fromLatin1(name)));
        const std::vector<std::string> tool = ToolAnswers(std::string("--locale ") + name);
        ASSERT_EQ(tool.size(), window.size());
        for (std::size_t i = 0; i < window.size(); ++i)
            EXPECT_EQ(tool[i], window[i]) << RegionalTexts[i];
    }
}

// What a Russian user sees in the window, and now from the command line.
TEST(ZavirexEvalLocale, RussianAnswers)
{
    const std::vector<std::string> tool = ToolAnswers("--locale ru_RU");
    ASSERT_EQ(tool.size(), RegionalTexts.size());
    EXPECT_EQ(tool[0], "2.5");
    EXPECT_EQ(tool[3], "2");
    EXPECT_EQ(tool[6], "февраль");
    EXPECT_EQ(tool[9], "1\u00A0234,50");
    EXPECT_EQ(tool[18], "1049");
    EXPECT_EQ(tool[19], "-1");
}

// Without --locale the tool answers under English (United States) settings, the same the window
// builds for that locale, whatever the user's own locale.
TEST(ZavirexEvalLocale, EnglishUnitedStatesWithout)
{
    EXPECT_TRUE(script::Regional {}
        == shell::RegionalFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    const std::vector<std::string> english
        = WindowAnswers(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ToolAnswers("--locale=en_US"), english);
    for (const char *environment : { "LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8", "LC_ALL=C.UTF-8" })
        EXPECT_EQ(ToolAnswers("", environment), english) << environment;
}

} // namespace
