#include "formula/evaluation.h"

#include "script/scriptcontrol.h"
#include "script/sourcetext.h"
#include "texts/engineerror.h"
#include "texts/numtext.h"
#include "texts/textboxlimit.h"
#include "texts/textfromvalue.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace formula {

namespace {

// What each exponent box asks for when the display needs it and it holds no number.
struct ExponentBox {
    std::string_view name; // the name in the display that stands for the box's number
    std::string_view blank;
    std::string_view notANumber;
};
constexpr ExponentBox Text2 { "X", "Введите показатель степени",
    "Показатель степени должен быть числом" };
constexpr ExponentBox Text10 { "x", "Введите показатель функции",
    "Показатель функции должен быть числом" };
constexpr std::string_view TooLarge = "Слишком большое число";

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

// The box's number, or the refusal.
std::optional<double> numberFrom(std::string_view box, const ExponentBox &which,
    std::string_view regionalSeparator, std::string &refusal)
{
    if (isBlank(box)) {
        refusal = which.blank;
        return std::nullopt;
    }
    if (!texts::IsWholeNumber(box, regionalSeparator)) {
        refusal = which.notANumber;
        return std::nullopt;
    }
    const std::optional<double> value = texts::NumberFromText(box, regionalSeparator);
    if (!value)
        refusal = TooLarge;
    return value;
}

// The names that the display's evaluation binds, each with its box's number.
struct Bound {
    std::vector<std::string_view> names;
    std::vector<double> values;
};

// The names X and x that the display holds, as the lexer reads them, bound to their boxes'
// numbers; only the boxes of those names are read, Text2 first.
std::optional<Bound> bindExponents(std::string_view display, std::string_view text2,
    std::string_view text10, std::string_view regionalSeparator, std::string &refusal)
{
    std::vector<script::NameToken> names;
    // Most displays hold neither letter, and then no name can be X or x.
    if (display.find_first_of("Xx") != std::string_view::npos)
        names = script::StandaloneNames(display);
    Bound bound;
    for (const auto &[box, text] : { std::pair { &Text2, text2 }, std::pair { &Text10, text10 } }) {
        // A structured binding is named in the lambda through a copy: clang before 16 cannot
        // capture one.
        const std::string_view boxName = box->name;
        if (std::ranges::none_of(names,
                [boxName](const script::NameToken &name) { return name.spelling == boxName; }))
            continue;
        const std::optional<double> value = numberFrom(text, *box, regionalSeparator, refusal);
        if (!value)
            return std::nullopt;
        bound.names.push_back(box->name);
        bound.values.push_back(*value);
    }
    return bound;
}

Answer refused(std::string message, int errorPosition = 0)
{
    return { std::nullopt, std::move(message), errorPosition };
}

// The value of the display with its names bound: a syntax error comes from the compile, the
// others from the run.
script::EvalResult evaluate(
    std::string_view display, const Bound &bound, script::ScriptControl &engine)
{
    script::Result<script::CompiledExpression> compiled = engine.Compile(display, bound.names);
    if (!compiled.ok())
        return compiled.error();
    return compiled.value().evaluate(bound.values);
}

} // namespace

Answer EvaluateDisplay(std::string_view display, std::string_view text2, std::string_view text10,
    script::ScriptControl &engine)
{
    const std::string_view separator = engine.regional().decimalSeparator;
    std::string refusal;
    const std::optional<Bound> bound = bindExponents(display, text2, text10, separator, refusal);
    if (!bound)
        return refused(std::move(refusal));

    const script::EvalResult result = evaluate(display, *bound, engine);
    if (!result.ok())
        return refused(
            texts::EngineErrorMessage(result.error(), display, separator), result.error().position);
    std::optional<std::string> text = texts::TextFromValue(result.value(), engine.regional(), ".");
    if (!text) {
        return refused(texts::EngineErrorMessage(
            { script::err::TypeMismatch, script::ErrorDescription(script::err::TypeMismatch), 0 }));
    }
    if (!texts::FitsTextBox(*text)) {
        return refused("Результат слишком длинный для показа: его длина "
            + std::to_string(texts::TextBoxLength(*text)) + ", а в дисплей помещается не больше "
            + std::to_string(texts::MaxTextBoxLength) + " символов");
    }
    return { std::move(text), {} };
}

} // namespace formula
