#pragma once

#include "plotter/abscissae.h"
#include "plotter/parameters.h"
#include "script/error.h"
#include "script/regional.h"
#include "script/scriptcontrol.h"
#include "script/value.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// The second half of a plot: the formula evaluated at every abscissa of the walk.
namespace plotter {

// The y of an evaluation result: a number within the binary32 range rounded to the nearest
// binary32, True -1, False 0, Empty 0, a text holding a number in the regional form as that
// number. Nothing for every other value.
std::optional<float> SingleFromValue(const script::Value &value, const script::Regional &regional);

struct PlotPoint {
    float x;
    float y;
};

// The time one plot may take, given as data so that the walk runs against any clock.
struct SamplingBudget {
    // Readings on the steady clock's time line: the engine stops a sample that is running when
    // the deadline passes by the steady clock itself.
    using SteadyClock = std::function<script::Deadline()>;
    SteadyClock now = [] { return std::chrono::steady_clock::now(); };
    // No sample starts once the clock has reached it.
    script::Deadline deadline = script::Deadline::max();
    // Once a stop is requested, no sample starts and the sample that runs is stopped.
    std::stop_token stop;
};

// The budget of one click that starts now: the engine's Timeout in milliseconds for the whole
// walk (no limit when it is negative, as for one evaluation).
SamplingBudget ClickBudget(int timeoutMs, SamplingBudget::SteadyClock now = SamplingBudget().now);

struct Sampling {
    std::vector<PlotPoint> points; // one for each sample that gave a y, in the order of the walk
    std::optional<script::ScriptError> firstFailure;
    std::size_t taken = 0; // the samples that ran to their end, from the first on
    bool cutShort = false; // the budget ran out: the samples after those taken were skipped
};

// Parses the formula once with every standalone name x, in either case, as the variable, pi and
// e as π and e and the parameters as their values (BoundFormula), and evaluates it at each
// abscissa with the value of the abscissa's text, all the samples against the one deadline of
// the budget. A sample that fails gives no point and the walk goes on; the first failure is kept.
// When the deadline passes or a stop is requested, the sample that runs is stopped and the rest
// are skipped.
Sampling SampleFormula(script::ScriptControl &engine, std::string_view formula,
    std::span<const Abscissa> abscissae, const SamplingBudget &budget,
    std::span<const Parameter> parameters = {});

// The text that tells the user that the plot was cut short by its time budget, and how many of
// its samples were computed.
std::string CutShortMessage(std::size_t taken, std::size_t samples, int timeoutMs);
// The same when the user stopped the plot with Esc.
std::string StoppedMessage(std::size_t taken, std::size_t samples);

} // namespace plotter
