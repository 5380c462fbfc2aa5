#include "script/values/operators.h"

#include "script/base/checkedarithmetic.h"
#include "script/currency.h"
#include "script/dates/calendar.h"
#include "script/error.h"
#include "script/values/bytetext.h"
#include "script/values/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace script::detail {

namespace {

// The subtypes of arithmetic results, in the order in which a whole result grows.
enum Rank { ByteRank, IntegerRank, LongRank, SingleRank, DoubleRank, CurrencyRank, DateRank };

[[noreturn]] void mismatch()
{
    throw ScriptException(err::TypeMismatch);
}

void rejectObjects(const Value &v)
{
    if (v.type() == Type::Object)
        throw ScriptException(err::ObjectNotSet);
    if (v.type() == Type::Array)
        mismatch();
}

// An operand's subtype, as the tables of + - * / tell operands apart (Null is settled before);
// objects and arrays are no operands.
Type operandType(const Value &v)
{
    rejectObjects(v);
    return v.type();
}

struct Operands {
    Type a, b;
    bool either(Type t) const { return a == t || b == t; }
};

// The whole subtypes: Long with a Long; Integer with an Integer or a Boolean, and for two Empty
// operands; Byte for Bytes alone (Empty takes the other operand's subtype).
Rank wholeRank(Operands k)
{
    if (k.either(Type::Long))
        return LongRank;
    if (k.either(Type::Integer) || k.either(Type::Boolean)
        || (k.a == Type::Empty && k.b == Type::Empty))
        return IntegerRank;
    return ByteRank;
}

// + and -: a Date gives a Date (the difference of two Dates a Double), then Currency, Double, a
// string read as a Double, Single (a Double with a Long), and the whole subtypes.
Rank additiveRank(Op op, Operands k)
{
    if (k.either(Type::Date))
        return op == Op::Subtract && k.a == Type::Date && k.b == Type::Date ? DoubleRank : DateRank;
    if (k.either(Type::Currency))
        return CurrencyRank;
    if (k.either(Type::Double) || k.either(Type::String))
        return DoubleRank;
    if (k.either(Type::Single))
        return k.either(Type::Long) ? DoubleRank : SingleRank;
    return wholeRank(k);
}

// *: a Double, a string or a Date gives a Double, then Single (a Double with a Long or a
// Currency), Currency, and the whole subtypes. Its order differs from that of + and -.
Rank multiplicativeRank(Operands k)
{
    if (k.either(Type::Double) || k.either(Type::String) || k.either(Type::Date))
        return DoubleRank;
    if (k.either(Type::Single))
        return k.either(Type::Long) || k.either(Type::Currency) ? DoubleRank : SingleRank;
    if (k.either(Type::Currency))
        return CurrencyRank;
    return wholeRank(k);
}

// /: a Single with a Single, a Byte, an Integer, a Boolean or Empty gives a Single, every other
// pair a Double.
Rank quotientRank(Operands k)
{
    const auto narrow = [](Type x) {
        return x == Type::Single || x == Type::Byte || x == Type::Integer || x == Type::Boolean
            || x == Type::Empty;
    };
    return k.either(Type::Single) && narrow(k.a) && narrow(k.b) ? SingleRank : DoubleRank;
}

std::int64_t wholeOperand(const Value &v)
{
    switch (v.type()) {
    case Type::Boolean:
        return v.asBoolean() ? -1 : 0;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return v.asInteger();
    default:
        return 0; // Empty
    }
}

// A whole-number result in the smallest subtype from `rank` up that holds it; past Long a Double.
Value wholeResult(std::int64_t r, Rank rank)
{
    if (rank == ByteRank && r >= 0 && r <= 255)
        return Value::fromByte(std::uint8_t(r));
    if (rank <= IntegerRank && r >= -32768 && r <= 32767)
        return Value::fromInteger(std::int16_t(r));
    if (r >= std::numeric_limits<std::int32_t>::min()
        && r <= std::numeric_limits<std::int32_t>::max())
        return Value::fromLong(std::int32_t(r));
    return Value::fromDouble(double(r));
}

// A result of the Single subtype, computed as a checked Double (which rounds to the same Single as
// the operation on Singles would): past the Single range it is the Double.
Value singleResult(double d)
{
    const float f = float(d);
    if (std::isinf(f))
        return Value::fromDouble(d);
    return Value::fromSingle(f);
}

// A result of the Date subtype: past the Date range it is the Double.
Value dateResult(double d)
{
    return IsValidDateSerial(d) ? Value::fromDate(d) : Value::fromDouble(d);
}

Value arithmetic(Op op, const Value &a, const Value &b, const Regional &regional)
{
    const Operands k { operandType(a), operandType(b) };
    const Rank rank = op == Op::Multiply ? multiplicativeRank(k) : additiveRank(op, k);
    switch (rank) {
    case ByteRank:
    case IntegerRank:
    case LongRank: {
        const std::int64_t x = wholeOperand(a), y = wholeOperand(b);
        const std::int64_t r = op == Op::Add ? x + y : op == Op::Subtract ? x - y : x * y;
        return wholeResult(r, rank);
    }
    case SingleRank:
    case DoubleRank:
    case DateRank: {
        const double p = ToDouble(a, regional), q = ToDouble(b, regional);
        const double r = op == Op::Add ? checked::Add(p, q)
            : op == Op::Subtract       ? checked::Subtract(p, q)
                                       : checked::Multiply(p, q);
        return rank == SingleRank ? singleResult(r)
            : rank == DateRank    ? dateResult(r)
                                  : Value::fromDouble(r);
    }
    case CurrencyRank: {
        const std::int64_t x = currency::FromValue(a, regional);
        const std::int64_t y = currency::FromValue(b, regional);
        return Value::fromCurrency(op == Op::Add ? currency::Add(x, y)
                : op == Op::Subtract             ? currency::Subtract(x, y)
                                                 : currency::Multiply(x, y));
    }
    }
    mismatch();
}

Value divide(const Value &a, const Value &b, const Regional &regional)
{
    const Rank rank = quotientRank({ operandType(a), operandType(b) });
    const double r = checked::Divide(ToDouble(a, regional), ToDouble(b, regional));
    return rank == SingleRank ? singleResult(r) : Value::fromDouble(r);
}

Value power(const Value &a, const Value &b, const Regional &regional)
{
    const double p = ToDouble(a, regional);
    return Value::fromDouble(checked::Power(p, ToDouble(b, regional)));
}

// An operand of \, Mod and the logical operators: rounded to a whole number, with the subtype
// the result takes (Byte, Integer or Long).
struct Whole {
    Rank rank;
    std::int64_t value;
};

Whole wholeOf(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Byte:
        return { ByteRank, v.asInteger() };
    case Type::Empty:
        return { IntegerRank, 0 };
    case Type::Boolean:
        return { IntegerRank, v.asBoolean() ? -1 : 0 };
    case Type::Integer:
        return { IntegerRank, v.asInteger() };
    case Type::Long:
        return { LongRank, v.asInteger() };
    default:
        rejectObjects(v);
        return { LongRank, ToLong(v, regional) };
    }
}

