#include "calculator/calculatorops.h"

#include "texts/numtext.h"
#include "texts/textboxlimit.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>

namespace calculator {

namespace {

constexpr const char *OperandTooLarge = "Слишком большое число";
constexpr const char *Overflow = "Переполнение";
constexpr const char *NotComputable = "Не вычисляется";

constexpr bool never(double, double)
{
    return false;
}

struct Rule {
    Operation operation;
    bool readsSecond;
    // The refusal compares the operands exactly, before anything is computed.
    bool (*refused)(double a, double b);
    const char *refusal;
    double (*compute)(double a, double b);
    // Written instead of a result that is not a finite double.
    const char *failure;
};

// clang-format off
constexpr Rule Rules[] = {
    { Operation::Sum,        true,  never,
      nullptr,                      [](double a, double b) { return a + b; }, Overflow },
    { Operation::Difference, true,  never,
      nullptr,                      [](double a, double b) { return a - b; }, Overflow },
    { Operation::Quotient,   true,  [](double, double b) { return b == 0; },
      "На ноль не делится!!!",      [](double a, double b) { return a / b; }, Overflow },
    { Operation::Product,    true,  never,
      nullptr,                      [](double a, double b) { return a * b; }, Overflow },
    { Operation::Power,      true,  [](double a, double b) { return a > 999 && b > 99; },
      NotComputable,                [](double a, double b) { return std::pow(a, b); }, NotComputable },
    { Operation::SquareRoot, false, [](double a, double) { return a < 0; },
      "нет корней",                 [](double a, double) { return std::sqrt(a); }, NotComputable },
    { Operation::Sine,       false, never,
      nullptr,                      [](double a, double) { return std::sin(a); }, NotComputable },
    { Operation::Cosine,     false, never,
      nullptr,                      [](double a, double) { return std::cos(a); }, NotComputable },
    // The guards compare with degree values while the functions take radians, on purpose.
    { Operation::Tangent,    false, [](double a, double) { return a == 90 || a == 270; },
      "Не сущ на 90 и 270",         [](double a, double) { return std::tan(a); }, NotComputable },
    { Operation::Cotangent,  false, [](double a, double) { return a == 0 || a == 180; },
      "Не существует на 0 и 180",   [](double a, double) { return std::cos(a) / std::sin(a); },
      Overflow },
};
// clang-format on

constexpr bool rulesFollowTheOperations()
{
    for (std::size_t i = 0; i < std::size(Rules); ++i)
        if (Rules[i].operation != Operation(i))
            return false;
    return std::size(Rules) == std::size_t(Operation::Cotangent) + 1;
}
static_assert(rulesFollowTheOperations(), "one rule per operation, in the order of Operation");

std::string &textOf(Texts &texts, Operand operand)
{
    return operand == Operand::First ? texts.first : texts.second;
}

// Writes the value read from source into target in normal form; a source beyond the double
// range leaves the target as it was.
void rewriteNumber(const std::string &source, std::string &target, std::string_view separator)
{
    if (const std::optional<double> value = texts::NumberFromText(source, separator))
        target = texts::TextFromNumber(*value, separator);
}

} // namespace

Texts Calculate(const Texts &texts, Operation operation, std::string_view separator)
{
    const Rule &rule = Rules[std::size_t(operation)];
    Texts result = texts;
    const std::optional<double> a = texts::NumberFromText(texts.first, separator);
    const std::optional<double> b
        = rule.readsSecond ? texts::NumberFromText(texts.second, separator) : std::optional(0.0);
    if (!a || !b) {
        result.answer = OperandTooLarge;
        return result;
    }
    if (rule.refused(*a, *b)) {
        result.answer = rule.refusal;
        return result;
    }
    const double value = rule.compute(*a, *b);
    result.answer = std::isfinite(value) ? texts::TextFromNumber(value, separator) : rule.failure;
    return result;
}

Texts AppendKey(const Texts &texts, Operand operand, char key)
{
    Texts result = texts;
    std::string &text = textOf(result, operand);
    if (texts::TextBoxLength(text) < std::size_t(texts::MaxTextBoxLength))
        text += key;
    return result;
}

Texts ChangeSign(const Texts &texts, Operand operand, std::string_view separator)
{
    Texts result = texts;
    std::string &text = textOf(result, operand);
    if (const std::optional<double> value = texts::NumberFromText(text, separator))
        text = texts::TextFromNumber(-*value, separator);
    return result;
}

Texts Reset(const Texts &texts)
{
    return { " ", " ", " ", texts.memory };
}

Texts StoreMemory(const Texts &texts, std::string_view separator)
{
    Texts result = texts;
    rewriteNumber(texts.answer, result.memory, separator);
    return result;
}

Texts RecallMemory(const Texts &texts, Operand operand, std::string_view separator)
{
    Texts result = texts;
    rewriteNumber(texts.memory, textOf(result, operand), separator);
    return result;
}

Texts ClearMemory(const Texts &texts)
{
    Texts result = texts;
    result.memory.clear();
    return result;
}

} // namespace calculator
