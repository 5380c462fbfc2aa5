#include "script/library/builtinfunctions.h"
#include "script/library/builtins_support.h"
#include "script/library/occurrences.h"
#include "script/values/conversions.h"

namespace script::builtins {

using namespace support;

namespace {

// Null is no array either: 13, as for any other value that is not one.
const Array &arrayArgument(const Value &v)
{
    if (v.type() != Type::Array)
        throw ScriptException(err::TypeMismatch);
    return v.asArray();
}

// LBound and UBound take the dimension, and an array value has one.
void checkDimension(CallContext &ctx, Args a)
{
    if (HasArg(a, 1) && Whole(ctx, a[1]) != 1)
        throw ScriptException(err::SubscriptOutOfRange);
}

Value arrayOfStrings(std::vector<std::u16string> parts)
{
    Array array;
    array.items.reserve(parts.size());
    for (auto &part : parts)
        array.items.push_back(Value::fromString(std::move(part)));
    return Value::fromArray(std::move(array));
}

} // namespace

Value ArrayOf(CallContext &, Args a)
{
    Array array;
    array.items.reserve(a.size());
    for (const Value &v : a)
        array.items.push_back(v.isMissing() ? Value() : v);
    return Value::fromArray(std::move(array));
}

Value LBound(CallContext &ctx, Args a)
{
    const Array &array = arrayArgument(a[0]);
    checkDimension(ctx, a);
    return Value::fromLong(array.lowerBound);
}

Value UBound(CallContext &ctx, Args a)
{
    const Array &array = arrayArgument(a[0]);
    checkDimension(ctx, a);
    return Value::fromLong(array.lowerBound + std::int32_t(array.items.size()) - 1);
}

Value Join(CallContext &ctx, Args a)
{
    const Array &array = arrayArgument(a[0]);
    const std::u16string delimiter = HasArg(a, 1) ? Text(ctx, a[1]) : u" ";
    std::u16string out;
    for (std::size_t i = 0; i < array.items.size(); ++i) {
        if (i > 0)
            out += delimiter;
        if (!array.items[i].isNull())
            out += Text(ctx, array.items[i]);
        CheckLength(ctx, out.size());
    }
    return Value::fromString(std::move(out));
}

Value Split(CallContext &ctx, Args a)
{
    const std::u16string expression = Text(ctx, a[0]);
    const std::u16string delimiter = HasArg(a, 1) ? Text(ctx, a[1]) : u" ";
    const std::int32_t count = WholeOr(ctx, a, 2, -1);
    if (count < -1)
        throw ScriptException(err::InvalidCall);
    const bool textCompare = TextCompare(ctx, a, 3);
    if (expression.empty() || count == 0)
        return arrayOfStrings({});
    if (delimiter.empty())
        return arrayOfStrings({ expression });
    // The delimiters are found first, so that the array is weighed against the limits before
    // it is built, and then built in one allocation.
    std::vector<text::Match> hits;
    std::size_t at = 0;
    std::size_t partBytes = 0;
    if (count != 1) {
        text::Occurrences(ctx, delimiter, textCompare).forEach(expression, [&](text::Match hit) {
            if (hits.size() >= MaxArrayLength)
                throw ScriptException(err::OutOfMemory);
            hits.push_back(hit);
            partBytes += PartBytes(hit.start - at);
            at = hit.end;
            return count == -1 || std::int32_t(hits.size()) < count - 1;
        });
    }
    CheckArrayOfStrings(ctx, hits.size() + 1, partBytes + PartBytes(expression.size() - at));
    Array array;
    array.items.reserve(hits.size() + 1);
    at = 0;
    for (const text::Match hit : hits) {
        array.items.push_back(Value::fromString(expression.substr(at, hit.start - at)));
        at = hit.end;
    }
    array.items.push_back(Value::fromString(expression.substr(at)));
    return Value::fromArray(std::move(array));
}

Value Filter(CallContext &ctx, Args a)
{
    const Array &array = arrayArgument(a[0]);
    const bool textCompare = TextCompare(ctx, a, 3);
    const bool include = HasArg(a, 2) ? ToBoolean(a[2], ctx.regional()) : true;
    const std::u16string needle = Text(ctx, a[1]);
    std::optional<text::Occurrences> occurrences;
    if (!needle.empty())
        occurrences.emplace(ctx, needle, textCompare);
    std::vector<std::u16string> kept;
    std::size_t partBytes = 0;
    for (const Value &item : array.items) {
        std::u16string s = item.isNull() ? std::u16string() : Text(ctx, item);
        // An empty needle is found in every text.
        const bool found = !occurrences || occurrences->foundIn(s);
        if (found == include) {
            partBytes += PartBytes(s.size());
            CheckArrayOfStrings(ctx, kept.size() + 1, partBytes);
            kept.push_back(std::move(s));
        }
    }
    return arrayOfStrings(std::move(kept));
}

} // namespace script::builtins
