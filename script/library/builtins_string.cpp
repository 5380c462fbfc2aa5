#include "script/base/textunits.h"
#include "script/library/builtinfunctions.h"
#include "script/library/builtins_support.h"
#include "script/library/occurrences.h"
#include "script/library/textcollation.h"
#include "script/library/textsearch.h"
#include "script/values/bytetext.h"

#include <algorithm>

namespace script::builtins {

using namespace support;

namespace {

// A text argument of the byte functions: a string with its odd byte, any other value as its text
// (kept alive in `storage`).
text::Bytes bytesArgument(CallContext &ctx, const Value &v, std::u16string &storage)
{
    if (v.type() == Type::String)
        return text::Bytes(v);
    storage = Text(ctx, v);
    return text::Bytes(std::u16string_view(storage));
}

std::int32_t length(CallContext &ctx, const Value &v)
{
    const std::int32_t n = Whole(ctx, v);
    if (n < 0)
        throw ScriptException(err::InvalidCall);
    return n;
}

// What the text compare's long searches call now and then.
auto timeoutCheck(CallContext &ctx)
{
    return [&ctx] { ctx.checkTimeout(); };
}

// Where `what` first occurs in `where` at or after the 1-based `start`, 0 if nowhere: the rule
// of InStr, in characters or in bytes.
template <typename Sequence>
std::int32_t firstFrom(const Sequence &where, const Sequence &what, std::int32_t start)
{
    if (where.empty() || std::size_t(start) > where.size())
        return 0;
    if (what.empty())
        return start;
    const std::size_t at = text::FindFrom(where, what, std::size_t(start) - 1);
    return at == text::NotFound ? 0 : std::int32_t(at) + 1;
}

std::int32_t startArgument(CallContext &ctx, const Value &v)
{
    const std::int32_t start = Whole(ctx, v);
    if (start < 1)
        throw ScriptException(err::InvalidCall);
    return start;
}

Value instr(CallContext &ctx, Args a, bool bytes)
{
    const bool hasStart = a.size() >= 3;
    const std::int32_t start = hasStart ? startArgument(ctx, a[0]) : 1;
    const Value &where = a[hasStart ? 1 : 0];
    const Value &what = a[hasStart ? 2 : 1];
    const bool textCompare = TextCompare(ctx, a, 3);
    if (where.isNull() || what.isNull())
        return Value::null();
    if (bytes) {
        std::u16string whereText, whatText;
        const text::Bytes s = bytesArgument(ctx, where, whereText);
        const text::Bytes f = bytesArgument(ctx, what, whatText);
        if (!textCompare)
            return Value::fromLong(firstFrom(s, f, start));
        // The text compare folds the whole units; an odd last byte is compared as it is.
        const std::u16string foldedWhere = text::Folded(s.units());
        const std::u16string foldedWhat = text::Folded(f.units());
        return Value::fromLong(firstFrom(
            text::Bytes(foldedWhere, s.oddByte()), text::Bytes(foldedWhat, f.oddByte()), start));
    }
    const std::u16string s = Text(ctx, where);
    const std::u16string f = Text(ctx, what);
    if (!textCompare || s.empty() || f.empty() || std::size_t(start) > s.size())
        return Value::fromLong(firstFrom(s, f, start));
    const text::CollatedFinder finder(ctx.collation(), f);
    if (finder.unweighted())
        return Value::fromLong(firstFrom(s, f, start));
    const std::optional<text::Match> found
        = finder.findFirst(s, std::size_t(start) - 1, timeoutCheck(ctx));
    return Value::fromLong(found ? std::int32_t(found->start) + 1 : 0);
}

std::u16string trimmed(const std::u16string &s, bool left, bool right)
{
    std::size_t from = 0;
    std::size_t to = s.size();
    while (left && from < to && s[from] == u' ')
        ++from;
    while (right && to > from && s[to - 1] == u' ')
        --to;
    return s.substr(from, to - from);
}

} // namespace

Value Len(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromLong(std::int32_t(Text(ctx, a[0]).size()));
}

Value LenB(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    std::u16string storage;
    return Value::fromLong(std::int32_t(bytesArgument(ctx, a[0], storage).size()));
}

Value Left(CallContext &ctx, Args a)
{
    const std::int32_t n = length(ctx, a[1]);
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(Text(ctx, a[0]).substr(0, std::size_t(n)));
}

Value LeftB(CallContext &ctx, Args a)
{
    const std::int32_t n = length(ctx, a[1]);
    if (a[0].isNull())
        return Value::null();
    std::u16string storage;
    return bytesArgument(ctx, a[0], storage).slice(0, std::size_t(n));
}

Value Right(CallContext &ctx, Args a)
{
    const std::int32_t n = length(ctx, a[1]);
    if (a[0].isNull())
        return Value::null();
    const std::u16string s = Text(ctx, a[0]);
    const std::size_t take = std::min(s.size(), std::size_t(n));
    return Value::fromString(s.substr(s.size() - take));
}

Value RightB(CallContext &ctx, Args a)
{
    const std::int32_t n = length(ctx, a[1]);
    if (a[0].isNull())
        return Value::null();
    std::u16string storage;
    const text::Bytes bytes = bytesArgument(ctx, a[0], storage);
    const std::size_t take = std::min(bytes.size(), std::size_t(n));
    return bytes.slice(bytes.size() - take, take);
}

Value Mid(CallContext &ctx, Args a)
{
    RejectNull(a, 1);
    const std::int32_t start = startArgument(ctx, a[1]);
    const std::int32_t n = HasArg(a, 2) ? length(ctx, a[2]) : INT32_MAX;
    if (a[0].isNull())
        return Value::null();
    const std::u16string s = Text(ctx, a[0]);
    if (std::size_t(start) > s.size())
        return Value::fromString({});
    return Value::fromString(s.substr(std::size_t(start) - 1, std::size_t(n)));
}

Value MidB(CallContext &ctx, Args a)
{
    RejectNull(a, 1);
    const std::int32_t start = startArgument(ctx, a[1]);
    const std::int32_t n = HasArg(a, 2) ? length(ctx, a[2]) : INT32_MAX;
    if (a[0].isNull())
        return Value::null();
    std::u16string storage;
    return bytesArgument(ctx, a[0], storage).slice(std::size_t(start) - 1, std::size_t(n));
}

Value InStr(CallContext &ctx, Args a)
{
    return instr(ctx, a, false);
}

Value InStrB(CallContext &ctx, Args a)
{
    return instr(ctx, a, true);
}

Value InStrRev(CallContext &ctx, Args a)
{
    RejectNull(a, 0);
    const std::int32_t start = WholeOr(ctx, a, 2, -1);
    if (start == 0 || start < -1)
        throw ScriptException(err::InvalidCall);
    const bool textCompare = TextCompare(ctx, a, 3);
    // Unlike InStr, InStrRev passes no Null through: Text raises 94 for it.
    const std::u16string s = Text(ctx, a[0]);
    const std::u16string f = Text(ctx, a[1]);
    const std::size_t from = start == -1 ? s.size() : std::size_t(start);
    if (s.empty() || from > s.size())
        return Value::fromLong(0);
    if (f.empty())
        return Value::fromLong(std::int32_t(from));
    if (textCompare) {
        const text::CollatedFinder finder(ctx.collation(), f);
        if (!finder.unweighted()) {
            // The occurrence that ends last, at or before `from`.
            std::size_t last = text::NotFound;
            finder.findEach(
                std::u16string_view(s).substr(0, from), 0,
                [&last](text::Match m) {
                    last = m.start;
                    return true;
                },
                timeoutCheck(ctx));
            return Value::fromLong(last == text::NotFound ? 0 : std::int32_t(last) + 1);
        }
    }
    if (f.size() > from)
        return Value::fromLong(0);
    const std::size_t at = text::FindLastBefore(s, f, from);
    return Value::fromLong(at == text::NotFound ? 0 : std::int32_t(at) + 1);
}

Value LCase(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(text::Lower(Text(ctx, a[0])));
}

Value UCase(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(text::Upper(Text(ctx, a[0])));
}

Value LTrim(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(trimmed(Text(ctx, a[0]), true, false));
}

Value RTrim(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(trimmed(Text(ctx, a[0]), false, true));
}

Value Trim(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(trimmed(Text(ctx, a[0]), true, true));
}

Value Space(CallContext &ctx, Args a)
{
    const std::int32_t n = length(ctx, a[0]);
    CheckLength(ctx, std::size_t(n));
    return Value::fromString(std::u16string(std::size_t(n), u' '));
}

Value String(CallContext &ctx, Args a)
{
    if (a[0].isNull() || a[1].isNull())
        return Value::null();
    const std::int32_t n = length(ctx, a[0]);
    char16_t unit = 0;
    if (a[1].type() == Type::String) {
        if (a[1].asString().empty())
            throw ScriptException(err::InvalidCall);
        unit = a[1].asString()[0];
    } else {
        // A character code beyond 255 is taken modulo 256, as an ANSI code.
        const std::int32_t code = ((Whole(ctx, a[1]) % 256) + 256) % 256;
        unit = text::UnitFromAnsi(std::uint8_t(code), text::CodePageOf(ctx.regional()));
    }
    CheckLength(ctx, std::size_t(n));
    return Value::fromString(std::u16string(std::size_t(n), unit));
}

Value StrReverse(CallContext &ctx, Args a)
{
    std::u16string s = Text(ctx, a[0]);
    std::reverse(s.begin(), s.end());
    return Value::fromString(std::move(s));
}

Value StrComp(CallContext &ctx, Args a)
{
    const bool textCompare = TextCompare(ctx, a, 2);
    if (a[0].isNull() || a[1].isNull())
        return Value::null();
    const std::u16string x = Text(ctx, a[0]);
    const std::u16string y = Text(ctx, a[1]);
    // A string's odd last byte counts as the comparison operators count it; under the text
    // compare it tells apart only texts that the alphabet puts together.
    const auto oddByte = [](const Value &v) { return v.hasOddByte() ? int(v.oddByte()) : -1; };
    if (textCompare) {
        if (const int order = ctx.collation().compare(x, y); order != 0)
            return Value::fromInteger(std::int16_t(order));
        return Value::fromInteger(std::int16_t(
            text::CompareBinary(text::Bytes({}, oddByte(a[0])), text::Bytes({}, oddByte(a[1])))));
    }
    return Value::fromInteger(std::int16_t(
        text::CompareBinary(text::Bytes(x, oddByte(a[0])), text::Bytes(y, oddByte(a[1])))));
}

Value Replace(CallContext &ctx, Args a)
{
    const std::u16string expression = Text(ctx, a[0]);
    const std::u16string find = Text(ctx, a[1]);
    const std::u16string with = Text(ctx, a[2]);
    const std::int32_t start = HasArg(a, 3) ? startArgument(ctx, a[3]) : 1;
    const std::int32_t count = WholeOr(ctx, a, 4, -1);
    if (count < -1)
        throw ScriptException(err::InvalidCall);
    const bool textCompare = TextCompare(ctx, a, 5);
    // The result begins at `start`: what lies before it is dropped.
    if (std::size_t(start) > expression.size())
        return Value::fromString({});
    const std::u16string rest = expression.substr(std::size_t(start) - 1);
    if (find.empty() || count == 0)
        return Value::fromString(rest);
    std::u16string out;
    std::size_t at = 0;
    std::int32_t done = 0;
    text::Occurrences(ctx, find, textCompare).forEach(rest, [&](text::Match hit) {
        out.append(rest, at, hit.start - at);
        out += with;
        CheckLength(ctx, out.size());
        at = hit.end;
        return count == -1 || ++done < count;
    });
    out.append(rest, at, std::u16string::npos);
    return Str(ctx, std::move(out));
}

Value Escape(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Str(ctx, text::Escape(Text(ctx, a[0])));
}

Value Unescape(CallContext &ctx, Args a)
{
    if (a[0].isNull())
        return Value::null();
    return Value::fromString(text::Unescape(Text(ctx, a[0])));
}

} // namespace script::builtins