Value integerDivide(Op op, const Value &a, const Value &b, const Regional &regional)
{
    const Whole x = wholeOf(a, regional);
    const Whole y = wholeOf(b, regional);
    const std::int64_t r
        = op == Op::Mod ? checked::Mod(x.value, y.value) : checked::IntegerDivide(x.value, y.value);
    const Rank rank = x.rank > y.rank ? x.rank : y.rank;
    if (rank == LongRank && r > std::numeric_limits<std::int32_t>::max())
        throw ScriptException(err::Overflow);
    return wholeResult(r, rank);
}

Value concatenate(const Value &a, const Value &b, const Regional &regional)
{
    if (a.isNull() && b.isNull())
        return Value::null();
    rejectObjects(a);
    rejectObjects(b);
    if (a.hasOddByte() || b.hasOddByte())
        return text::ConcatenateBytes(a, b, regional);
    std::u16string s = a.isNull() ? std::u16string() : ToString(a, regional);
    if (!b.isNull()) {
        if (b.type() == Type::String) {
            if (s.size() + b.asString().size() > MaxStringLength)
                throw ScriptException(err::OutOfMemory);
            s += b.asString();
        } else {
            s += ToString(b, regional);
        }
    }
    if (s.size() > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    return Value::fromString(std::move(s));
}

// Whether + joins its operands as texts: two strings, or a string and Empty.
bool addJoins(const Value &a, const Value &b)
{
    const bool aString = a.type() == Type::String, bString = b.type() == Type::String;
    return (aString && (bString || b.isEmpty())) || (bString && a.isEmpty());
}

Value add(const Value &a, const Value &b, const Regional &regional)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    if (addJoins(a, b))
        return concatenate(a, b, regional);
    return arithmetic(Op::Add, a, b, regional);
}

