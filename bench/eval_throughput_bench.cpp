// zavirex-eval against a muparser program of the same shape (muparser_eval.cpp) on the texts the
// plotter hands to the engine for «cos(x)»: the formula with the number of each of the 4000
// samples written in, «cos(-10)» to «cos( 9.995362)», 25 rounds of them, 100 000 lines in all.
// Each program is a whole process that reads the lines from a file on its standard input and
// writes its answers into a file; neither keeps anything from one line to the next, so every
// line is lexed, parsed and evaluated afresh. Two figures:
// - CPU time (user + system) of the whole process, from the kernel's accounting of the finished
//   child, taken in turns so that a drift of the machine's load falls on both;
// - instructions of the whole process under valgrind --tool=callgrind, steady on a loaded
//   machine; the profiles stay in the folder for callgrind_annotate.
// Before it measures, it checks that the two programs gave the same numbers.

#include "bench/figures.h"
#include "plotter/abscissae.h"
#include "tests/support/plotsampling.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr const char *Formula = "cos(x)";
constexpr int Rounds = 25;
const char *const MuParserProgram = ZAVIREX_MUPARSER_EVAL;
const std::string Folder = ZAVIREX_THROUGHPUT_DIR;
const std::string TextsFile = Folder + "/texts.txt";

// The tool measured: as built here, or another build of it named in the environment (to hold an
// older build against the same yardstick).
const char *evalProgram()
{
    const char *other = std::getenv("ZAVIREX_EVAL_PROGRAM");
    return other && *other ? other : ZAVIREX_EVAL;
}

bool writeTexts()
{
    std::ofstream out(TextsFile, std::ios::binary);
    for (int round = 0; round < Rounds; ++round)
        for (const plotter::Abscissa &sample : plotter::Abscissae())
            out << SubstituteLetterX(Formula, sample.text) << '\n';
    return bool(out.flush());
}

std::size_t textCount()
{
    return Rounds * plotter::Abscissae().size();
}

// Starts the command with the texts on its standard input and its standard output in
// `outputFile` (standard error in `errorFile`, if named), waits for it and gives its CPU seconds,
// or nothing when it did not run to a normal end.
std::optional<double> run(std::vector<std::string> command, const std::string &outputFile,
    const std::string &errorFile = {})
{
    std::vector<char *> argv;
    for (std::string &argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, TextsFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(
            &actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto seconds
        = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::vector<std::string> lines(const std::string &path)
{
    std::vector<std::string> all;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// Empty when every answer of the tool is a Double equal to muparser's number to 14 digits; else
// what differs first.
std::string compareAnswers(const std::string &ours, const std::string &theirs)
{
    const std::vector<std::string> a = lines(ours), b = lines(theirs);
    if (a.size() != textCount() || b.size() != textCount())
        return "answer lines: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        constexpr std::string_view Prefix = "Double\t";
        const double y = std::strtod(b[i].c_str(), nullptr);
        if (!a[i].starts_with(Prefix)
            || std::abs(std::strtod(a[i].c_str() + Prefix.size(), nullptr) - y)
                > 1e-14 * std::max(1.0, std::abs(y)))
            return "line " + std::to_string(i + 1) + ": " + a[i] + " against " + b[i];
    }
    return {};
}

constexpr double Target = 0.1;
bench::Ratio cpuRatio { "CPU time against muparser (median of the pairs)", Target };
bench::Ratio instructionRatio { "instructions against muparser", Target };

void BM_CpuTime(benchmark::State &state)
{
    // One run of each before measuring: it pays for a cold disk cache and gives the answers.
    const std::string ours = Folder + "/zavirex-eval.out", theirs = Folder + "/muparser.out";
    if (!run({ evalProgram() }, ours) || !run({ MuParserProgram }, theirs))
        return state.SkipWithError("a program did not run to its end");
    if (const std::string difference = compareAnswers(ours, theirs); !difference.empty())
        return state.SkipWithError(("the answers differ, " + difference).c_str());

    std::vector<double> oursSeconds, theirsSeconds, ratios;
    bool oursFirst = true;
    for (auto _ : state) {
        std::optional<double> a, b;
        if (oursFirst) {
            a = run({ evalProgram() }, ours);
            b = run({ MuParserProgram }, theirs);
        } else {
            b = run({ MuParserProgram }, theirs);
            a = run({ evalProgram() }, ours);
        }
        if (!a || !b)
            return state.SkipWithError("a program did not run to its end");
        oursFirst = !oursFirst;
        oursSeconds.push_back(*a);
        theirsSeconds.push_back(*b);
        ratios.push_back(*a / *b);
        state.SetIterationTime(*a);
    }
    cpuRatio.value = bench::Median(ratios);
    state.counters["zavirex_ms"] = bench::Median(oursSeconds) * 1e3;
    state.counters["muparser_ms"] = bench::Median(theirsSeconds) * 1e3;
    state.counters["ratio"] = cpuRatio.value;
    state.counters["zavirex_ns_per_line"] = bench::Median(oursSeconds) * 1e9 / double(textCount());
}
BENCHMARK(BM_CpuTime)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

// The instructions of one run under callgrind, read from the totals line of its profile.
std::optional<double> instructions(const char *program, const std::string &name)
{
    const std::string profile = Folder + "/" + name + ".callgrind";
    if (!run({ "valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, program },
            Folder + "/" + name + ".callgrind.out", Folder + "/" + name + ".callgrind.log"))
        return std::nullopt;
    return bench::CallgrindTotal(profile);
}

void BM_Instructions(benchmark::State &state)
{
    for (auto _ : state) {
        const auto ours = instructions(evalProgram(), "zavirex-eval");
        const auto theirs = instructions(MuParserProgram, "muparser");
        if (!ours || !theirs)
            return state.SkipWithError("no callgrind profile (is valgrind installed?)");
        instructionRatio.value = *ours / *theirs;
        state.counters["zavirex_Minstr"] = *ours / 1e6;
        state.counters["muparser_Minstr"] = *theirs / 1e6;
        state.counters["ratio"] = instructionRatio.value;
    }
}
BENCHMARK(BM_Instructions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!writeTexts()) {
        std::fprintf(stderr, "cannot write %s\n", TextsFile.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "program: %s\ntexts: %s (%zu lines)\n", evalProgram(), TextsFile.c_str(), textCount());
    cpuRatio.print();
    instructionRatio.print();
    return cpuRatio.measured() || instructionRatio.measured() ? 0 : 1;
}
