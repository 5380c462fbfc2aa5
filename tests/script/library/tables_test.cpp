// The function and constant tables: sorted by lower-case name, so that the lookups find every
// row, in any case.

#include "script/library/builtins.h"

#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

template <typename Row> void ExpectSortedLowerCase(std::span<const Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const char c : rows[i].name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << rows[i].name;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].name, rows[i].name);
        }
    }
}

TEST(Tables, FunctionsAreSortedAndFoundInAnyCase)
{
    ExpectSortedLowerCase(script::Builtins());
    for (const script::Builtin &row : script::Builtins()) {
        EXPECT_LE(row.minArgs, row.maxArgs) << row.name;
        EXPECT_NE(row.fn, nullptr) << row.name;
        EXPECT_EQ(script::FindBuiltin(row.name), &row);
        EXPECT_EQ(script::FindBuiltin(upper(row.name)), &row);
    }
    EXPECT_EQ(script::FindBuiltin("nosuchfunction"), nullptr);
    EXPECT_EQ(script::FindBuiltin(""), nullptr);
    EXPECT_EQ(script::FindBuiltin("_cos"), nullptr);
}

TEST(Tables, ConstantsAreSortedAndFoundInAnyCase)
{
    ExpectSortedLowerCase(script::Constants());
    for (const script::Constant &row : script::Constants()) {
        EXPECT_EQ(script::FindConstant(row.name), &row);
        EXPECT_EQ(script::FindConstant(upper(row.name)), &row);
        const script::Type t = row.value().type();
        EXPECT_TRUE(
            t == script::Type::Integer || t == script::Type::Long || t == script::Type::String)
            << row.name;
    }
    EXPECT_EQ(script::FindConstant("vbnosuchconstant"), nullptr);
}

} // namespace
