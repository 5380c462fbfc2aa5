#include "script/value.h"

#include "script/base/budget.h"
#include "script/base/heap.h"
#include "script/error.h"

#include <algorithm>
#include <utility>

namespace script {

namespace {

// What a string value without a heap holds.
const std::u16string emptyString;

detail::StringHeap *stringHeap(detail::Heap *heap)
{
    return static_cast<detail::StringHeap *>(heap);
}

} // namespace

void Value::retain() noexcept
{
    heap_->references.fetch_add(1, std::memory_order_relaxed);
}

void Value::release() noexcept
{
    if (heap_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        if (heap_->budget)
            heap_->budget->forget(*heap_);
        if (type_ == Type::Array)
            delete static_cast<detail::ArrayHeap *>(heap_);
        else
            delete stringHeap(heap_);
    }
    heap_ = nullptr;
}

Value Value::null() noexcept
{
    Value v;
    v.type_ = Type::Null;
    return v;
}

Value Value::nothing() noexcept
{
    Value v;
    v.type_ = Type::Object;
    return v;
}

Value Value::missing() noexcept
{
    Value v;
    v.missing_ = true;
    return v;
}

Value Value::fromBoolean(bool b) noexcept
{
    Value v;
    v.type_ = Type::Boolean;
    v.u_.i = b ? 1 : 0;
    return v;
}

Value Value::fromByte(std::uint8_t n) noexcept
{
    Value v;
    v.type_ = Type::Byte;
    v.u_.i = n;
    return v;
}

Value Value::fromInteger(std::int16_t n) noexcept
{
    Value v;
    v.type_ = Type::Integer;
    v.u_.i = n;
    return v;
}

Value Value::fromLong(std::int32_t n) noexcept
{
    Value v;
    v.type_ = Type::Long;
    v.u_.i = n;
    return v;
}

Value Value::fromSingle(float f) noexcept
{
    Value v;
    v.type_ = Type::Single;
    v.u_.f = f;
    return v;
}

Value Value::fromCurrency(std::int64_t tenThousandths) noexcept
{
    Value v;
    v.type_ = Type::Currency;
    v.u_.i = tenThousandths;
    return v;
}

Value Value::fromDate(double serial) noexcept
{
    Value v;
    v.type_ = Type::Date;
    v.u_.d = serial;
    return v;
}

Value Value::fromString(std::u16string s)
{
    Value v;
    v.type_ = Type::String;
    // The empty string needs no heap: Split of a long run of delimiters makes millions of them.
    if (s.empty())
        return v;
    auto *heap = new detail::StringHeap;
    heap->string = std::move(s);
    v.heap_ = heap;
    return v;
}

Value Value::fromOddBytes(std::u16string units, std::uint8_t lastByte)
{
    auto *heap = new detail::StringHeap;
    heap->string = std::move(units);
    heap->oddByte = lastByte;
    Value v;
    v.type_ = Type::String;
    v.heap_ = heap;
    return v;
}

Value Value::fromUtf8(std::string_view utf8)
{
    return fromString(Utf16FromUtf8(utf8));
}

Value Value::fromArray(Array array)
{
    auto *heap = new detail::ArrayHeap;
    heap->array = std::move(array);
    Value v;
    v.type_ = Type::Array;
    v.heap_ = heap;
    return v;
}

bool Value::isNumber() const noexcept
{
    switch (type_) {
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return true;
    default:
        return false;
    }
}

const std::u16string &Value::asString() const noexcept
{
    return heap_ ? stringHeap(heap_)->string : emptyString;
}

bool Value::hasOddByte() const noexcept
{
    return type_ == Type::String && heap_ && stringHeap(heap_)->oddByte >= 0;
}

std::uint8_t Value::oddByte() const noexcept
{
    return std::uint8_t(stringHeap(heap_)->oddByte);
}

const Array &Value::asArray() const noexcept
{
    return static_cast<const detail::ArrayHeap *>(heap_)->array;
}

bool Value::appendInPlace(std::u16string_view units, int oddByte)
{
    if (type_ != Type::String || !heap_ || heap_->references.load(std::memory_order_acquire) != 1)
        return false;
    detail::StringHeap &heap = *stringHeap(heap_);
    std::u16string &s = heap.string;
    // With an odd byte of its own, every unit appended is split across two of the result.
    const bool shifted = heap.oddByte >= 0;
    const std::size_t bytes = units.size() * 2 + (oddByte >= 0 ? 1 : 0) + (shifted ? 1 : 0);
    const std::size_t length = s.size() + bytes / 2;
    if (length > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    if (length > s.capacity()) {
        // Doubling keeps a chain of appends linear; the budget sees the new buffer first.
        const std::size_t capacity = std::max(length, std::min(s.capacity() * 2, MaxStringLength));
        if (heap.budget)
            heap.budget->resize(heap, detail::StringBytes(capacity));
        s.reserve(capacity);
    }
    if (!shifted) {
        s.append(units);
        heap.oddByte = std::int16_t(oddByte);
        return true;
    }
    int pending = heap.oddByte;
    const auto add = [&](int byte) {
        if (pending < 0) {
            pending = byte;
            return;
        }
        s.push_back(char16_t(pending | (byte << 8)));
        pending = -1;
    };
    for (const char16_t unit : units) {
        add(unit & 0xFF);
        add(unit >> 8);
    }
    if (oddByte >= 0)
        add(oddByte);
    heap.oddByte = std::int16_t(pending);
    return true;
}

std::string TypeName(const Value &v)
{
    static constexpr const char *names[] = { "Empty", "Null", "Boolean", "Byte", "Integer", "Long",
        "Single", "Double", "Currency", "Date", "String", "Nothing", "Variant()" };
    return names[static_cast<int>(v.type())];
}

int VarType(const Value &v)
{
    static constexpr int numbers[] = { 0, 1, 11, 17, 2, 3, 4, 5, 6, 7, 8, 9, 8204 };
    return numbers[static_cast<int>(v.type())];
}

std::u16string Utf16FromUtf8(std::string_view s)
{
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            const int extra = c >= 0xF0 && c < 0xF5 ? 3
                : c >= 0xE0 && c < 0xF0             ? 2
                : c >= 0xC2 && c < 0xE0             ? 1
                                                    : 0;
            if (extra && i + extra < s.size()) {
                char32_t value = c & (0x3F >> extra);
                bool good = true;
                for (int k = 1; k <= extra; ++k) {
                    const unsigned char t = static_cast<unsigned char>(s[i + k]);
                    if ((t & 0xC0) != 0x80) {
                        good = false;
                        break;
                    }
                    value = (value << 6) | (t & 0x3F);
                }
                const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
                if (good && value >= minimum && value <= 0x10FFFF
                    && !(value >= 0xD800 && value <= 0xDFFF)) {
                    cp = value;
                    length = std::size_t(extra) + 1;
                }
            }
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += length;
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view s)
{
    const char16_t *const begin = s.data();
    const char16_t *const end = begin + s.size();
    // The code point at u, moving u past it; a lone surrogate stands for U+FFFD.
    const auto next = [end](const char16_t *&u) -> char32_t {
        const char32_t unit = *u++;
        if (unit < 0xD800 || unit > 0xDFFF)
            return unit;
        if (unit <= 0xDBFF && u != end && *u >= 0xDC00 && *u <= 0xDFFF)
            return 0x10000 + ((unit - 0xD800) << 10) + (*u++ - 0xDC00);
        return 0xFFFD;
    };
    // Measured first and written in place: a long text is one allocation and no appends.
    std::size_t bytes = 0;
    for (const char16_t *u = begin; u != end;) {
        const char32_t cp = next(u);
        bytes += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    }
    std::string out(bytes, '\0');
    char *p = out.data();
    for (const char16_t *u = begin; u != end;) {
        const char32_t cp = next(u);
        if (cp < 0x80) {
            *p++ = char(cp);
        } else if (cp < 0x800) {
            *p++ = char(0xC0 | (cp >> 6));
            *p++ = char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *p++ = char(0xE0 | (cp >> 12));
            *p++ = char(0x80 | ((cp >> 6) & 0x3F));
            *p++ = char(0x80 | (cp & 0x3F));
        } else {
            *p++ = char(0xF0 | (cp >> 18));
            *p++ = char(0x80 | ((cp >> 12) & 0x3F));
            *p++ = char(0x80 | ((cp >> 6) & 0x3F));
            *p++ = char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace script
