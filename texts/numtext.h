#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace texts {

// Conversions between the texts of the text boxes and numbers, shared by every tool.
// The regional decimal separator is passed in by the caller (the windows read QLocale at the
// moment of each click), so these functions keep no state and read no settings.

// Reads the leading number of a text; a text without a number is 0. Blanks, tabs and line feeds
// are ignored wherever they stand. "." is always a decimal point; the regional separator is
// accepted as one too, so that what TextFromNumber writes reads back whole. Gives nothing only
// for a number beyond the double range.
std::optional<double> NumberFromText(std::string_view text, std::string_view regionalSeparator);

// Whether the text, without the blanks that NumberFromText ignores, is one number and nothing
// else: what NumberFromText reads is the whole text («1.5», «2,5» under the regional separator
// ",", «&HFF», «1E400»), not a part of it («1+1», «3x», «abc», «»).
bool IsWholeNumber(std::string_view text, std::string_view regionalSeparator);

// A finite double in the general number format: 15 significant digits, fixed notation for
// decimal exponents -4..14, otherwise d.dddE+XX; the given decimal separator. The engine's own
// number writer, so that a number reads the same in a text box as in CStr.
std::string TextFromNumber(double value, std::string_view decimalSeparator);

// A finite single in the plotter's locale-independent form: the engine's 7-digit form of it with
// a leading blank for zero and positive values and no digit before the point below 1 (" .005",
// "-.5").
std::string PlainTextFromSingle(float value);

} // namespace texts
