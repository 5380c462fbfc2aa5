#include "plotter/formulafunction.h"

namespace plotter {

FormulaFunction::FormulaFunction(
    script::ScriptControl &engine, std::string_view formula, std::span<const Parameter> parameters)
    : m_formula(BoundFormula::Compile(engine, formula, parameters))
    , m_engine(&engine)
{
}

script::Result<double> FormulaFunction::valueAt(double x, script::Deadline deadline)
{
    if (!m_formula.ok())
        return m_formula.error();
    return m_formula.value().valueAt(x, deadline, m_engine->regional());
}

} // namespace plotter
