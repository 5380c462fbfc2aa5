#pragma once

#include "plotter/parameters.h"
#include "script/error.h"
#include "script/regional.h"
#include "script/result.h"
#include "script/scriptcontrol.h"
#include "script/value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plotter {

// The number of an evaluation result, as the plotter reads its y in double precision: a number
// as it is, True -1, False 0, Empty 0, a text holding a number in the regional form as that
// number. Nothing for every other value.
std::optional<double> DoubleFromValue(const script::Value &value, const script::Regional &regional);

// A formula of the plot parsed once with its names bound as values, never spliced into its text:
// x (in either case) for the abscissa, pi and e (in any case) for π and e, and each parameter
// (without case) for its value, so that the language itself stays unchanged.
class BoundFormula {
public:
    static script::Result<BoundFormula> Compile(script::ScriptControl &engine,
        std::string_view formula, std::span<const Parameter> parameters = {});

    // The names the formula reads beyond x, pi, e and the language's own, as it spells them, in
    // the order of the text; none when it does not compile.
    static std::vector<std::string> UnboundNames(
        script::ScriptControl &engine, std::string_view formula);

    // What the formula gives at x, against the deadline.
    script::EvalResult evaluate(double x, script::Deadline deadline)
    {
        if (m_readsXOnly)
            return m_expression.evaluate(x, deadline);
        m_values.front() = x;
        return m_expression.evaluate(m_values, deadline);
    }
    // Its number at x, or why it has none: the engine's error, or that of a value no number
    // converts from.
    script::Result<double> valueAt(
        double x, script::Deadline deadline, const script::Regional &regional);

private:
    BoundFormula(script::CompiledExpression expression, std::vector<double> values);

    script::CompiledExpression m_expression;
    std::vector<double> m_values; // the bound names' values, the abscissa's first
    // Whether x is the only bound name the formula reads, as in most: then x alone is handed on.
    bool m_readsXOnly = false;
};

} // namespace plotter
