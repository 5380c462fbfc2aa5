#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The abscissae of every plot: x walks from -10 by the binary32 step 0.005 in binary32
// additions while x <= 10. The sum drifts off the decimal grid, so the walk gives 4000 samples,
// the last at 9.995362, and none at 0.
namespace plotter {

inline constexpr float SampleStart = -10.0f;
inline constexpr float SampleEnd = 10.0f;
inline constexpr float SampleStep = std::bit_cast<float>(std::uint32_t { 0x3BA3D70A });

struct Abscissa {
    float x;
    std::string text; // texts::PlainTextFromSingle(x), the text that the formula receives
    double value; // that text read back: what the formula computes with
};

// The samples of a plot in the order they are plotted; built on the first call, since the walk
// never changes.
std::span<const Abscissa> Abscissae();

// The samples of a plot over x from left to right: as many as the walk's, the binary32 values
// nearest to left + i × (right - left) / 4000, each with its text and the text's value.
std::vector<Abscissa> SpreadAbscissae(double left, double right);

} // namespace plotter
