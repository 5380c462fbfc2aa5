#pragma once

#include <string>
#include <string_view>
#include <vector>

// The labels of a view other than the design's: whole multiples of a step of 1, 2 or 5 × 10^k.
namespace plotter {

struct TickStep {
    int mantissa = 1; // 1, 2 or 5
    int exponent = 0; // the power of ten

    double size() const;
    // The digits after the decimal separator that every multiple of the step needs.
    int decimals() const { return exponent < 0 ? -exponent : 0; }
    // The next larger step of the series: 1, 2, 5, 10, 20, …
    TickStep next() const;
};

// The smallest step of the series that is at least least (a positive number).
TickStep SmallestTickStep(double least);

// The whole multiples of the step from low to high, ascending, each double once.
std::vector<double> TicksBetween(double low, double high, const TickStep &step);

// The label of a tick, by the rule of the designed labels: a blank in place of a plus sign, the
// given separator, plain digits (no exponent) with a "0" before the separator of a value below 1,
// and one blank after: «-1,5 », « 0,25 », « 1000000 »; zero is « 0 » at every step.
std::string TickText(double value, const TickStep &step, std::string_view separator);

} // namespace plotter
