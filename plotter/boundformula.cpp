#include "plotter/boundformula.h"

#include "script/currency.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace plotter {

namespace {

// The names every formula of the plot is given, in the order of their values: the abscissa
// first, which the engine's fast form holds in its register.
struct FixedName {
    std::string_view spelling;
    double value;
};
constexpr FixedName FixedNames[] = {
    { "x", 0 },
    { "pi", std::numbers::pi },
    { "e", std::numbers::e },
};

// Every spelling of a name in upper and lower case, since the engine binds names with regard to
// case.
std::vector<std::string> caseVariants(std::string_view name)
{
    std::vector<std::string> variants { std::string(name) };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!std::isalpha(static_cast<unsigned char>(c)))
            continue;
        const std::size_t count = variants.size();
        for (std::size_t v = 0; v < count; ++v) {
            std::string other = variants[v];
            other[i] = std::islower(static_cast<unsigned char>(c))
                ? char(std::toupper(static_cast<unsigned char>(c)))
                : char(std::tolower(static_cast<unsigned char>(c)));
            variants.push_back(std::move(other));
        }
    }
    return variants;
}

} // namespace

std::optional<double> DoubleFromValue(const script::Value &value, const script::Regional &regional)
{
    using script::Type;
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
        return double(value.asSingle());
    case Type::Double:
        return value.asDouble();
    case Type::Currency:
        return script::currency::ToDouble(value.asCurrency());
    case Type::String: {
        double number = 0;
        if (!script::NumberFromString(value.asString(), regional, number))
            return std::nullopt;
        return number;
    }
    case Type::Null:
    case Type::Date:
    case Type::Object:
    case Type::Array:
        return std::nullopt;
    }
    return std::nullopt;
}

BoundFormula::BoundFormula(
    script::CompiledExpression expression, std::vector<double> values, std::size_t abscissaSlots)
    : m_expression(std::move(expression))
    , m_values(std::move(values))
    , m_abscissaSlots(abscissaSlots)
{
}

script::Result<BoundFormula> BoundFormula::Compile(
    script::ScriptControl &engine, std::string_view formula, std::span<const Parameter> parameters)
{
    std::vector<std::string> spellings;
    std::vector<double> values;
    const auto bind = [&](std::string_view name, double value) {
        for (std::string &variant : caseVariants(name)) {
            spellings.push_back(std::move(variant));
            values.push_back(value);
        }
    };
    for (const FixedName &name : FixedNames)
        bind(name.spelling, name.value);
    const std::size_t abscissaSlots = caseVariants(FixedNames[0].spelling).size();
    for (const Parameter &parameter : parameters)
        bind(parameter.name, parameter.value);
    const std::vector<std::string_view> names(spellings.begin(), spellings.end());
    script::Result<script::CompiledExpression> compiled = engine.Compile(formula, names);
    if (!compiled.ok())
        return compiled.error();
    return BoundFormula(std::move(compiled.value()), std::move(values), abscissaSlots);
}

std::variant<double, script::ScriptError> BoundFormula::valueAt(
    double x, script::Deadline deadline, const script::Regional &regional)
{
    const script::EvalResult result = evaluate(x, deadline);
    if (!result.ok())
        return result.error();
    if (const std::optional<double> y = DoubleFromValue(result.value(), regional))
        return *y;
    return script::ScriptError { script::err::TypeMismatch,
        script::ErrorDescription(script::err::TypeMismatch), 0 };
}

} // namespace plotter
