// Assignments of values: a plain copy where neither side has a heap, a shared heap otherwise.

#include "script/value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::Value;

Value Number()
{
    return Value::fromDouble(2.5);
}

// Longer than a string kept inside its heap, so that it has a buffer of its own.
Value Text()
{
    return Value::fromString(u"a text that needs a buffer of its own");
}

Value EmptyText()
{
    return Value::fromString(u"");
}

// What a value holds: its subtype, and its number or its text.
std::string Held(const Value &v)
{
    if (v.type() == script::Type::String)
        return "String " + std::string(v.asString().begin(), v.asString().end());
    return script::TypeName(v) + " " + std::to_string(v.asDouble());
}

struct AssignmentCase {
    const char *what;
    Value (*target)();
    Value (*source)();
};

// A number assigned from a string shares the string's heap and keeps it alive after the source is
// gone; a string assigned from a number lets its heap go; the rest are plain copies. Either way
// the target holds what the source held, by copy as by move.
TEST(Value, AnAssignmentHoldsTheSourcesValueAfterTheSourceIsGone)
{
    const AssignmentCase cases[] = {
        { "a number from a number", Number, Number },
        { "a number from a string", Number, Text },
        { "a number from the empty string", Number, EmptyText },
        { "a string from a number", Text, Number },
        { "a string from a string", Text, Text },
        { "the empty string from a string", EmptyText, Text },
    };
    for (const AssignmentCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string expected = Held(c.source());
        const bool shared = c.source().heap() != nullptr;
        Value copied = c.target();
        Value moved = c.target();
        {
            const Value source = c.source();
            copied = source;
            EXPECT_EQ(copied.heap(), source.heap());
            Value movedFrom = c.source();
            script::detail::Heap *const heap = movedFrom.heap();
            moved = std::move(movedFrom);
            EXPECT_EQ(moved.heap(), heap);
        }
        EXPECT_EQ(Held(copied), expected);
        EXPECT_EQ(Held(moved), expected);
        EXPECT_EQ(copied.heap() != nullptr, shared);
        EXPECT_EQ(moved.heap() != nullptr, shared);
    }
}

} // namespace
