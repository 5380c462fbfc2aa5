#include "plotter/sampling.h"

#include "plotter/abscissae.h"
#include "script/scriptcontrol.h"
#include "shell/engineerror.h"

#include <cmath>

namespace plotter {

namespace {

// 3.4028235E+38, the largest magnitude that the binary32 conversion accepts; a double just above
// the largest binary32 still rounds down to it.
constexpr double SingleLimit = 3.4028235e38;

std::optional<float> singleFromDouble(double d)
{
    if (!(std::fabs(d) <= SingleLimit))
        return std::nullopt;
    return float(d);
}

// Why a value gives no y, as the language's conversion to Single would say it.
script::ScriptError conversionFailure(const script::Value &value)
{
    const bool tooLarge = value.isNumber();
    const int number = tooLarge ? script::err::Overflow : script::err::TypeMismatch;
    return { number, script::ErrorDescription(number), 0 };
}

} // namespace

std::optional<float> SingleFromValue(const script::Value &value, const script::Regional &regional)
{
    using script::Type;
    switch (value.type()) {
    case Type::Empty:
        return 0.0f;
    case Type::Boolean:
        return value.asBoolean() ? -1.0f : 0.0f;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return float(value.asInteger());
    case Type::Single:
        return singleFromDouble(value.asSingle());
    case Type::Double:
        return singleFromDouble(value.asDouble());
    case Type::Currency:
        return singleFromDouble(double(value.asCurrency()) / script::Value::CurrencyScale);
    case Type::String: {
        double number = 0;
        if (!script::NumberFromString(value.asString(), regional, number))
            return std::nullopt;
        return singleFromDouble(number);
    }
    case Type::Null:
    case Type::Date:
    case Type::Object:
    case Type::Array:
        return std::nullopt;
    }
    return std::nullopt;
}

Sampling SampleFormula(script::ScriptControl &engine, std::string_view formula)
{
    Sampling result;
    script::CompiledResult compiled = engine.Compile(formula, "x");
    if (!compiled.ok()) {
        result.firstFailure = compiled.error();
        return result;
    }
    script::CompiledExpression &expression = compiled.expression();
    const script::Regional &regional = engine.regional();
    const auto samples = Abscissae();
    result.points.reserve(samples.size());
    for (const Abscissa &sample : samples) {
        const script::EvalResult evaluation = expression.evaluate(sample.value);
        if (!evaluation.ok()) {
            if (!result.firstFailure)
                result.firstFailure = evaluation.error();
            continue;
        }
        const script::Value &value = evaluation.value();
        // Nearly every sample is a Double, which converts right here rather than through a call.
        const std::optional<float> y = value.type() == script::Type::Double
            ? singleFromDouble(value.asDouble())
            : SingleFromValue(value, regional);
        if (!y) {
            if (!result.firstFailure)
                result.firstFailure = conversionFailure(value);
            continue;
        }
        result.points.push_back({ sample.x, *y });
    }
    return result;
}

std::string FailureMessage(const script::ScriptError &error)
{
    return EngineErrorMessage(error);
}

} // namespace plotter
