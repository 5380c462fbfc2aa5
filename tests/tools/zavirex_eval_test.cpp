// Runs the built zavirex-eval and checks the form of its answers and its command line.

#include "script/value.h"
#include "tests/support/runprogram.h"
#include "texts/buildversion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using testsupport::ProgramRun;

// The tool's own texts are English unless the user's language is Russian.
ProgramRun RunTool(const std::string &arguments, const std::string &input = {},
    const std::string &language = "-u LANGUAGE LC_ALL=C.UTF-8")
{
    return testsupport::runProgram("env " + language + " \"" ZAVIREX_EVAL "\" " + arguments, input);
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
                              "CSng(1)/CSng(3)\n"
                              "CCur(2.5)\n"
                              "\"a\\b\"\n"
                              "\"tab\there\"\n"
                              "1/0\n"
                              "2+\n"
                              "\n"
                              "True\n"
                              "Nothing\n"
                              "Split(\"a,b\", \",\")\n"
                              "Array()\n"
                              "Chr(27) & \"x\" & vbCrLf\n"
                              "1E400\r\n"
                              "\"Кириллица\"\n";
    const std::string expected = "Integer\t14\n"
                                 "Double\t3.5\n"
                                 "Double\t-4\n"
                                 "Single\t0.3333333\n"
                                 "Currency\t2.5\n"
                                 "String\ta\\\\b\n"
                                 "String\ttab\\u0009here\n"
                                 "Error 11\tДеление на ноль\n"
                                 "Error 1023\tОжидается выражение\n"
                                 "Empty\t\n"
                                 "Boolean\tTrue\n"
                                 "Nothing\t\n"
                                 "Variant()\t\n"
                                 "Variant()\t\n"
                                 "String\t\\u001Bx\\u000D\\u000A\n"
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

// A UTF-8 byte order mark, as editors write one, is no part of the first line, in a file or on
// standard input; anywhere else it is a character that the language does not know.
TEST(ZavirexEval, AByteOrderMarkAtTheStartIsSkipped)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string file = WriteFile("marked", mark + "1+1\n" + mark + "2\n");
    const ProgramRun run = RunTool("\"" + file + "\" -", mark + "2*3\n");
    EXPECT_EQ(run.out.rfind("Integer\t2\nError 1032\t", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nInteger\t6\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0);
    for (const std::string &input : { mark, mark + "\n", mark + "\"\xEF\xBB\xBF\"\n" }) {
        SCOPED_TRACE(input.size());
        EXPECT_EQ(RunTool("", input).out,
            input.size() == 3       ? ""
                : input.size() == 4 ? "Empty\t\n"
                                    : "String\t" + mark + "\n");
    }
}

TEST(ZavirexEval, DoubleDashMakesTheNextArgumentsFiles)
{
    const std::string file = WriteFile("-v", "3-5\n");
    const ProgramRun run = RunTool("-- \"" + file + "\"");
    EXPECT_EQ(run.out, "Integer\t-2\n");
    EXPECT_EQ(run.status, 0);
}

// The tool started with pipes on both sides, as a program that talks to it line by line.
class Conversation {
public:
    Conversation()
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        char *argv[] = { const_cast<char *>(ZAVIREX_EVAL), nullptr };
        if (posix_spawn(&child_, ZAVIREX_EVAL, &actions, nullptr, argv, environ) != 0)
            child_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toTool_ = in[1];
        fromTool_ = out[0];
    }
    ~Conversation()
    {
        endInput();
        if (fromTool_ >= 0)
            close(fromTool_);
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }

    bool started() const { return child_ > 0; }
    void send(const std::string &text)
    {
        ASSERT_EQ(write(toTool_, text.data(), text.size()), ssize_t(text.size()));
    }
    // What the tool wrote until `expected` came whole, or until it had been silent for 10 s
    // while the input stayed open.
    std::string receive(const std::string &expected)
    {
        std::string received;
        while (received.size() < expected.size()) {
            pollfd answer { fromTool_, POLLIN, 0 };
            if (poll(&answer, 1, 10000) <= 0)
                break;
            char buffer[256];
            const ssize_t n = read(fromTool_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received.append(buffer, std::size_t(n));
        }
        return received;
    }
    void endInput()
    {
        if (toTool_ >= 0)
            close(toTool_);
        toTool_ = -1;
    }
    // The exit status after the end of the input, -1 for an abnormal end.
    int status()
    {
        int raw = 0;
        const bool ended = waitpid(child_, &raw, 0) == child_;
        child_ = -1;
        return ended && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

private:
    pid_t child_ = -1;
    int toTool_ = -1;
    int fromTool_ = -1;
};

// A line sent down a pipe is answered while the pipe stays open, even when only a part of the
// next line has come: the answers wait for no more input than there is.
TEST(ZavirexEval, AnswersEachLineBeforeTheNextComes)
{
    Conversation tool;
    ASSERT_TRUE(tool.started());
    tool.send("1+1\n");
    EXPECT_EQ(tool.receive("Integer\t2\n"), "Integer\t2\n");
    tool.send("2*3\n7/2\n4+");
    EXPECT_EQ(tool.receive("Integer\t6\nDouble\t3.5\n"), "Integer\t6\nDouble\t3.5\n");
    tool.send("5\r\n");
    EXPECT_EQ(tool.receive("Integer\t9\n"), "Integer\t9\n");
    tool.send("10\\3");
    tool.endInput();
    EXPECT_EQ(tool.receive("Integer\t3\n"), "Integer\t3\n");
    EXPECT_EQ(tool.status(), 0);
}

// A first line shorter than a byte order mark is answered without waiting for more bytes.
TEST(ZavirexEval, AShortFirstLineIsAnsweredAtOnce)
{
    Conversation tool;
    ASSERT_TRUE(tool.started());
    tool.send("7\n");
    EXPECT_EQ(tool.receive("Integer\t7\n"), "Integer\t7\n");
    tool.endInput();
    EXPECT_EQ(tool.status(), 0);
}

// Lines that span the tool's blocks of input, and more answers than one block of output holds,
// come through whole and in order.
TEST(ZavirexEval, LinesLongerAndMoreThanItsBlocks)
{
    const std::string letters(200000, 'a');
    std::string input = "\"" + letters + "\"\r\n", expected = "String\t" + letters + "\n";
    for (int i = 0; i < 30000; ++i) {
        input += std::to_string(i) + "+1\r\n";
        expected += "Integer\t" + std::to_string(i + 1) + "\n";
    }
    const ProgramRun run = RunTool("", input);
    EXPECT_TRUE(run.out == expected) << run.out.size() << " bytes against " << expected.size();
    EXPECT_EQ(run.status, 0);
}

// A line past the engine's memory budget is answered as the engine answers a budget run out, and
// skipped to its end: the lines after it are answered. The tool holds no more of such a line
// than the budget: its address space is limited to the budget and a margin for the program
// itself, which a buffer grown to the whole line would pass. A file is read in blocks as large
// as the buffer, so that a line's end comes in the same read as its excess; a pipe brings the
// line in small pieces, and the last line has no end.
TEST(ZavirexEval, ALineLongerThanTheMemoryBudgetIsAnsweredWithOutOfMemory)
{
    constexpr std::size_t Budget = script::MemoryBudget;
    const std::string outOfMemory = RunTool("", "Space(" + std::to_string(Budget) + ")\n").out;
    ASSERT_EQ(outOfMemory.rfind("Error 7\t", 0), 0u) << outOfMemory;

    // AddressSanitizer reserves terabytes of address space for its shadow, so a sanitized tool
    // runs without the limit; the plain build checks it.
#if defined(__SANITIZE_ADDRESS__)
    const std::string limit;
#else
    constexpr std::size_t Margin = std::size_t { 128 } << 20;
    const std::string limit = "ulimit -v " + std::to_string((Budget + Margin) >> 10) + " && ";
#endif
    const std::string file = ::testing::TempDir() + "/zavirex_eval_overlong";
    const std::string overlong = "head -c " + std::to_string(Budget + 1) + " /dev/zero";
    const ProgramRun run = testsupport::runProgram("( (" + overlong + "; printf '\\n2+3\\n') > \""
        + file + "\" && (" + overlong + "; printf '\\n4*5\\n'; " + overlong + ") | (" + limit
        + "exec \"" ZAVIREX_EVAL "\" \"" + file + "\" -) )");
    std::remove(file.c_str());
    EXPECT_EQ(run.out, outOfMemory + "Integer\t5\n" + outOfMemory + "Integer\t20\n" + outOfMemory);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// A file of one line written in pieces, `head`, then `fill` up to `length` bytes in all, then
// `tail`, and a last line "2+3"; returns its path.
std::string WriteLongLine(const std::string &name, const std::string &head, const std::string &fill,
    const std::string &tail, std::size_t length)
{
    const std::string path = ::testing::TempDir() + "/zavirex_eval_" + name;
    std::ofstream file(path, std::ios::binary);
    file << head;
    std::string piece;
    while (piece.size() < (std::size_t { 1 } << 20))
        piece += fill;
    std::size_t left = length - head.size() - tail.size();
    left -= left % fill.size();
    for (; left > 0; left -= std::min(left, piece.size()))
        file.write(piece.data(), std::streamsize(std::min(left, piece.size())));
    file << tail << "\n2+3\n";
    return path;
}

struct PeakRun {
    std::string out;
    long peakKiB = -1; // the tool's largest resident size
    int status = -1;
};

// Runs the tool on a file as its standard input and reads its peak resident size as the system
// counted it when the tool ended.
PeakRun RunForPeak(const std::string &input)
{
    PeakRun run;
    const std::string output = input + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char *argv[] = { const_cast<char *>(ZAVIREX_EVAL), nullptr };
    pid_t child = -1;
    const bool started = posix_spawn(&child, ZAVIREX_EVAL, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return run;
    int raw = 0;
    rusage usage {};
    if (wait4(child, &raw, 0, &usage) == child && WIFEXITED(raw)) {
        run.status = WEXITSTATUS(raw);
        run.peakKiB = usage.ru_maxrss;
    }
    run.out = testsupport::readWhole(output);
    std::remove(output.c_str());
    return run;
}

// A line just under the memory budget takes no more than 600 MiB, whatever its shape: the line
// itself (the budget), and no second copy of it as large as twice the budget. A limit of the
// address space cannot tell this apart, as the engine answers a failed allocation with error 7
// too; the peak can.
TEST(ZavirexEval, ALineJustUnderTheBudgetTakesAtMost600MiB)
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's shadow and quarantine make the peak its own, and its slower reading of a
    // line this long can run past the tool's time-out.
    GTEST_SKIP() << "the peak is AddressSanitizer's";
#endif
    constexpr std::size_t Budget = script::MemoryBudget;
    struct Shape {
        const char *name;
        std::string head, fill, tail;
    };
    const Shape shapes[] = {
        { "literal", "\"", "a", "\"" },
        { "cyrillic_literal", "\"", "ж", "\"" },
        { "quotes_literal", "\"", "\"\"", "\"" },
        { "date_literal", "#", " ", "1/2/2000#" },
        { "sum", "", "1+", "1" },
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string file
            = WriteLongLine(shape.name, shape.head, shape.fill, shape.tail, Budget);
        const PeakRun run = RunForPeak(file);
        std::remove(file.c_str());
        EXPECT_EQ(run.out.rfind("Error 7\t", 0), 0u) << run.out.substr(0, 80);
        EXPECT_TRUE(run.out.ends_with("\nInteger\t5\n")) << run.out.substr(0, 80);
        EXPECT_EQ(run.status, 0);
        EXPECT_LE(run.peakKiB, 600L << 10);
    }
}

TEST(ZavirexEval, AFolderNamedAsAFileIsNamedAsUnreadable)
{
    const std::string folder = ::testing::TempDir();
    const std::string file = WriteFile("after_folder", "2^3\n");
    const ProgramRun run = RunTool("\"" + folder + "\" \"" + file + "\"");
    EXPECT_EQ(run.out, "Double\t8\n");
    EXPECT_EQ(run.err, "zavirex-eval: " + folder + ": Is a directory\n");
    EXPECT_EQ(run.status, 1);
}

TEST(ZavirexEval, AnOutputThatRefusesTheAnswersIsNamed)
{
    const ProgramRun run = testsupport::runProgram("(\"" ZAVIREX_EVAL "\" > /dev/full)", "1+1\n");
    EXPECT_EQ(run.err, "zavirex-eval: standard output: No space left on device\n");
    EXPECT_EQ(run.status, 1);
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
        OptionCase { "--frobnicate", "", 2 }, OptionCase { "-x --help", "", 2 },
        OptionCase { "--locale", "", 2 }, OptionCase { "--locale bogus", "", 2 },
        OptionCase { "--locale= --help", "", 2 },
        OptionCase { "--locale ru_RU --help", "Usage", 0 }));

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

TEST(ZavirexEval, ALocaleItCannotReadIsNamedOnStandardError)
{
    const ProgramRun unknown = RunTool("--locale xx_YY", "1+1\n");
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
        "zavirex-eval: unknown locale 'xx_YY'\n"
        "Try 'zavirex-eval --help' for more information.\n");
    EXPECT_EQ(unknown.status, 2);
    const ProgramRun missing = RunTool("--locale", "1+1\n");
    EXPECT_EQ(missing.err,
        "zavirex-eval: option '--locale' needs a locale name\n"
        "Try 'zavirex-eval --help' for more information.\n");
    EXPECT_EQ(missing.status, 2);
}

// The answers are the engine's, in Russian, whatever the language; the tool's own texts follow the
// user's language.
TEST(ZavirexEval, ItsOwnTextsAreRussianUnderARussianLocale)
{
    for (const char *language : { "-u LC_ALL LANGUAGE=ru LANG=C", "-u LANGUAGE LC_ALL=ru_RU.UTF-8",
             "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8" }) {
        SCOPED_TRACE(language);
        const ProgramRun help = RunTool("--help", "", language);
        EXPECT_EQ(help.out.rfind("Использование: zavirex-eval [параметры] [файл...]\n", 0), 0u)
            << help.out;
        EXPECT_NE(help.out.find("  --locale ИМЯ "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("«английский (США)»"), std::string::npos) << help.out;
        EXPECT_EQ(help.status, 0);
        const ProgramRun unknown = RunTool("--frobnicate", "", language);
        EXPECT_EQ(unknown.err,
            "zavirex-eval: неизвестный параметр «--frobnicate»\n"
            "Справка: «zavirex-eval --help».\n");
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(RunTool("--locale bogus", "", language).err,
            "zavirex-eval: неизвестная локаль «bogus»\n"
            "Справка: «zavirex-eval --help».\n");
        EXPECT_EQ(RunTool("", "1/0\n", language).out, "Error 11\tДеление на ноль\n");
    }
    for (const char *language : { "LANGUAGE=en LC_ALL=ru_RU.UTF-8", "-u LANGUAGE LC_ALL=rue_UA",
             "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG" }) {
        SCOPED_TRACE(language);
        const std::string help = RunTool("--help", "", language).out;
        EXPECT_EQ(help.rfind("Usage: ", 0), 0u);
        EXPECT_NE(help.find("  --locale NAME "), std::string::npos) << help;
        EXPECT_NE(help.find("English (United States)"), std::string::npos) << help;
    }
}

} // namespace
