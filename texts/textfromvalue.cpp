#include "texts/textfromvalue.h"

#include "script/error.h"
#include "script/numberformat.h"

namespace texts {

std::optional<std::string> TextFromValue(
    const script::Value &value, const script::Regional &regional)
{
    switch (value.type()) {
    case script::Type::Null:
        return std::string("Null");
    case script::Type::Object:
    case script::Type::Array:
        return std::nullopt;
    default:
        // Every other subtype has the language's own string form.
        return script::Utf8FromUtf16(script::ToString(value, regional));
    }
}

std::optional<std::string> TextFromValue(
    const script::Value &value, const script::Regional &regional, std::string_view decimalSeparator)
{
    if (std::optional<std::string> number = script::NumberValueText(value, decimalSeparator))
        return number;
    return TextFromValue(value, regional);
}

} // namespace texts
