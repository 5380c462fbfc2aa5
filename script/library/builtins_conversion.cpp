#include "script/base/textunits.h"
#include "script/currency.h"
#include "script/dates/calendar.h"
#include "script/dates/datetext.h"
#include "script/library/builtinfunctions.h"
#include "script/library/builtins_support.h"
#include "script/values/bytetext.h"

// The conversion functions: a value to another subtype (CBool … CStr, CDate), a character to
// its code and back (Asc, Chr), a number to its hexadecimal or octal digits.

namespace script::builtins {

using namespace support;

namespace {

char16_t firstUnit(CallContext &ctx, const Value &v)
{
    const std::u16string s = Text(ctx, v);
    if (s.empty())
        throw ScriptException(err::InvalidCall);
    return s[0];
}

std::int32_t codeIn(CallContext &ctx, const Value &v, std::int32_t low, std::int32_t high)
{
    const std::int32_t code = Whole(ctx, v);
    if (code < low || code > high)
        throw ScriptException(err::InvalidCall);
    return code;
}

// Hex and Oct write Integers (and Booleans) as 16-bit and every other number as a 32-bit two's
// complement, after rounding it to a whole number.
std::uint32_t bitsOf(CallContext &ctx, const Value &v)
{
    switch (v.type()) {
    case Type::Empty:
        return 0;
    case Type::Byte:
        return std::uint32_t(v.asInteger());
    case Type::Integer:
        return std::uint32_t(v.asInteger()) & 0xFFFFu;
    case Type::Boolean:
        return v.asBoolean() ? 0xFFFFu : 0u;
    default:
        return std::uint32_t(Whole(ctx, v));
    }
}

Value inBase(CallContext &ctx, const Value &v, unsigned base)
{
    if (v.isNull())
        return Value::null();
    std::uint32_t n = bitsOf(ctx, v);
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string out;
    do {
        out.insert(out.begin(), digits[n % base]);
        n /= base;
    } while (n != 0);
    return Value::fromString(std::move(out));
}

} // namespace

namespace support {

int CurrentYear(CallContext &ctx)
{
    return CivilFromSerial(ctx.now()).year;
}

double DateArgument(CallContext &ctx, const Value &v)
{
    switch (v.type()) {
    case Type::Date:
        return v.asDouble();
    case Type::String: {
        const Regional &regional = ctx.regional();
        const auto read
            = datemath::DateFromText(v.asString(), regional, regional.dateOrder, CurrentYear(ctx));
        if (read)
            return *read;
        // A text that reads as no date but as a number is that number's date, as the number
        // itself would be («CDate("36526")» is 1 January 2000).
        double serial = 0;
        if (!NumberFromString(v.asString(), regional, serial))
            throw ScriptException(err::TypeMismatch);
        if (!IsValidDateSerial(serial))
            throw ScriptException(err::Overflow);
        return serial;
    }
    case Type::Object:
    case Type::Array:
        throw ScriptException(err::TypeMismatch);
    default: {
        const double serial = Number(ctx, v);
        if (!IsValidDateSerial(serial))
            throw ScriptException(err::Overflow);
        return serial;
    }
    }
}

} // namespace support

Value Asc(CallContext &ctx, Args a)
{
    const char16_t unit = firstUnit(ctx, a[0]);
    return Value::fromInteger(text::AnsiFromUnit(unit, text::CodePageOf(ctx.regional())));
}

Value AscB(CallContext &ctx, Args a)
{
    if (a[0].type() != Type::String)
        return Value::fromInteger(std::int16_t(firstUnit(ctx, a[0]) & 0xFF));
    const text::Bytes bytes(a[0]);
    if (bytes.empty())
        throw ScriptException(err::InvalidCall);
    return Value::fromInteger(bytes[0]);
}

Value AscW(CallContext &ctx, Args a)
{
    return Value::fromInteger(std::int16_t(firstUnit(ctx, a[0])));
}

Value Chr(CallContext &ctx, Args a)
{
    const std::int32_t code = codeIn(ctx, a[0], 0, 255);
    return Value::fromString(std::u16string(
        1, text::UnitFromAnsi(std::uint8_t(code), text::CodePageOf(ctx.regional()))));
}

Value ChrB(CallContext &ctx, Args a)
{
    // One byte, half a UTF-16 unit: a string of no whole character until another byte joins it.
    return Value::fromOddBytes({}, std::uint8_t(codeIn(ctx, a[0], 0, 255)));
}

Value ChrW(CallContext &ctx, Args a)
{
    const std::int32_t code = codeIn(ctx, a[0], -32768, 65535);
    return Value::fromString(std::u16string(1, char16_t(code & 0xFFFF)));
}

Value CDate(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        throw ScriptException(err::InvalidUseOfNull);
    return Value::fromDate(DateArgument(ctx, a[0]));
}

Value Hex(CallContext &ctx, Args a)
{
    return inBase(ctx, a[0], 16);
}

Value Oct(CallContext &ctx, Args a)
{
    return inBase(ctx, a[0], 8);
}

Value CBool(CallContext &ctx, Args a)
{
    RequireNotNull(a[0]);
    return Value::fromBoolean(ToBoolean(a[0], ctx.regional()));
}

Value CByte(CallContext &ctx, Args a)
{
    // True is all bits set, which as a Byte is 255.
    if (a[0].type() == Type::Boolean)
        return Value::fromByte(a[0].asBoolean() ? 255 : 0);
    const std::int32_t n = ToLong(a[0], ctx.regional());
    if (n < 0 || n > 255)
        throw ScriptException(err::Overflow);
    return Value::fromByte(std::uint8_t(n));
}

Value CCur(CallContext &ctx, Args a)
{
    return Value::fromCurrency(currency::FromValue(a[0], ctx.regional()));
}

Value CDbl(CallContext &ctx, Args a)
{
    return DoubleResult(Number(ctx, a[0]));
}

Value CInt(CallContext &ctx, Args a)
{
    return Value::fromInteger(ToInteger(a[0], ctx.regional()));
}

Value CLng(CallContext &ctx, Args a)
{
    return Value::fromLong(ToLong(a[0], ctx.regional()));
}

Value CSng(CallContext &ctx, Args a)
{
    return Value::fromSingle(checked::Single(Number(ctx, a[0])));
}

Value CStr(CallContext &ctx, Args a)
{
    return Value::fromString(ToString(a[0], ctx.regional()));
}

} // namespace script::builtins
