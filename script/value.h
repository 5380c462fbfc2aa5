#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script {

struct Regional;

// The subtypes of the language's one value type. Object stands for Nothing, the only object an
// expression can produce.
enum class Type {
    Empty,
    Null,
    Boolean,
    Byte,
    Integer,
    Long,
    Single,
    Double,
    Currency,
    Date,
    String,
    Object,
    Array
};

class Value;

// A one-dimensional array value: its elements and the index of the first one.
struct Array {
    std::vector<Value> items;
    std::int32_t lowerBound = 0;
};

namespace detail {
struct Heap;
}

// The language's dynamically typed value. Numbers, Booleans, Empty, Null and Nothing live inside
// the value itself (copies never allocate); strings (UTF-16, so lengths count UTF-16 units as the
// language does) and arrays are shared and reference-counted, and immutable once shared.
class Value {
public:
    // Currency is held as a whole number of ten-thousandths.
    static constexpr std::int64_t CurrencyScale = 10000;

    Value() noexcept { }
    Value(const Value &other) noexcept
        : type_(other.type_)
        , missing_(other.missing_)
        , u_(other.u_)
        , heap_(other.heap_)
    {
        if (heap_)
            retain();
    }
    Value(Value &&other) noexcept
        : type_(other.type_)
        , missing_(other.missing_)
        , u_(other.u_)
        , heap_(other.heap_)
    {
        other.heap_ = nullptr;
        other.type_ = Type::Empty;
        other.missing_ = false;
    }
    // Assignments between values without a heap (numbers and the like) are plain copies.
    Value &operator=(const Value &other) noexcept
    {
        if (!heap_ && !other.heap_) {
            copyPayload(other);
        } else if (this != &other) {
            Value copy(other);
            swap(copy);
        }
        return *this;
    }
    Value &operator=(Value &&other) noexcept
    {
        if (!heap_ && !other.heap_) {
            copyPayload(other);
        } else if (this != &other) {
            Value moved(std::move(other));
            swap(moved);
        }
        return *this;
    }
    ~Value()
    {
        if (heap_)
            release();
    }

    static Value empty() noexcept { return Value(); }
    static Value null() noexcept;
    static Value nothing() noexcept;
    // An optional argument left out of a call: Empty, but told apart by isMissing().
    static Value missing() noexcept;
    static Value fromBoolean(bool b) noexcept;
    static Value fromByte(std::uint8_t n) noexcept;
    static Value fromInteger(std::int16_t n) noexcept;
    static Value fromLong(std::int32_t n) noexcept;
    static Value fromSingle(float f) noexcept;
    // Inline, because a compiled expression of numbers builds one for each evaluation.
    static Value fromDouble(double d) noexcept
    {
        Value v;
        v.type_ = Type::Double;
        v.u_.d = d;
        return v;
    }
    // `tenThousandths` is the amount times CurrencyScale.
    static Value fromCurrency(std::int64_t tenThousandths) noexcept;
    // Days since 30 December 1899, the time of day as the fraction.
    static Value fromDate(double serial) noexcept;
    static Value fromString(std::u16string s);
    // A string of an odd number of bytes, as the byte functions (ChrB, MidB, …) build one: its
    // whole UTF-16 units, which every other operation sees, then one byte more.
    static Value fromOddBytes(std::u16string units, std::uint8_t lastByte);
    static Value fromUtf8(std::string_view utf8);
    static Value fromArray(Array array);

    Type type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == Type::Empty; }
    bool isNull() const noexcept { return type_ == Type::Null; }
    bool isMissing() const noexcept { return missing_; }
    // Byte, Integer, Long, Single, Double or Currency.
    bool isNumber() const noexcept;

    // Raw payloads; each may be read only for the subtypes it names.
    bool asBoolean() const noexcept { return u_.i != 0; } // Boolean
    std::int64_t asInteger() const noexcept { return u_.i; } // Byte, Integer, Long
    float asSingle() const noexcept { return u_.f; } // Single
    double asDouble() const noexcept { return u_.d; } // Double, Date
    std::int64_t asCurrency() const noexcept { return u_.i; } // Currency, in ten-thousandths
    const std::u16string &asString() const noexcept; // String
    // String: whether a byte follows the whole units of asString(), and that byte.
    bool hasOddByte() const noexcept;
    std::uint8_t oddByte() const noexcept;
    const Array &asArray() const noexcept; // Array

    // Appends units, then a last odd byte unless oddByte is -1, to a string that no other value
    // shares, where it stands: a chain of concatenations then grows one string instead of
    // copying every intermediate one. False, and nothing done, for any other value. Raises 7
    // past the string limit or the budget of the evaluation that counts the string.
    bool appendInPlace(std::u16string_view units, int oddByte = -1);

    // The shared part of a string or an array, nullptr for other values (for the budget).
    detail::Heap *heap() const noexcept { return heap_; }

private:
    void retain() noexcept;
    void release() noexcept;
    void copyPayload(const Value &other) noexcept
    {
        type_ = other.type_;
        missing_ = other.missing_;
        u_ = other.u_;
    }
    void swap(Value &other) noexcept
    {
        std::swap(type_, other.type_);
        std::swap(missing_, other.missing_);
        std::swap(u_, other.u_);
        std::swap(heap_, other.heap_);
    }

    Type type_ = Type::Empty;
    bool missing_ = false;
    union {
        std::int64_t i;
        double d;
        float f;
    } u_ { 0 };
    detail::Heap *heap_ = nullptr;
};

// The language's TypeName: "Empty", "Null", "Boolean", …, "Nothing", "Variant()".
std::string TypeName(const Value &v);
// The language's VarType number (vbEmpty 0 … vbString 8, vbObject 9, vbArray + vbVariant 8204).
int VarType(const Value &v);

// The longest string the engine builds, in UTF-16 units; growing past it raises 7.
constexpr std::size_t MaxStringLength = 1u << 24;

// What one evaluation may keep alive as a whole, in bytes: its parsed program, its strings and
// arrays (script/base/budget.h counts them); past it the evaluation fails with 7. The fuzzer's
// build gives its engine a smaller budget, so that no input spends seconds on strings of millions
// of characters.
#ifndef ZAVIREX_MEMORY_BUDGET
#define ZAVIREX_MEMORY_BUDGET (std::size_t { 256 } << 20)
#endif
constexpr std::size_t MemoryBudget = ZAVIREX_MEMORY_BUDGET;

// The language's CStr (Empty gives "", Null raises 94, a value without a text 13). The numeric
// conversions are the engine's own (script/values/conversions.h).
std::u16string ToString(const Value &v, const Regional &regional);
// The number a string holds, if it holds one (leading and trailing blanks allowed, "&H…"/"&O…"
// and the regional decimal and group separators accepted); the rule of IsNumeric and of coercion.
bool NumberFromString(std::u16string_view s, const Regional &regional, double &number);

// Text conversions between the core's UTF-8 and the values' UTF-16. Invalid UTF-8 bytes become
// U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

} // namespace script
