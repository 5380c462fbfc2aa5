#include "script/base/checkedarithmetic.h"
#include "script/currency.h"
#include "script/dates/calendar.h"
#include "script/error.h"
#include "script/library/builtinfunctions.h"
#include "script/library/builtins_support.h"
#include "script/values/conversions.h"

#include <bit>
#include <cmath>
#include <limits>

// The mathematics functions. Each gets its arguments already counted by the
// engine; Null passes through where the language lets it, and raises 94 where it does not.

namespace script::builtins {

using namespace support;

namespace {

// A function of one real argument with a Double result. Its argument is a Double, which Null is
// not (94). `f` checks its domain and its result.
Value real(CallContext &ctx, const Value &v, RealFn f)
{
    RequireNotNull(v);
    return Value::fromDouble(f(Number(ctx, v)));
}

using CurrencyFn = std::int64_t (*)(std::int64_t);

// Int and Fix keep the subtype of their argument (a Boolean or Empty becomes an Integer, a
// string a Double); a Currency stays exact.
Value whole(CallContext &ctx, const Value &v, RealFn f, CurrencyFn c)
{
    switch (v.type()) {
    case Type::Null:
        return Value::null();
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
        return Value::fromInteger(v.asBoolean() ? -1 : 0);
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return v;
    case Type::Single:
        return Value::fromSingle(float(f(v.asSingle())));
    case Type::Currency:
        return Value::fromCurrency(c(v.asCurrency()));
    case Type::Date:
        return Value::fromDate(f(v.asDouble()));
    default:
        return Value::fromDouble(f(Number(ctx, v)));
    }
}

// Half to even at `digits` decimals.
double roundHalfEven(double value, int digits)
{
    if (digits == 0)
        return std::nearbyint(value);
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return std::nearbyint(scaled) / scale;
}

} // namespace

Value Abs(CallContext &ctx, Args a)
{
    const Value &v = a[0];
    switch (v.type()) {
    case Type::Null:
        return Value::null();
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Byte:
        return v;
    case Type::Boolean:
        return Value::fromInteger(v.asBoolean() ? 1 : 0);
    case Type::Integer:
        if (v.asInteger() == std::numeric_limits<std::int16_t>::min())
            return Value::fromLong(32768);
        return Value::fromInteger(std::int16_t(v.asInteger() < 0 ? -v.asInteger() : v.asInteger()));
    case Type::Long:
        if (v.asInteger() == std::numeric_limits<std::int32_t>::min())
            return Value::fromDouble(2147483648.0);
        return Value::fromLong(std::int32_t(v.asInteger() < 0 ? -v.asInteger() : v.asInteger()));
    case Type::Single:
        return Value::fromSingle(float(checked::Abs(v.asSingle())));
    case Type::Currency:
        if (v.asCurrency() == std::numeric_limits<std::int64_t>::min())
            throw ScriptException(err::Overflow);
        return Value::fromCurrency(v.asCurrency() < 0 ? -v.asCurrency() : v.asCurrency());
    default:
        return Value::fromDouble(checked::Abs(Number(ctx, v)));
    }
}

Value Atn(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Atn);
}

Value Cos(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Cos);
}

Value Sin(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Sin);
}

Value Tan(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Tan);
}

Value Exp(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Exp);
}

Value Log(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Log);
}

Value Sqr(CallContext &ctx, Args a)
{
    return real(ctx, a[0], checked::Sqr);
}

Value Fix(CallContext &ctx, Args a)
{
    return whole(ctx, a[0], checked::Fix, currency::Truncate);
}

Value Int(CallContext &ctx, Args a)
{
    return whole(ctx, a[0], checked::Int, currency::Floor);
}

Value Sgn(CallContext &ctx, Args a)
{
    RequireNotNull(a[0]);
    const double d = Number(ctx, a[0]);
    return Value::fromInteger(static_cast<std::int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Value Round(CallContext &ctx, Args a)
{
    const Value &v = a[0];
    int digits = 0;
    if (HasArg(a, 1)) {
        const std::int32_t n = ToLong(a[1], ctx.regional());
        if (n < 0)
            throw ScriptException(err::InvalidCall);
        digits = n > 22 ? 22 : int(n);
    }
    switch (v.type()) {
    case Type::Null:
        return Value::null();
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean: // a Boolean is already whole, and Round gives it back as it is
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return v;
    case Type::Single:
        return Value::fromSingle(float(roundHalfEven(v.asSingle(), digits)));
    case Type::Currency:
        return digits >= 4 ? v : Value::fromCurrency(currency::Round(v.asCurrency(), digits));
    case Type::Date: {
        // Rounded up past the last day, the value holds no date: an overflow, as in CDate.
        const double rounded = roundHalfEven(v.asDouble(), digits);
        if (!IsValidDateSerial(rounded))
            throw ScriptException(err::Overflow);
        return Value::fromDate(rounded);
    }
    default:
        return DoubleResult(roundHalfEven(Number(ctx, v), digits));
    }
}

// The language's generator: x' = (x · 0x43FD43FD + 0xC39EC3) mod 2^24, the number x' / 2^24.
// A negative argument seeds it from the bits of its Single, zero repeats the last number.
Value Rnd(CallContext &ctx, Args a)
{
    RandomState &state = ctx.random();
    float n = 1;
    if (HasArg(a, 0)) {
        RequireNotNull(a[0]);
        n = float(Number(ctx, a[0]));
    }
    if (n == 0)
        return Value::fromSingle(state.last);
    if (n < 0) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(n);
        state.seed = (bits + (bits >> 24)) & 0xFFFFFF;
    }
    state.seed = (state.seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFF;
    state.last = float(state.seed) / 16777216.0f;
    return Value::fromSingle(state.last);
}

} // namespace script::builtins
