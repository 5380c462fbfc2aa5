#pragma once

#include "script/regional.h"
#include "script/value.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The Currency subtype is a decimal number with four places, held as a whole number of
// ten-thousandths. Its arithmetic is exact: a number becomes Currency by its decimal digits,
// rounded half to even to four places (never through a binary product), and every result that
// leaves the range -922337203685477.5808 … 922337203685477.5807 is an overflow (6), never clamped.
namespace script::currency {

// The amount of a number written in the C form that from_chars reads ("-12.5", "1.25e+20");
// nothing if it lies beyond the range.
std::optional<std::int64_t> FromPlainText(std::string_view plain);
// The amount of a Double or a Single: the decimal value of its shortest text that reads back as
// the same number, as the language reads it. Raises 6 beyond the range.
std::int64_t FromDouble(double d);
std::int64_t FromSingle(float f);
// The language's CCur of any value: 94 for Null, 13 for a value without a number, 6 beyond the
// range. Strings are read in the given regional form.
std::int64_t FromValue(const Value &v, const Regional &regional);

// The Double nearest to an amount.
double ToDouble(std::int64_t units);

// Sum, difference and product of amounts; the product is rounded half to even to four places.
std::int64_t Add(std::int64_t a, std::int64_t b);
std::int64_t Subtract(std::int64_t a, std::int64_t b);
std::int64_t Multiply(std::int64_t a, std::int64_t b);

// An amount rounded half to even to `decimals` places (0 … 3), as Round does.
std::int64_t Round(std::int64_t units, int decimals);
// The whole amount at or below (Int) and toward zero (Fix).
std::int64_t Floor(std::int64_t units);
std::int64_t Truncate(std::int64_t units);

} // namespace script::currency
