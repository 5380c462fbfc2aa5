#include "plotter/plotticks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace plotter {

double TickStep::size() const
{
    // A negative power as a division, so that 0.1 is the nearest double to a tenth.
    return exponent < 0 ? mantissa / std::pow(10.0, -exponent)
                        : mantissa * std::pow(10.0, exponent);
}

TickStep TickStep::next() const
{
    switch (mantissa) {
    case 1:
        return { 2, exponent };
    case 2:
        return { 5, exponent };
    default:
        return { 1, exponent + 1 };
    }
}

TickStep SmallestTickStep(double least)
{
    TickStep step { 1, int(std::floor(std::log10(least))) };
    // The logarithm may land one power high or low of an exact power of ten.
    while (step.exponent > -400 && TickStep { 1, step.exponent - 1 }.size() >= least)
        --step.exponent;
    while (step.size() < least)
        step = step.next();
    return step;
}

std::vector<double> TicksBetween(double low, double high, const TickStep &step)
{
    const double size = step.size();
    const double first = std::ceil(low / size);
    const double count = std::floor(high / size) - first + 1;
    std::vector<double> ticks;
    // Counted by a whole number: past 2^53 a double that counts the multiples stops growing, and
    // neighbouring multiples may round to one double, which is taken once.
    for (std::int64_t k = 0; k < std::int64_t(count); ++k) {
        const double tick = (first + double(k)) * size;
        if (tick > high)
            break;
        if (tick >= low && (ticks.empty() || tick > ticks.back()))
            ticks.push_back(tick);
    }
    return ticks;
}

std::string TickText(double value, const TickStep &step, std::string_view separator)
{
    // Zero is the design's « 0 » at every step.
    if (value == 0)
        return " 0 ";
    std::array<char, 64> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
        std::chars_format::fixed, step.decimals())
                         .ptr;
    std::string text(digits.data(), end);
    const std::size_t first = text.front() == '-' ? 1 : 0;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    if (first == 0)
        text.insert(0, 1, ' ');
    return text + ' ';
}

} // namespace plotter
