#include "formula/evaluation.h"

#include "script/scriptcontrol.h"
#include "texts/engineerror.h"
#include "texts/numtext.h"
#include "texts/textboxlimit.h"
#include "texts/textfromvalue.h"

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace formula {

namespace {

// What each exponent box asks for when the display needs it and it holds no number.
struct ExponentBox {
    std::string_view blank;
    std::string_view notANumber;
};
constexpr ExponentBox Text2 { "Введите показатель степени",
    "Показатель степени должен быть числом" };
constexpr ExponentBox Text10 { "Введите показатель функции",
    "Показатель функции должен быть числом" };
constexpr std::string_view TooLarge = "Слишком большое число";

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

// A refusal of the window's own, not an error of the language: it has no number.
script::ScriptError refusal(std::string message, int position = 0)
{
    return { 0, std::move(message), position };
}

// The box's number, or the refusal.
script::Result<double> numberFrom(
    std::string_view box, const ExponentBox &which, std::string_view regionalSeparator)
{
    if (isBlank(box))
        return refusal(std::string(which.blank));
    if (!texts::IsWholeNumber(box, regionalSeparator))
        return refusal(std::string(which.notANumber));
    const std::optional<double> value = texts::NumberFromText(box, regionalSeparator);
    if (!value)
        return refusal(std::string(TooLarge));
    return *value;
}

// The names a formula reads as numbers: the exponent boxes' X and x, each as written, and the
// constants pi and e in any case, in the places of BoundValues.
constexpr script::BoundName FormulaNames[] = {
    { "X", false },
    { "x", false },
    { "pi", true },
    { "e", true },
};
constexpr int BoxNames = 2;

// A name that is neither bound nor the language's reads as Empty in the language, which would
// hide a mistyped name behind a silent 0.
script::ScriptError undefinedName(const script::NameToken &name)
{
    return { script::err::VariableUndefined,
        "Переменная не определена: '" + std::string(name.spelling)
            + "'. В формулах есть X и x (показатели), pi и e.",
        name.position };
}

// The numbers of FormulaNames for the compiled display: only the boxes of the names it reads
// are read, Text2 first.
script::Result<std::vector<double>> boundValues(const script::CompiledExpression &compiled,
    std::string_view text2, std::string_view text10, std::string_view regionalSeparator)
{
    std::vector<double> values { 0, 0, std::numbers::pi, std::numbers::e };
    const std::pair<const ExponentBox *, std::string_view> boxes[BoxNames]
        = { { &Text2, text2 }, { &Text10, text10 } };
    for (int i = 0; i < BoxNames; ++i) {
        if (!compiled.readsName(std::size_t(i)))
            continue;
        script::Result<double> value
            = numberFrom(boxes[i].second, *boxes[i].first, regionalSeparator);
        if (!value.ok())
            return value.error();
        values[std::size_t(i)] = value.value();
    }
    return values;
}

// The value of the compiled display with its names bound, or why there is none.
script::EvalResult evaluate(script::CompiledExpression &compiled, std::string_view display,
    std::string_view text2, std::string_view text10, std::string_view separator)
{
    if (!compiled.unboundNames().empty())
        return undefinedName(compiled.unboundNames().front());
    script::Result<std::vector<double>> values = boundValues(compiled, text2, text10, separator);
    if (!values.ok())
        return values.error();
    script::EvalResult result = compiled.evaluate(values.value());
    if (!result.ok())
        return refusal(
            texts::EngineErrorMessage(result.error(), display, separator), result.error().position);
    return result;
}

} // namespace

script::Result<std::string> EvaluateDisplay(std::string_view display, std::string_view text2,
    std::string_view text10, script::ScriptControl &engine)
{
    const std::string_view separator = engine.regional().decimalSeparator;
    script::Result<script::CompiledExpression> compiled = engine.Compile(display, FormulaNames);
    if (!compiled.ok())
        return refusal(texts::EngineErrorMessage(compiled.error(), display, separator),
            compiled.error().position);
    const script::EvalResult result = evaluate(compiled.value(), display, text2, text10, separator);
    if (!result.ok())
        return result.error();
    std::optional<std::string> text = texts::TextFromValue(result.value(), engine.regional(), ".");
    if (!text) {
        return refusal(texts::EngineErrorMessage(
            { script::err::TypeMismatch, script::ErrorDescription(script::err::TypeMismatch), 0 }));
    }
    if (!texts::FitsTextBox(*text)) {
        return refusal("Результат слишком длинный для показа: его длина "
            + std::to_string(texts::TextBoxLength(*text)) + ", а в дисплей помещается не больше "
            + std::to_string(texts::MaxTextBoxLength) + " символов");
    }
    return std::move(*text);
}

} // namespace formula
