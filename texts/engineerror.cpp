#include "texts/engineerror.h"

#include "script/sourcetext.h"
#include "texts/asciidigit.h"

namespace texts {

namespace {

constexpr std::string_view DecimalPointNote = "В формулах десятичный разделитель — точка.";

// Whether the character at the 1-based position is a comma with a digit on either side.
bool decimalCommaAt(std::string_view text, int position)
{
    std::size_t counted = 0;
    int countedPosition = 1;
    for (std::size_t at = text.find(','); at != std::string_view::npos;
         at = text.find(',', at + 1)) {
        countedPosition += script::CharacterPosition(text.substr(counted), at - counted) - 1;
        counted = at;
        if (countedPosition >= position)
            return countedPosition == position && at > 0 && IsAsciiDigit(text[at - 1])
                && at + 1 < text.size() && IsAsciiDigit(text[at + 1]);
    }
    return false;
}

} // namespace

std::string EngineErrorMessage(const script::ScriptError &error, std::string_view expression,
    std::string_view regionalSeparator)
{
    if (error.position <= 0)
        return error.description;
    std::string message = error.description + " (позиция " + std::to_string(error.position) + ")";
    if (regionalSeparator == "," && decimalCommaAt(expression, error.position)) {
        message += '\n';
        message += DecimalPointNote;
    }
    return message;
}

} // namespace texts
