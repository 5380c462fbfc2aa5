#pragma once

#include "plotter/boundformula.h"
#include "script/error.h"
#include "script/scriptcontrol.h"

#include <optional>
#include <span>
#include <string_view>

namespace plotter {

// One graph's formula as a function of a double x, for what is read off the curve exactly (the
// trace, the points of interest): bound as the samples' formula is (BoundFormula), then evaluated
// at any x, not only at the samples' texts; a formula that does not compile keeps its error.
class FormulaFunction {
public:
    FormulaFunction(script::ScriptControl &engine, std::string_view formula,
        std::span<const Parameter> parameters = {});

    // y at x as a double, under the engine's regional settings, against the deadline; or why the
    // formula has no value there, in the engine's error (a value that is no number is a type
    // mismatch, a number beyond the double range an overflow).
    script::Result<double> valueAt(double x, script::Deadline deadline);

private:
    script::Result<BoundFormula> m_formula;
    script::ScriptControl *m_engine;
};

} // namespace plotter
