// Start-up of ЗАВИРЕКС against a yardstick: a bare Qt Widgets program that shows the same kind of
// window (see startup_yardstick.cpp). Both are started as whole processes by the same launcher,
// posix_spawn, with the same probe loaded (startup_idle_probe.cpp), and measured from the exec to
// the first idle moment after their first paint, with the calculator (the yardstick's keypad)
// open:
// - instructions executed, counted by valgrind --tool=callgrind: steady on a loaded machine, the
//   headline figure;
// - wall time and peak resident memory, as medians of runs taken in turns, so that a drift of the
//   machine's load falls on both.
// Run it on an X11 display, on a machine without one through xvfb-run.
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const char *const Yardstick = ZAVIREX_YARDSTICK;
const char *const IdleProbe = ZAVIREX_IDLE_PROBE;
const char *const CallgrindFolder = ZAVIREX_CALLGRIND_DIR;

// The program measured: ЗАВИРЕКС as built here, or another build of it named in the environment
// (to hold an older build against the same yardstick).
const char *program()
{
    const char *other = std::getenv("ZAVIREX_STARTUP_PROGRAM");
    return other && *other ? other : ZAVIREX_PROGRAM;
}

struct Finish {
    long long idleNs = 0; // the monotonic clock at the first idle moment
    long peakKiB = 0;
};

// Starts `command` with the probe loaded and waits for it; its standard output is the probe's
// line, its standard error goes to `errorFile` (or stays the benchmark's own).
std::optional<Finish> spawnWithProbe(
    const std::vector<std::string> &command, long long &spawnedNs, const char *errorFile = nullptr)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            environment.emplace_back(*entry);
    environment.push_back(std::string("LD_PRELOAD=") + IdleProbe);
    std::vector<char *> env, argv;
    for (std::string &entry : environment)
        env.push_back(entry.data());
    env.push_back(nullptr);
    std::vector<std::string> arguments = command;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    if (errorFile)
        posix_spawn_file_actions_addopen(
            &actions, STDERR_FILENO, errorFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    spawnedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string line;
    char buffer[128];
    for (ssize_t n; spawned == 0 && (n = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        line.append(buffer, std::size_t(n));
    }
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Finish finish;
    if (std::sscanf(line.c_str(), "%lld %ld", &finish.idleNs, &finish.peakKiB) != 2)
        return std::nullopt;
    return finish;
}

struct Sample {
    double ms;
    double peakMiB;
};

std::optional<Sample> runOnce(const char *path)
{
    long long spawnedNs = 0;
    const std::optional<Finish> finish = spawnWithProbe({ path }, spawnedNs);
    if (!finish)
        return std::nullopt;
    return Sample { double(finish->idleNs - spawnedNs) / 1e6, double(finish->peakKiB) / 1024.0 };
}

// The instructions of one start under callgrind, read from the totals line of its profile, which
// stays in the build folder for callgrind_annotate.
std::optional<double> instructionsOnce(const char *path, const std::string &name)
{
    const std::string profile = std::string(CallgrindFolder) + "/" + name + ".callgrind";
    const std::string log = std::string(CallgrindFolder) + "/" + name + ".log";
    long long spawnedNs = 0;
    if (!spawnWithProbe({ "valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, path },
            spawnedNs, log.c_str()))
        return std::nullopt;
    return bench::CallgrindTotal(profile);
}

bench::Ratio instructionRatio { "instructions to idle, against the yardstick", 1.25 };
bench::Ratio memoryRatio { "peak memory with the calculator open, against the yardstick", 1.15 };
bench::Ratio wallRatio { "wall time to idle (median), against the yardstick" };

void fail(benchmark::State &state, const char *what, const char *path)
{
    state.SkipWithError((std::string(what) + ": " + path).c_str());
}

void BM_InstructionsToIdle(benchmark::State &state)
{
    std::vector<double> yardstick, zavirex;
    for (auto _ : state) {
        const auto y = instructionsOnce(Yardstick, "yardstick");
        if (!y)
            return fail(state, "no callgrind profile (is valgrind installed?)", Yardstick);
        const auto z = instructionsOnce(program(), "zavirex");
        if (!z)
            return fail(state, "no callgrind profile", program());
        yardstick.push_back(*y);
        zavirex.push_back(*z);
    }
    instructionRatio.value = bench::Median(zavirex) / bench::Median(yardstick);
    state.counters["yardstick_Minstr"] = bench::Median(yardstick) / 1e6;
    state.counters["zavirex_Minstr"] = bench::Median(zavirex) / 1e6;
    state.counters["ratio"] = instructionRatio.value;
}
BENCHMARK(BM_InstructionsToIdle)->Iterations(3)->Unit(benchmark::kSecond);

void BM_WallTimeAndPeakMemory(benchmark::State &state)
{
    // One start of each before measuring, so that neither pays for a cold disk cache.
    if (!runOnce(Yardstick))
        return fail(state, "the yardstick gave no figures", Yardstick);
    if (!runOnce(program()))
        return fail(state, "the program gave no figures", program());

    std::vector<double> yardstickMs, zavirexMs, yardstickMiB, zavirexMiB;
    bool programFirst = false;
    for (auto _ : state) {
        std::optional<Sample> y, z;
        if (programFirst) {
            z = runOnce(program());
            y = runOnce(Yardstick);
        } else {
            y = runOnce(Yardstick);
            z = runOnce(program());
        }
        if (!y || !z)
            return fail(state, "a start gave no figures", program());
        programFirst = !programFirst;
        yardstickMs.push_back(y->ms);
        zavirexMs.push_back(z->ms);
        yardstickMiB.push_back(y->peakMiB);
        zavirexMiB.push_back(z->peakMiB);
        state.SetIterationTime(z->ms / 1e3);
    }
    wallRatio.value = bench::Median(zavirexMs) / bench::Median(yardstickMs);
    memoryRatio.value = bench::Median(zavirexMiB) / bench::Median(yardstickMiB);
    state.counters["yardstick_ms"] = bench::Median(yardstickMs);
    state.counters["zavirex_ms"] = bench::Median(zavirexMs);
    state.counters["wall_ratio"] = wallRatio.value;
    state.counters["yardstick_MiB"] = bench::Median(yardstickMiB);
    state.counters["zavirex_MiB"] = bench::Median(zavirexMiB);
    state.counters["memory_ratio"] = memoryRatio.value;
}
BENCHMARK(BM_WallTimeAndPeakMemory)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The probes open windows: a real X11 display, or xvfb-run's.
    if (const char *display = std::getenv("DISPLAY"); !display || !*display) {
        std::fprintf(stderr,
            "startup_bench needs an X11 display; without one, run it as\n"
            "  xvfb-run -a -s \"-screen 0 1280x1024x24\" %s\n",
            argv[0]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("program: %s\n", program());
    instructionRatio.print();
    memoryRatio.print();
    wallRatio.print();
    return instructionRatio.measured() || memoryRatio.measured() ? 0 : 1;
}