// a & b into a, where a is a string that no other value shares; false if it is none or if b is
// a value that & refuses (then concatenate raises the error).
bool appendInPlace(Value &a, const Value &b, const Regional &regional)
{
    if (b.type() == Type::Object || b.type() == Type::Array)
        return false;
    if (b.type() == Type::String)
        return a.appendInPlace(b.asString(), b.hasOddByte() ? b.oddByte() : -1);
    if (b.isNull() || b.isEmpty())
        return a.appendInPlace({});
    return a.appendInPlace(ToString(b, regional));
}

bool isNumberLike(const Value &v)
{
    return v.isNumber() || v.type() == Type::Boolean || v.type() == Type::Date;
}

int compareNumbers(double p, double q)
{
    return p < q ? -1 : p > q ? 1 : 0;
}

int compareStrings(const std::u16string &p, const std::u16string &q)
{
    const int c = p.compare(q);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Value &a, const Value &b, std::uint8_t origin, const Regional &regional)
{
    rejectObjects(a);
    rejectObjects(b);
    const bool aString = a.type() == Type::String, bString = b.type() == Type::String;
    if (aString && bString)
        return text::CompareBinary(text::Bytes(a), text::Bytes(b));
    if (aString || bString) {
        const Value &other = aString ? b : a;
        if (other.isEmpty()) {
            // Empty is the empty string, below every other.
            const int c = text::Bytes(aString ? a : b).empty() ? 0 : 1;
            return aString ? c : -c;
        }
        const bool stringLiteral = (origin & (aString ? LeftLiteral : RightLiteral)) != 0;
        const bool numberLiteral = (origin & (aString ? RightLiteral : LeftLiteral)) != 0;
        if (numberLiteral) // a number literal turns the string into a number
            return compareNumbers(ToDouble(a, regional), ToDouble(b, regional));
        if (stringLiteral) // a string literal turns the number into a string
            return compareStrings(ToString(a, regional), ToString(b, regional));
        // Two computed values: every string lies above every number.
        return aString ? 1 : -1;
    }
    if (a.type() == Type::Currency && b.type() == Type::Currency)
        return a.asCurrency() < b.asCurrency() ? -1 : a.asCurrency() > b.asCurrency() ? 1 : 0;
    if ((a.isEmpty() || isNumberLike(a)) && (b.isEmpty() || isNumberLike(b)))
        return compareNumbers(ToDouble(a, regional), ToDouble(b, regional));
    mismatch();
}

Value comparison(
    Op op, const Value &a, const Value &b, std::uint8_t origin, const Regional &regional)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    const int c = compare(a, b, origin, regional);
    switch (op) {
    case Op::Equal:
        return Value::fromBoolean(c == 0);
    case Op::NotEqual:
        return Value::fromBoolean(c != 0);
    case Op::Less:
        return Value::fromBoolean(c < 0);
    case Op::Greater:
        return Value::fromBoolean(c > 0);
    case Op::LessEqual:
        return Value::fromBoolean(c <= 0);
    default:
        return Value::fromBoolean(c >= 0);
    }
}

std::int64_t bitwise(Op op, std::int64_t p, std::int64_t q)
{
    switch (op) {
    case Op::And:
        return p & q;
    case Op::Or:
        return p | q;
    case Op::Xor:
        return p ^ q;
    case Op::Eqv:
        return ~(p ^ q);
    default:
        return ~p | q;
    }
}

// A whole result of a bitwise operation, in its subtype (bits beyond it dropped).
Value bitwiseResult(std::int64_t r, Rank rank)
{
    if (rank == ByteRank)
        return Value::fromByte(std::uint8_t(r & 0xFF));
    if (rank == IntegerRank)
        return Value::fromInteger(std::int16_t(std::uint16_t(r & 0xFFFF)));
    return Value::fromLong(std::int32_t(std::uint32_t(r & 0xFFFFFFFF)));
}

