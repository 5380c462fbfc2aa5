#pragma once

#include "script/error.h"
#include "script/scriptcontrol.h"

#include <optional>
#include <string_view>

namespace plotter {

// One graph's formula as a function of a double x, for what is read off the curve exactly (the
// trace, the points of interest): parsed once, then evaluated at any x, not only at the samples'
// texts. Every such evaluation of the plotter goes through this one class.
class FormulaFunction {
public:
    FormulaFunction(script::ScriptControl &engine, std::string_view formula);

    // y at x as a double, under the engine's regional settings, against the deadline; or why the
    // formula has no value there, in the engine's error (a value that is no number is a type
    // mismatch, a number beyond the double range an overflow).
    script::Result<double> valueAt(double x, script::Deadline deadline);

private:
    std::optional<script::CompiledExpression> m_compiled;
    std::optional<script::ScriptError> m_compileFailure;
    script::ScriptControl *m_engine;
};

// The double of an evaluation result, converted as a plotted sample's y is, without its binary32
// rounding: numbers as they are, True -1, False 0, Empty 0, a text holding a number in the
// regional form as that number; nothing for every other value.
std::optional<double> DoubleFromValue(const script::Value &value, const script::Regional &regional);

} // namespace plotter
