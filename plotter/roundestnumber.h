#pragma once

#include <utility>

namespace plotter {

// The number of fewest decimals in [low, high), with its count of decimals: a point placed no
// more closely than that interval, such as the trace's x within a pixel column or an extremum
// within its resolution, written with the digits it has. The middle, with digits enough to tell
// it from the ends, when no such number can be written in a double.
std::pair<double, int> RoundestBetween(double low, double high);

} // namespace plotter
