#pragma once

#include "script/result.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {
class ScriptControl;
}

// The plotter's parameters: every name a formula reads that is neither x, nor pi or e, nor the
// language's own, stands for a number the user sets with a slider.
namespace plotter {

inline constexpr std::size_t MostParameters = 8;

struct Parameter {
    std::string name; // as the formulas first spell it
    double value = 1;
};

// The parameters that the formulas read, each once (names compare without case, as the
// language compares them), in the order they first appear. A formula that does not compile
// adds none.
std::vector<std::string> ParametersOf(
    script::ScriptControl &engine, std::span<const std::string> formulas);

// Whether two names are one name to the language.
bool SameName(std::string_view a, std::string_view b);

// The message that refuses a plot whose formulas read more than MostParameters names.
std::string TooManyParametersMessage(std::span<const std::string> names);

// The ends of a parameter's slider; the slider moves in StepsPerRange steps between them, 0,1
// for the first range of -10 to 10.
struct ParameterRange {
    double low = -10;
    double high = 10;
};
inline constexpr int StepsPerRange = 200;
inline constexpr double FirstValue = 1;

// The range typed into a parameter's two boxes, or the Russian message that refuses it: a text
// that is no number, or ends that are equal or reversed.
script::Result<ParameterRange, std::string> ReadParameterRange(std::string_view parameter,
    std::string_view low, std::string_view high, std::string_view separator);

} // namespace plotter
