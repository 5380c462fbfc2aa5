#include "script/sourcetext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NamesCase {
    const char *text;
    std::vector<std::string> names; // spelling@position
};

std::vector<std::string> namesOf(std::string_view text)
{
    std::vector<std::string> names;
    for (const script::NameToken &name : script::StandaloneNames(text)) {
        names.push_back(std::string(name.spelling) + "@" + std::to_string(name.position));
        // The token stands where it says, its spelling inside it.
        const std::string_view token = text.substr(name.offset, name.length);
        EXPECT_NE(token.find(name.spelling), std::string_view::npos) << text;
        EXPECT_EQ(script::CharacterPosition(text, name.offset), name.position) << text;
    }
    return names;
}

TEST(StandaloneNames, AreTheNameTokensOfTheText)
{
    const NamesCase cases[] = {
        { "cos(x)+SQR(X)", { "cos@1", "x@5", "SQR@8", "X@12" } },
        { " x ", { "x@2" } },
        { "x&x", { "x@1", "x@3" } },
        // Keywords are no names; case is kept.
        { "x Mod X And True Or Nothing", { "x@1", "X@7" } },
        // Inside other names, numbers, radix literals, strings and dates there is no name.
        { "xx+x1+x_+_x", { "xx@1", "x1@4", "x_@7" } },
        { "1E3+1.5e-3*.5E+2", {} },
        { "&HFF+&HFF&+&O17", {} },
        { "\"x\"&\"a\"\"x\"\"b\"&y", { "y@15" } },
        { "#1/1/2000 x#+x", { "x@14" } },
        // A member is named by what stands before its point.
        { "a.x+x.y+x.[x]", { "a@1", "x@5", "x@9" } },
        // The bracketed form, spelled without its brackets.
        { "[x]^[X]+[xx]+[ x]", { "x@1", "X@5", "xx@9", " x@14" } },
        // Positions count characters, not bytes.
        { "\"жж\"&x", { "x@6" } },
        // Reading ends at the first fault, as the engine's does.
        { "x+2Ex+y", { "x@1" } },
        { "x&\"X", { "x@1" } },
        { "2^[X", {} },
        { "xж+x", { "x@1" } },
        { "жx", {} },
        { "", {} },
    };
    for (const NamesCase &c : cases)
        EXPECT_EQ(namesOf(c.text), c.names) << c.text;
}

TEST(StandaloneNames, BracketedNamesSpanTheirBrackets)
{
    const std::vector<script::NameToken> names = script::StandaloneNames("\"ж\"&[X]");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].spelling, "X");
    EXPECT_EQ(names[0].offset, 5u);
    EXPECT_EQ(names[0].length, 3u);
    EXPECT_EQ(names[0].position, 5);
}

} // namespace
