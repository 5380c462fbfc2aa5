#include "plotter/parameters.h"

#include "plotter/boundformula.h"

#include "script/numberformat.h"
#include "texts/numtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace plotter {

namespace {

// The number typed into a range's box, or the message that refuses it.
script::Result<double, std::string> readEnd(std::string_view parameter, const char *whichEnd,
    std::string_view text, std::string_view separator)
{
    const std::string box = std::string(whichEnd) + " параметра " + std::string(parameter);
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos)
        return "Введите число: " + box + ".";
    if (!texts::IsWholeNumber(text, separator))
        return "Нужно число (" + box + "), а введено «" + std::string(text) + "».";
    const std::optional<double> number = texts::NumberFromText(text, separator);
    if (!number || !std::isfinite(*number))
        return "Слишком большое число: " + box + ".";
    return *number;
}

} // namespace

std::vector<std::string> ParametersOf(
    script::ScriptControl &engine, std::span<const std::string> formulas)
{
    std::vector<std::string> names;
    for (const std::string &formula : formulas) {
        for (std::string &name : BoundFormula::UnboundNames(engine, formula)) {
            const auto same = [&name](const std::string &other) { return SameName(name, other); };
            if (std::none_of(names.begin(), names.end(), same))
                names.push_back(std::move(name));
        }
    }
    return names;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string TooManyParametersMessage(std::span<const std::string> names)
{
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "" : ", ") + name;
    return "В формулах " + std::to_string(names.size()) + " параметров (" + list
        + "), а ползунков может быть не более " + std::to_string(MostParameters)
        + ". Проверьте, нет ли в формулах опечаток: неизвестное имя становится параметром.";
}

script::Result<ParameterRange, std::string> ReadParameterRange(std::string_view parameter,
    std::string_view low, std::string_view high, std::string_view separator)
{
    ParameterRange range;
    script::Result<double, std::string> read = readEnd(parameter, "начало", low, separator);
    if (!read.ok())
        return read.error();
    range.low = read.value();
    read = readEnd(parameter, "конец", high, separator);
    if (!read.ok())
        return read.error();
    range.high = read.value();
    if (range.low == range.high)
        return "Начало и конец диапазона параметра " + std::string(parameter)
            + " совпадают: ползунку некуда двигаться.";
    if (range.low > range.high)
        return "Начало диапазона параметра " + std::string(parameter) + " ("
            + script::GeneralNumberText(range.low, 15, separator) + ") больше его конца ("
            + script::GeneralNumberText(range.high, 15, separator) + ").";
    return range;
}

} // namespace plotter
