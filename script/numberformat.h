#pragma once

#include <cstdint>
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

} // namespace script
