/*
 * Fixes the plotter's readouts at six significant digits and leaves the formatting to
 * script::GeneralNumberText.
 */
#include "plotter/readoutnumber.h"

#include "script/numberformat.h"

namespace plotter {

namespace {

constexpr int ReadoutDigits = 6;

} // namespace

std::string ReadoutNumber(double value, std::string_view separator)
{
    return script::GeneralNumberText(value, ReadoutDigits, separator);
}

} // namespace plotter
