#pragma once

// Runs a built program through the shell, as a user would from a terminal, and keeps what it
// wrote: for the tests of the command-line tools.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace testsupport {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or -1 when the program did not exit normally
};

inline std::string readWhole(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `commandLine` is given to /bin/sh with `input` on its standard input. Each test has files of its
// own: ctest runs the tests of one binary side by side.
inline ProgramRun runProgram(const std::string &commandLine, const std::string &input = {})
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char &c : name)
        if (c == '/')
            c = '_';
    const std::string base = ::testing::TempDir() + "/run_" + name;
    const std::string in = base + ".in", out = base + ".out", err = base + ".err";
    std::ofstream(in, std::ios::binary) << input;
    const int raw = std::system(
        (commandLine + " < \"" + in + "\" > \"" + out + "\" 2> \"" + err + "\"").c_str());
    ProgramRun run;
    run.out = readWhole(out);
    run.err = readWhole(err);
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

} // namespace testsupport
