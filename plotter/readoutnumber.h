#pragma once

#include <string>
#include <string_view>

namespace plotter {

// A number as the plotter reads it out to the user (the trace's readout, the table of values): 6
// significant digits in the language's general number form with the given decimal separator,
// trailing zeros dropped, fixed notation for decimal exponents -4 to 5 and d.dddddE+XX beyond,
// so that «0,948984», «1,25», «-3» and «1,23457E+06» stay short in a cell or beside a point.
std::string ReadoutNumber(double value, std::string_view separator);

} // namespace plotter
