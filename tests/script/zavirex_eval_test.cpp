// Runs the built zavirex-eval and checks the form of its answers and its command line.

#include "shell/buildversion.h"
#include "tests/support/runprogram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using testsupport::ProgramRun;

ProgramRun RunTool(const std::string &arguments, const std::string &input = {})
{
    return testsupport::runProgram("\"" ZAVIREX_EVAL "\" " + arguments, input);
}

// A file of expressions in the test's temporary folder; returns its path.
std::string WriteFile(const std::string &name, const std::string &text)
{
    const std::string path = ::testing::TempDir() + "/zavirex_eval_" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ZavirexEval, OneAnswerLinePerExpression)
{
    const std::string input = "2+3*4\n"
                              "7/2\n"
                              "-2^2\n"
                              "\"a\\b\"\n"
                              "\"tab\there\"\n"
                              "1/0\n"
                              "2+\n"
                              "\n"
                              "True\n"
                              "Nothing\n"
                              "1E400\r\n"
                              "\"Кириллица\"\n";
    const std::string expected = "Integer\t14\n"
                                 "Double\t3.5\n"
                                 "Double\t-4\n"
                                 "String\ta\\\\b\n"
                                 "String\ttab\\u0009here\n"
                                 "Error 11\tДеление на ноль\n"
                                 "Error 1023\tОжидается выражение\n"
                                 "Empty\t\n"
                                 "Boolean\tTrue\n"
                                 "Error 13\tНесоответствие типа\n"
                                 "Error 1031\tНедопустимое число\n"
                                 "String\tКириллица\n";
    const ProgramRun run = RunTool("", input);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(ZavirexEval, EmptyInputGivesNoLines)
{
    const ProgramRun run = RunTool("");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
}

TEST(ZavirexEval, ReadsTheNamedFilesInTurnAndDashAsStandardInput)
{
    const std::string first = WriteFile("first", "1+1\n\"a\" & \"b\"\n");
    const std::string second = WriteFile("second", "2*3");
    const ProgramRun run = RunTool("\"" + first + "\" - \"" + second + "\"", "7/2\n");
    EXPECT_EQ(run.out, "Integer\t2\nString\tab\nDouble\t3.5\nInteger\t6\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ZavirexEval, WithFilesNamedStandardInputIsNotRead)
{
    const std::string file = WriteFile("only", "10\\3\n");
    const ProgramRun run = RunTool("\"" + file + "\"", "1/0\n");
    EXPECT_EQ(run.out, "Integer\t3\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ZavirexEval, AFileThatCannotBeReadIsNamedAndTheOthersAreStillRead)
{
    const std::string missing = ::testing::TempDir() + "/zavirex_eval_does_not_exist";
    const std::string file = WriteFile("after_missing", "1+2\n");
    const ProgramRun run = RunTool("\"" + missing + "\" \"" + file + "\"");
    EXPECT_EQ(run.out, "Integer\t3\n");
    EXPECT_EQ(run.err, "zavirex-eval: " + missing + ": No such file or directory\n");
    EXPECT_EQ(run.status, 1);
}

TEST(ZavirexEval, DoubleDashMakesTheNextArgumentsFiles)
{
    const std::string file = WriteFile("-v", "3-5\n");
    const ProgramRun run = RunTool("-- \"" + file + "\"");
    EXPECT_EQ(run.out, "Integer\t-2\n");
    EXPECT_EQ(run.status, 0);
}

struct OptionCase {
    const char *arguments;
    const char *outStart;
    int status;
};

class ZavirexEvalOptions : public ::testing::TestWithParam<OptionCase> { };

// Help and version answer at once, whatever follows, and leave the input unread.
TEST_P(ZavirexEvalOptions, AnswerWithoutEvaluating)
{
    const OptionCase &c = GetParam();
    const ProgramRun run = RunTool(c.arguments, "1+1\n");
    EXPECT_EQ(run.out.substr(0, std::string(c.outStart).size()), c.outStart) << run.out;
    EXPECT_EQ(run.out.find("Integer"), std::string::npos);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Options, ZavirexEvalOptions,
    ::testing::Values(OptionCase { "--help", "Usage: zavirex-eval [options] [file...]\n", 0 },
        OptionCase { "-h", "Usage: zavirex-eval", 0 },
        OptionCase { "--version", "zavirex-eval " ZAVIREX_VERSION_TEXT "\n", 0 },
        OptionCase { "-v -h", "zavirex-eval " ZAVIREX_VERSION_TEXT "\n", 0 },
        OptionCase { "--frobnicate", "", 2 }, OptionCase { "-x --help", "", 2 }));

TEST(ZavirexEval, VersionIsTheWholeLine)
{
    EXPECT_EQ(RunTool("--version").out, "zavirex-eval " ZAVIREX_VERSION_TEXT "\n");
}

TEST(ZavirexEval, AnUnknownOptionIsNamedOnStandardError)
{
    const ProgramRun run = RunTool("--frobnicate");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "zavirex-eval: unknown option '--frobnicate'\n"
        "Try 'zavirex-eval --help' for more information.\n");
    EXPECT_EQ(run.status, 2);
}

} // namespace
