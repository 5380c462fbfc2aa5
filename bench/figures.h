#pragma once

// What the benchmarks that measure the program against a yardstick have in common: the median of
// runs taken in turns, the ratios printed after the runs against their targets, and the
// instructions read from a callgrind profile.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One figure of ours against the yardstick's, kept by its benchmark for the summary after the
// runs; 0 until it is measured. A target of 0 means the figure is only reported.
struct Ratio {
    const char *what;
    double target = 0;
    double value = 0;

    bool measured() const { return value > 0; }

    void print() const
    {
        if (!measured())
            std::printf("%s: not measured\n", what);
        else if (target <= 0)
            std::printf("%s: %.3f\n", what, value);
        else
            std::printf("%s: %.3f, %s the target of %.2f\n", what, value,
                value <= target ? "within" : "over", target);
    }
};

// The instructions that a callgrind profile counts, from its totals line.
inline std::optional<double> CallgrindTotal(const std::string &profile)
{
    std::ifstream in(profile);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("totals: "))
            return std::strtod(line.c_str() + 8, nullptr);
    return std::nullopt;
}

} // namespace bench
