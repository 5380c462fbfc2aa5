#include "plotter/boundformula.h"

#include "script/currency.h"

#include <cmath>
#include <numbers>
#include <string>

namespace plotter {

namespace {

// The names every formula of the plot is given, without regard to case, in the order of their
// values: the abscissa first, which the engine's fast form holds in its register.
struct FixedName {
    std::string_view spelling;
    double value;
};
constexpr FixedName FixedNames[] = {
    { "x", 0 },
    { "pi", std::numbers::pi },
    { "e", std::numbers::e },
};

} // namespace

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

BoundFormula::BoundFormula(script::CompiledExpression expression, std::vector<double> values)
    : m_expression(std::move(expression))
    , m_values(std::move(values))
{
    m_readsXOnly = true;
    for (std::size_t i = 1; i < m_values.size(); ++i)
        m_readsXOnly = m_readsXOnly && !m_expression.readsName(i);
}

script::Result<BoundFormula> BoundFormula::Compile(
    script::ScriptControl &engine, std::string_view formula, std::span<const Parameter> parameters)
{
    std::vector<script::BoundName> names;
    std::vector<double> values;
    for (const FixedName &name : FixedNames) {
        names.push_back({ name.spelling, true });
        values.push_back(name.value);
    }
    for (const Parameter &parameter : parameters) {
        names.push_back({ parameter.name, true });
        values.push_back(parameter.value);
    }
    script::Result<script::CompiledExpression> compiled = engine.Compile(formula, names);
    if (!compiled.ok())
        return compiled.error();
    return BoundFormula(std::move(compiled.value()), std::move(values));
}

std::vector<std::string> BoundFormula::UnboundNames(
    script::ScriptControl &engine, std::string_view formula)
{
    script::Result<BoundFormula> bound = Compile(engine, formula);
    std::vector<std::string> names;
    if (bound.ok())
        for (const script::NameToken &name : bound.value().m_expression.unboundNames())
            names.emplace_back(name.spelling);
    return names;
}

script::Result<double> BoundFormula::valueAt(
    double x, script::Deadline deadline, const script::Regional &regional)
{
    const script::EvalResult result = evaluate(x, deadline);
    if (!result.ok())
        return result.error();
    const script::Value &value = result.value();
    if (const std::optional<double> y = DoubleFromValue(value, regional))
        return *y;
    const int number = value.isNumber() ? script::err::Overflow : script::err::TypeMismatch;
    return script::ScriptError { number, script::ErrorDescription(number), 0 };
}

} // namespace plotter
