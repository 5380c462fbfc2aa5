#include "script/values/conversions.h"
#include "script/base/asciidigit.h"
#include "script/currency.h"
#include "script/dates/calendar.h"
#include "script/error.h"
#include "script/numberformat.h"
#include "script/regional.h"
#include "script/value.h"
#include "script/values/numberrange.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace script {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0;
}

bool startsWith(std::u16string_view s, std::size_t at, std::u16string_view prefix)
{
    return !prefix.empty() && s.substr(at, prefix.size()) == prefix;
}

// Rounds half to even and checks the range, as CInt and CLng do.
std::int64_t roundedWhole(double d, double low, double high)
{
    if (std::isnan(d))
        throw ScriptException(err::Overflow);
    const double r = std::nearbyint(d);
    if (r < low || r > high)
        throw ScriptException(err::Overflow);
    return std::int64_t(r);
}

// What a string holds as a number: the value of "&H…"/"&O…", or the decimal number in the C form
// that from_chars reads, so that Currency can take its digits as they are written.
struct NumberText {
    bool radix = false;
    double radixValue = 0;
    std::string plain;
};

// The text without its leading and trailing blanks.
std::u16string_view trimBlanks(std::u16string_view s)
{
    std::size_t first = 0;
    std::size_t end = s.size();
    while (first < end && isBlank(s[first]))
        ++first;
    while (end > first && isBlank(s[end - 1]))
        --end;
    return s.substr(first, end - first);
}

// radix: "&" ("H" hex digits | "O" octal digits), at most 32 bits, the letter in either case; up
// to 16 bits are an Integer's, more a Long's
bool readRadix(std::u16string_view s, NumberText &out)
{
    const char16_t kind = s[1] | 0x20;
    const int base = kind == u'h' ? 16 : kind == u'o' ? 8 : 0;
    if (!base || s.size() == 2)
        return false;
    std::uint64_t value = 0;
    for (const char16_t c : s.substr(2)) {
        int d = IsAsciiDigit(c)                        ? c - u'0'
            : (c | 0x20) >= u'a' && (c | 0x20) <= u'f' ? (c | 0x20) - u'a' + 10
                                                       : 99;
        if (d >= base)
            return false;
        value = value * unsigned(base) + unsigned(d);
        if (value > 0xFFFFFFFFu)
            return false;
    }
    out.radix = true;
    if (value <= 0xFFFF)
        out.radixValue = value >= 0x8000 ? double(value) - 65536.0 : double(value);
    else
        out.radixValue = value >= 0x80000000u ? double(value) - 4294967296.0 : double(value);
    return true;
}

// mantissa: ["+" | "-"] digits and group separators [("." | decimal separator) digits], at least
// one digit; appended to `plain` in the C form. Gives the offset past it, or 0 without a digit.
std::size_t readMantissa(std::u16string_view s, const Regional &regional, std::string &plain)
{
    const std::u16string decimal = Utf16FromUtf8(regional.decimalSeparator);
    const std::u16string group = Utf16FromUtf8(regional.groupSeparator);
    std::size_t i = 0;
    if (s[i] == u'+' || s[i] == u'-')
        plain += char(s[i++]);
    bool digits = false;
    bool point = false;
    while (i < s.size()) {
        const char16_t c = s[i];
        if (IsAsciiDigit(c)) {
            plain += char(c);
            digits = true;
            ++i;
        } else if (!point && (c == u'.' || startsWith(s, i, decimal))) {
            plain += '.';
            point = true;
            i += startsWith(s, i, decimal) ? decimal.size() : 1;
        } else if (!point && digits && startsWith(s, i, group) && group != decimal) {
            i += group.size();
        } else {
            break;
        }
    }
    return digits ? i : 0;
}

// exponent: ("e" | "E" | "d" | "D") ["+" | "-"] digits, the whole rest of the text
bool readExponent(std::u16string_view s, std::string &plain)
{
    if (s[0] != u'e' && s[0] != u'E' && s[0] != u'd' && s[0] != u'D')
        return false;
    std::string exponent = "e";
    std::size_t j = 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
        exponent += char(s[j++]);
    bool exponentDigits = false;
    while (j < s.size() && IsAsciiDigit(s[j])) {
        exponent += char(s[j++]);
        exponentDigits = true;
    }
    if (!exponentDigits || j != s.size())
        return false;
    plain += exponent;
    return true;
}

// number text: blanks (radix | mantissa [exponent]) blanks
bool readNumberText(std::u16string_view s, const Regional &regional, NumberText &out)
{
    s = trimBlanks(s);
    if (s.empty())
        return false;
    if (s[0] == u'&' && s.size() > 1)
        return readRadix(s, out);
    const std::size_t end = readMantissa(s, regional, out.plain);
    if (end == 0)
        return false;
    return end == s.size() || readExponent(s.substr(end), out.plain);
}

} // namespace

