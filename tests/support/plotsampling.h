#pragma once

#include "plotter/abscissae.h"
#include "plotter/sampling.h"
#include "script/scriptcontrol.h"

#include <string>
#include <string_view>

// The plotter's sampling as the tests and benchmarks drive it.

// The samples of a click on the design's view that starts now, by the engine's Timeout.
inline plotter::Sampling SampleAtClick(script::ScriptControl &engine, std::string_view formula)
{
    return plotter::SampleFormula(
        engine, formula, plotter::Abscissae(), plotter::ClickBudget(engine.Timeout));
}

// The formula with every small letter "x" replaced by the text, wherever it stands, inside names
// and string literals as well: the text a plain textual substitution hands to the engine, against
// which the benchmarks measure the plotter's bound variable.
inline std::string SubstituteLetterX(std::string_view formula, std::string_view xText)
{
    std::string result;
    result.reserve(formula.size() + xText.size() * 2);
    for (const char c : formula) {
        if (c == 'x')
            result += xText;
        else
            result += c;
    }
    return result;
}
