#pragma once

#include "script/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace script {

// The language's general number form, the one number writer of the program: `digits`
// significant digits, fixed notation for decimal exponents -4 ≤ e < digits, as CStr writes
// Doubles (15) and Singles (7), with the given decimal separator; trailing zeros dropped,
// "d.dddE+XX" with at least two exponent digits otherwise. The number texts of the windows are
// written with it too.
std::string GeneralNumberText(double value, int digits, std::string_view decimalSeparator);
// A Currency amount (ten-thousandths) with up to four decimals.
std::string CurrencyText(std::int64_t tenThousandths, std::string_view decimalSeparator);
// CStr of a Single, Double or Currency value with the given decimal separator; nothing for the
// other subtypes.
std::optional<std::string> NumberValueText(const Value &value, std::string_view decimalSeparator);

} // namespace script
