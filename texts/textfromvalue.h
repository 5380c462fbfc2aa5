#pragma once

#include "script/regional.h"
#include "script/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace texts {

// The text the formula calculator shows for an evaluation result: numbers in the general number
// form with the regional decimal separator (Double 15, Single 7 significant digits), whole numbers
// in decimal, Currency with up to four decimals, strings unchanged, Empty as "", Booleans as
// "True"/"False", dates in the regional short date and time form, Null as "Null". Gives nothing
// for a value without a text form (an array, an object): the language's type mismatch (13).
std::optional<std::string> TextFromValue(
    const script::Value &value, const script::Regional &regional);

// The same with the given decimal separator in place of the regional one for numbers: the
// formula calculator writes its results in the language's own form, with ".".
std::optional<std::string> TextFromValue(const script::Value &value,
    const script::Regional &regional, std::string_view decimalSeparator);

} // namespace texts
