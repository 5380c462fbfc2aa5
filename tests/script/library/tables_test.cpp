// The function and constant tables: their order is held at compile time (nametable.h), so what
// is left to see is that the one lookup finds every row, in any case, and nothing else.

#include "script/library/builtins.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

TEST(Tables, FunctionsAreFoundInAnyCase)
{
    for (const script::Builtin &row : script::Builtins()) {
        EXPECT_LE(row.minArgs, row.maxArgs) << row.name;
        EXPECT_NE(row.fn, nullptr) << row.name;
        EXPECT_EQ(script::FindBuiltin(row.name), &row);
        EXPECT_EQ(script::FindBuiltin(upper(row.name)), &row);
    }
    EXPECT_EQ(script::FindBuiltin("nosuchfunction"), nullptr);
    EXPECT_EQ(script::FindBuiltin(""), nullptr);
    EXPECT_EQ(script::FindBuiltin("_cos"), nullptr);
    EXPECT_EQ(script::FindBuiltin("zzz"), nullptr) << "past the last row";
    EXPECT_EQ(script::FindBuiltin("co"), nullptr) << "a row's beginning";
    EXPECT_EQ(script::FindBuiltin("cosh"), nullptr) << "a row and more";
}

TEST(Tables, ConstantsAreFoundInAnyCase)
{
    for (const script::Constant &row : script::Constants()) {
        EXPECT_EQ(script::FindConstant(row.name), &row);
        EXPECT_EQ(script::FindConstant(upper(row.name)), &row);
        const script::Type t = row.value().type();
        EXPECT_TRUE(
            t == script::Type::Integer || t == script::Type::Long || t == script::Type::String)
            << row.name;
    }
    EXPECT_EQ(script::FindConstant("vbnosuchconstant"), nullptr);
    EXPECT_EQ(script::FindConstant(""), nullptr);
    EXPECT_EQ(script::FindConstant("a"), nullptr) << "before the first row";
    EXPECT_EQ(script::FindConstant(std::string(40, 'v')), nullptr);
}

} // namespace
