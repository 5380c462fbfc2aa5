// Runs the built program with command-line options, as a user would from a terminal.

#include "tests/support/runprogram.h"
#include "texts/buildversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::ProgramRun;

// The program answers in English unless the user's language is Russian.
constexpr const char *English = "-u LANGUAGE LC_ALL=C.UTF-8";

// Without any display: an answer that needs no window must not need a window system either,
// while a program that went on to start would fail to connect and abort.
ProgramRun RunWithoutDisplay(const std::string &arguments, const std::string &language = English)
{
    return testsupport::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY " + language
        + " QT_QPA_PLATFORM=xcb \"" ZAVIREX_PROGRAM "\" " + arguments);
}

ProgramRun RunOffscreen(const std::string &arguments)
{
    return testsupport::runProgram("env " + std::string(English)
        + " QT_QPA_PLATFORM=offscreen \"" ZAVIREX_PROGRAM "\" " + arguments);
}

bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(CommandLine, VersionPrintsTheBuildsVersionAndEnds)
{
    for (const char *option : { "--version", "-v" }) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunWithoutDisplay(option);
        EXPECT_EQ(run.out, "zavirex " ZAVIREX_VERSION_TEXT "\n");
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndEnds)
{
    for (const char *option : { "--help", "-h", "-style fusion --help" }) {
        SCOPED_TRACE(option);
        const ProgramRun run = RunWithoutDisplay(option);
        // Qt names the program as it was called: here by its whole path.
        EXPECT_EQ(run.out.rfind("Usage: " ZAVIREX_PROGRAM " [options]\n", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--help"), std::string::npos);
        EXPECT_NE(run.out.find("--version"), std::string::npos);
        EXPECT_FALSE(Contains(run.out, "--platform")) << run.out;
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// --help-all needs no display either: it lists Qt's own options beside the program's.
TEST(CommandLine, HelpAllListsQtsOptionsAndEnds)
{
    const ProgramRun run = RunWithoutDisplay("--help-all");
    EXPECT_EQ(run.out.rfind("Usage: " ZAVIREX_PROGRAM " [options]\n", 0), 0u) << run.out;
    for (const char *option : { "--help-all", "--version", "--platform <platformName[:options]>",
             "--style <style>", "--stylesheet <stylesheet>", "--reverse" })
        EXPECT_TRUE(Contains(run.out, option)) << option;
    EXPECT_EQ(run.status, 0) << run.err;
}

// Qt's own options are known before QApplication takes them, so they mix with ours, in each of
// the forms Qt reads.
TEST(CommandLine, QtsOwnOptionsStandBesideVersion)
{
    for (const char *options : { "-style fusion --version", "-style=fusion -reverse -v",
             "--platform offscreen -qwindowtitle T --version", "-widgetcount -nograb --version" }) {
        SCOPED_TRACE(options);
        const ProgramRun run = RunWithoutDisplay(options);
        EXPECT_EQ(run.out, "zavirex " ZAVIREX_VERSION_TEXT "\n");
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// Qt's options are words after a single dash; their letters must not be read as -v or -h. Without
// a display the program then tries to start and says that it finds no window system, saying
// nothing on standard output, where a refused command line would name the option.
TEST(CommandLine, QtsOwnOptionsAreNotReadAsOurLetters)
{
    for (const char *options : { "-reverse", "-stylesheet none.qss", "-platformtheme x" }) {
        SCOPED_TRACE(options);
        const ProgramRun run = RunWithoutDisplay(options);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Contains(run.err, "zavirex: cannot open its windows")) << run.err;
    }
}

struct RefusalCase {
    const char *arguments;
    const char *message;
};

class CommandLineRefusals : public ::testing::TestWithParam<RefusalCase> { };

// The whole command line is read before a window system is needed: without a display, a bad one
// ends with its message and 1, whatever else it asks for.
TEST_P(CommandLineRefusals, EndWithTheirMessageWithoutADisplay)
{
    const RefusalCase &c = GetParam();
    const ProgramRun run = RunWithoutDisplay(c.arguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("zavirex: ") + c.message + "\n");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(BadCommandLines, CommandLineRefusals,
    ::testing::Values(RefusalCase { "--bogus", "Unknown option 'bogus'." },
        RefusalCase { "-style", "Missing value after '-style'." },
        RefusalCase { "-style fusion -platform", "Missing value after '-platform'." },
        RefusalCase { "stray", "unexpected argument 'stray'" },
        RefusalCase { "--version=3", "Unexpected value after '--version'." },
        RefusalCase { "-v=3", "Unexpected value after '-v'." },
        RefusalCase { "--help-all --bogus", "Unknown option 'bogus'." },
        RefusalCase { "--bogus --version", "Unknown option 'bogus'." }));

// The windows speak Russian whatever the user's language; the command line answers in the
// user's language, Russian or English.
TEST(CommandLine, AnswersInRussianUnderARussianLocale)
{
    for (const char *language : { "-u LC_ALL LANGUAGE=ru LANG=C", "-u LANGUAGE LC_ALL=ru_RU.UTF-8",
             "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8" }) {
        SCOPED_TRACE(language);
        const ProgramRun help = RunWithoutDisplay("--help", language);
        EXPECT_EQ(help.out.rfind("Использование: " ZAVIREX_PROGRAM " [параметры]\n"
                                 "ЗАВИРЕКС (ZAVIREX): калькулятор, вычислитель формул и мастер "
                                 "построения графиков.\n",
                      0),
            0u)
            << help.out;
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(
            RunWithoutDisplay("--bogus", language).err, "zavirex: Неизвестный параметр «bogus».\n");
        EXPECT_EQ(RunWithoutDisplay("stray", language).err, "zavirex: лишний аргумент «stray»\n");
    }
    for (const char *language : { "-u LANGUAGE LC_ALL=C.UTF-8", "-u LANGUAGE LC_ALL=en_US.UTF-8",
             "LANGUAGE=en LC_ALL=ru_RU.UTF-8" }) {
        SCOPED_TRACE(language);
        EXPECT_EQ(RunWithoutDisplay("--help", language).out.rfind("Usage: ", 0), 0u);
    }
}

// A start that finds no window system says so after Qt's own message and ends with 1, in the
// user's language, instead of aborting.
TEST(CommandLine, AStartWithoutAWindowSystemSaysSoAndEnds)
{
    const std::string english = "zavirex: cannot open its windows: no window system could be "
                                "reached (is DISPLAY or WAYLAND_DISPLAY set, is the name after "
                                "-platform right?)\n";
    const std::string russian = "zavirex: не удаётся открыть окна: оконная система недоступна "
                                "(задана ли переменная DISPLAY или WAYLAND_DISPLAY, верно ли имя "
                                "после -platform?)\n";
    struct Case {
        const char *arguments;
        const char *language;
        const std::string &message;
    };
    const Case cases[] = {
        { "", English, english },
        { "-platform bogus", English, english },
        { "-style fusion", "-u LANGUAGE LC_ALL=ru_RU.UTF-8", russian },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " / " + c.language);
        const ProgramRun run = RunWithoutDisplay(c.arguments, c.language);
        EXPECT_EQ(run.status, 1) << run.err;
        ASSERT_GT(run.err.size(), c.message.size()) << "Qt's message comes first: " << run.err;
        EXPECT_EQ(run.err.substr(run.err.size() - c.message.size()), c.message) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(CommandLine, AnUnknownOptionIsRefused)
{
    const ProgramRun run = RunOffscreen("--frobnicate");
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Unknown option 'frobnicate'"), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 1);
}

TEST(CommandLine, AnArgumentIsRefused)
{
    const ProgramRun run = RunOffscreen("expression.txt");
    EXPECT_NE(run.err.find("zavirex: unexpected argument 'expression.txt'\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.status, 1);
}

} // namespace
