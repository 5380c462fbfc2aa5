#include "script/values/bytetext.h"

#include "script/error.h"

#include <algorithm>

namespace script::text {

namespace {

// Appends bytes to whole units, pairing them low byte first; `pending` holds a byte still
// waiting for its partner, -1 if none.
struct UnitBuilder {
    std::u16string units;
    int pending = -1;

    void add(std::uint8_t byte)
    {
        if (pending < 0) {
            pending = byte;
        } else {
            units.push_back(char16_t(pending | (byte << 8)));
            pending = -1;
        }
    }

    void add(const Bytes &bytes, std::size_t from, std::size_t count)
    {
        if (pending < 0 && from % 2 == 0) {
            // Aligned: whole units are copied, only a last odd byte is left over.
            units.append(bytes.units().substr(from / 2, count / 2));
            if (count % 2 != 0)
                pending = bytes[from + count - 1];
            return;
        }
        units.reserve(units.size() + count / 2 + 1);
        for (std::size_t i = from; i < from + count; ++i)
            add(bytes[i]);
    }

    Value value()
    {
        if (units.size() > MaxStringLength)
            throw ScriptException(err::OutOfMemory);
        if (pending < 0)
            return Value::fromString(std::move(units));
        return Value::fromOddBytes(std::move(units), std::uint8_t(pending));
    }
};

} // namespace

Bytes::Bytes(const Value &string)
    : units_(string.asString())
    , odd_(string.hasOddByte() ? string.oddByte() : -1)
{
}

int CompareBinary(const Bytes &x, const Bytes &y)
{
    if (x.oddByte() < 0 && y.oddByte() < 0) {
        const int c = x.units().compare(y.units());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    const std::size_t common = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < common; ++i)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

Value Bytes::slice(std::size_t from, std::size_t count) const
{
    UnitBuilder out;
    if (from < size())
        out.add(*this, from, std::min(count, size() - from));
    return out.value();
}

Value ConcatenateBytes(const Value &a, const Value &b, const Regional &regional)
{
    std::u16string converted[2];
    const auto bytesOf = [&](const Value &v, std::u16string &storage) {
        if (v.type() == Type::String)
            return Bytes(v);
        if (!v.isNull())
            storage = ToString(v, regional);
        return Bytes(std::u16string_view(storage));
    };
    const Bytes left = bytesOf(a, converted[0]);
    const Bytes right = bytesOf(b, converted[1]);
    if (left.size() / 2 + right.size() / 2 > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    UnitBuilder out;
    out.add(left, 0, left.size());
    out.add(right, 0, right.size());
    return out.value();
}

} // namespace script::text