Value logical(Op op, const Value &a, const Value &b, const Regional &regional)
{
    const bool aNull = a.isNull(), bNull = b.isNull();
    if (aNull && bNull)
        return Value::null();
    if (aNull || bNull) {
        // Three-valued logic: the result is known only where the other operand decides it.
        const Value &known = aNull ? b : a;
        const bool knownIsLeft = bNull;
        const bool boolean = known.type() == Type::Boolean;
        const Whole w = wholeOf(known, regional);
        const bool allClear = w.value == 0;
        const bool allSet
            = bitwiseResult(w.value, w.rank).asInteger() == (w.rank == ByteRank ? 255 : -1);
        auto decided = [&](bool set) {
            if (boolean)
                return Value::fromBoolean(set);
            return bitwiseResult(set ? -1 : 0, w.rank);
        };
        switch (op) {
        case Op::And:
            return allClear ? decided(false) : Value::null();
        case Op::Or:
            return allSet ? decided(true) : Value::null();
        case Op::Imp:
            // ~a | b: decided by a false left side or a true right side.
            if ((knownIsLeft && allClear) || (!knownIsLeft && allSet))
                return decided(true);
            return Value::null();
        default:
            return Value::null();
        }
    }
    if (a.type() == Type::Boolean && b.type() == Type::Boolean)
        return Value::fromBoolean(bitwise(op, a.asBoolean() ? -1 : 0, b.asBoolean() ? -1 : 0) & 1);
    const Whole x = wholeOf(a, regional);
    const Whole y = wholeOf(b, regional);
    return bitwiseResult(bitwise(op, x.value, y.value), x.rank > y.rank ? x.rank : y.rank);
}

} // namespace

Value NegateValue(const Value &v, const Regional &regional)
{
    switch (v.type()) {
    case Type::Null:
        return Value::null();
    case Type::Empty:
        return Value::fromInteger(0);
    case Type::Boolean:
        return Value::fromInteger(v.asBoolean() ? 1 : 0);
    case Type::Byte:
    case Type::Integer:
        return wholeResult(-v.asInteger(), IntegerRank);
    case Type::Long:
        return wholeResult(-v.asInteger(), LongRank);
    case Type::Single:
        return Value::fromSingle(-v.asSingle());
    case Type::Double:
        return Value::fromDouble(-v.asDouble());
    case Type::Currency:
        if (v.asCurrency() == std::numeric_limits<std::int64_t>::min())
            throw ScriptException(err::Overflow);
        return Value::fromCurrency(-v.asCurrency());
    case Type::Date:
        return dateResult(-v.asDouble());
    case Type::String:
        return Value::fromDouble(-ToDouble(v, regional));
    default:
        rejectObjects(v);
        mismatch();
    }
}

Value IdentityValue(const Value &v, const Regional &)
{
    return v;
}

Value NotValue(const Value &v, const Regional &regional)
{
    if (v.isNull())
        return Value::null();
    if (v.type() == Type::Boolean)
        return Value::fromBoolean(!v.asBoolean());
    const Whole w = wholeOf(v, regional);
    return bitwiseResult(~w.value, w.rank);
}

Value BinaryValue(
    Op op, const Value &a, const Value &b, std::uint8_t origin, const Regional &regional)
{
    switch (op) {
    case Op::Add:
        return add(a, b, regional);
    case Op::Subtract:
    case Op::Multiply:
        if (a.isNull() || b.isNull())
            return Value::null();
        return arithmetic(op, a, b, regional);
    case Op::Divide:
        if (a.isNull() || b.isNull())
            return Value::null();
        return divide(a, b, regional);
    case Op::Power:
        if (a.isNull() || b.isNull())
            return Value::null();
        return power(a, b, regional);
    case Op::IntegerDivide:
    case Op::Mod:
        if (a.isNull() || b.isNull())
            return Value::null();
        return integerDivide(op, a, b, regional);
    case Op::Concatenate:
        return concatenate(a, b, regional);
    case Op::Equal:
    case Op::NotEqual:
    case Op::Less:
    case Op::Greater:
    case Op::LessEqual:
    case Op::GreaterEqual:
        return comparison(op, a, b, origin, regional);
    case Op::Is:
        if (a.type() != Type::Object || b.type() != Type::Object)
            throw ScriptException(err::ObjectRequired);
        return Value::fromBoolean(true);
    case Op::And:
    case Op::Or:
    case Op::Xor:
    case Op::Eqv:
    case Op::Imp:
        return logical(op, a, b, regional);
    default:
        mismatch();
    }
}

void AccumulateValue(Op op, Value &a, const Value &b, std::uint8_t origin, const Regional &regional)
{
    const bool joins
        = op == Op::Concatenate || (op == Op::Add && !a.isNull() && !b.isNull() && addJoins(a, b));
    if (joins && appendInPlace(a, b, regional))
        return;
    a = BinaryValue(op, a, b, origin, regional);
}

} // namespace script::detail