bool NumberFromString(std::u16string_view s, const Regional &regional, double &number)
{
    NumberText text;
    if (!readNumberText(s, regional, text))
        return false;
    if (text.radix) {
        number = text.radixValue;
        return true;
    }
    const std::string &plain = text.plain;
    const char *first = plain.data() + (plain[0] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(first, plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range the language reports the overflow when it converts; below it
        // the number is 0.
        number = text::IsBelowDoubleRange(plain) ? 0.0 : std::numeric_limits<double>::infinity();
        return true;
    }
    if (result.ec != std::errc())
        return false;
    number = value;
    return true;
}

double ToDouble(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Empty:
        return 0;
    case Type::Null:
        throw ScriptException(err::InvalidUseOfNull);
    case Type::Boolean:
        return v.asBoolean() ? -1 : 0;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return double(v.asInteger());
    case Type::Single:
        return v.asSingle();
    case Type::Double:
    case Type::Date:
        return v.asDouble();
    case Type::Currency:
        return currency::ToDouble(v.asCurrency());
    case Type::String: {
        double d = 0;
        if (!NumberFromString(v.asString(), regional, d))
            throw ScriptException(err::TypeMismatch);
        if (!std::isfinite(d))
            throw ScriptException(err::Overflow);
        return d;
    }
    case Type::Object:
    case Type::Array:
        break;
    }
    throw ScriptException(err::TypeMismatch);
}

std::int64_t currency::FromValue(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Empty:
        return 0;
    case Type::Null:
        throw ScriptException(err::InvalidUseOfNull);
    case Type::Boolean:
        return v.asBoolean() ? -Value::CurrencyScale : 0;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return v.asInteger() * Value::CurrencyScale;
    case Type::Single:
        return FromSingle(v.asSingle());
    case Type::Double:
    case Type::Date:
        return FromDouble(v.asDouble());
    case Type::Currency:
        return v.asCurrency();
    case Type::String: {
        NumberText text;
        if (!readNumberText(v.asString(), regional, text))
            throw ScriptException(err::TypeMismatch);
        if (text.radix)
            return std::int64_t(text.radixValue) * Value::CurrencyScale;
        const std::optional<std::int64_t> amount = FromPlainText(text.plain);
        if (!amount)
            throw ScriptException(err::Overflow);
        return *amount;
    }
    case Type::Object:
    case Type::Array:
        break;
    }
    throw ScriptException(err::TypeMismatch);
}

std::int32_t ToLong(const Value &v, const Regional &regional)
{
    if (v.type() == Type::Currency) {
        // Exact half-to-even on the ten-thousandths, without passing through a double.
        const std::int64_t units = v.asCurrency();
        std::int64_t whole = units / 10000;
        const std::int64_t rest = units % 10000;
        if (rest > 5000 || (rest == 5000 && whole % 2 != 0))
            ++whole;
        else if (rest < -5000 || (rest == -5000 && whole % 2 != 0))
            --whole;
        if (whole < std::numeric_limits<std::int32_t>::min()
            || whole > std::numeric_limits<std::int32_t>::max())
            throw ScriptException(err::Overflow);
        return std::int32_t(whole);
    }
    return std::int32_t(roundedWhole(ToDouble(v, regional), -2147483648.0, 2147483647.0));
}

std::int16_t ToInteger(const Value &v, const Regional &regional)
{
    const std::int32_t n = ToLong(v, regional);
    if (n < -32768 || n > 32767)
        throw ScriptException(err::Overflow);
    return std::int16_t(n);
}

bool ToBoolean(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Boolean:
        return v.asBoolean();
    case Type::String: {
        const std::u16string &s = v.asString();
        std::u16string lower;
        for (char16_t c : s)
            lower += c < 0x80 ? char16_t(std::tolower(int(c))) : c;
        if (lower == u"true" || lower == u"#true#")
            return true;
        if (lower == u"false" || lower == u"#false#")
            return false;
        double d = 0;
        if (!NumberFromString(s, regional, d))
            throw ScriptException(err::TypeMismatch);
        return d != 0;
    }
    default:
        return ToDouble(v, regional) != 0;
    }
}

std::u16string ToString(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Empty:
        return {};
    case Type::Null:
        throw ScriptException(err::InvalidUseOfNull);
    case Type::Boolean:
        return v.asBoolean() ? u"True" : u"False";
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return Utf16FromUtf8(std::to_string(v.asInteger()));
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return Utf16FromUtf8(*NumberValueText(v, regional.decimalSeparator));
    case Type::Date:
        return Utf16FromUtf8(TextFromDate(v.asDouble(), regional));
    case Type::String:
        return v.asString();
    case Type::Object:
    case Type::Array:
        break;
    }
    throw ScriptException(err::TypeMismatch);
}

} // namespace script
