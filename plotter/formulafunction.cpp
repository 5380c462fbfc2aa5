#include "plotter/formulafunction.h"

#include "script/currency.h"

#include <cmath>

namespace plotter {

FormulaFunction::FormulaFunction(script::ScriptControl &engine, std::string_view formula)
    : m_engine(&engine)
{
    script::Result<script::CompiledExpression> compiled = engine.Compile(formula, "x");
    if (compiled.ok())
        m_compiled.emplace(std::move(compiled.value()));
    else
        m_compileFailure = compiled.error();
}

script::Result<double> FormulaFunction::valueAt(double x, script::Deadline deadline)
{
    if (!m_compiled)
        return *m_compileFailure;
    const script::EvalResult evaluation = m_compiled->evaluate(x, deadline);
    if (!evaluation.ok())
        return evaluation.error();
    const script::Value &value = evaluation.value();
    if (const std::optional<double> y = DoubleFromValue(value, m_engine->regional()))
        return *y;
    const int number = value.isNumber() ? script::err::Overflow : script::err::TypeMismatch;
    return script::ScriptError { number, script::ErrorDescription(number), 0 };
}

std::optional<double> DoubleFromValue(const script::Value &value, const script::Regional &regional)
{
    using script::Type;
    double number = 0;
    switch (value.type()) {
    case Type::Empty:
        return 0.0;
    case Type::Boolean:
        return value.asBoolean() ? -1.0 : 0.0;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return double(value.asInteger());
    case Type::Single:
        number = value.asSingle();
        break;
    case Type::Double:
        number = value.asDouble();
        break;
    case Type::Currency:
        number = script::currency::ToDouble(value.asCurrency());
        break;
    case Type::String:
        if (!script::NumberFromString(value.asString(), regional, number))
            return std::nullopt;
        break;
    case Type::Null:
    case Type::Date:
    case Type::Object:
    case Type::Array:
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace plotter
