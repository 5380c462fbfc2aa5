#include "tests/support/exprcase.h"
#include "tests/support/russianregional.h"

#include <string>

namespace {

using testsupport::Outcome;

struct SyntaxCase {
    const char *text;
    int number;
    int position;
};

TEST(Errors, SyntaxErrorsWithTheirPosition)
{
    static constexpr SyntaxCase cases[] = {
        { "2+", 1023, 3 },
        { "*3", 1023, 1 },
        { "2*", 1023, 3 },
        { "(2", 1006, 3 },
        { "(2+3", 1006, 5 },
        { "cos(1", 1006, 6 },
        { "2 3", 1025, 3 },
        { ")", 1023, 1 },
        { "2)", 1025, 2 },
        { "1.2.3", 1025, 4 },
        { "e-10p(-10)", 1025, 5 },
        { "\"abc", 1033, 1 },
        { "1 + \"abc", 1033, 5 },
        { "2 $ 3", 1032, 3 },
        { "2 ? 3", 1032, 3 },
        { "2,5", 1025, 2 },
        { "1E+", 1031, 1 },
        { "(", 1023, 2 },
        { "Not", 1023, 4 },
        { "\"й\" + )", 1023, 7 },
        { "#1/2/2020", 1002, 1 },
        { "&H", 1002, 1 },
    };
    script::ScriptControl engine;
    for (const SyntaxCase &c : cases) {
        const testsupport::Evaluation r = testsupport::Evaluate(engine, c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error.number, c.number) << c.text;
        EXPECT_EQ(r.error.position, c.position) << c.text;
    }
}

struct DescribedCase {
    const char *text;
    int number;
    const char *description;
};

TEST(Errors, RuntimeErrorsHaveRussianDescriptionsAndNoPosition)
{
    static constexpr DescribedCase cases[] = {
        { "Sqr(-1)", 5, "Неверный вызов процедуры или неверный аргумент" },
        { "CInt(40000)", 6, "Переполнение" },
        { "0/0", 6, "Переполнение" },
        { "2^1024", 6, "Переполнение" },
        { "1/0", 11, "Деление на ноль" },
        { "1\\0", 11, "Деление на ноль" },
        { "5 Mod 0", 11, "Деление на ноль" },
        { "\"a\"+1", 13, "Несоответствие типа" },
        { "CInt(Null)", 94, "Недопустимое использование Null" },
        { "1 Is Nothing", 424, "Требуется объект" },
        { "Sin()", 450, "Неверное число аргументов или недопустимое присвоение свойству: 'Sin'" },
    };
    script::ScriptControl engine;
    for (const DescribedCase &c : cases) {
        const testsupport::Evaluation r = testsupport::Evaluate(engine, c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error.number, c.number) << c.text;
        EXPECT_EQ(r.error.description, c.description) << c.text;
        EXPECT_EQ(r.error.position, 0) << c.text;
    }
}

TEST(Errors, EveryNumberRaisedHasItsOwnDescription)
{
    const int numbers[] = { 5, 6, 7, 9, 11, 13, 28, 91, 94, 424, 438, 450, 500, 1002, 1005, 1006,
        1010, 1023, 1025, 1030, 1031, 1032, 1033, script::err::Timeout, script::err::Stopped };
    for (const int n : numbers)
        EXPECT_EQ(script::ErrorDescription(n).find(std::to_string(n)), std::string::npos) << n;
    EXPECT_NE(script::ErrorDescription(4242).find("4242"), std::string::npos);
}

TEST(ScriptControl, DefaultsAndIndependentInstances)
{
    script::ScriptControl first, second;
    EXPECT_EQ(first.Timeout, 10000);
    first.setRegional(RussianRegional());
    EXPECT_EQ(Outcome(first, "CStr(2.5)"), "String 2,5");
    EXPECT_EQ(Outcome(second, "CStr(2.5)"), "String 2.5");
    // The literal's decimal point is "." under every setting; the comma separates nothing here.
    EXPECT_EQ(Outcome(first, "2.5*2"), "Double 5");
    EXPECT_EQ(Outcome(first, "CDbl(\"2,5\")"), "Double 2,5");
}

} // namespace
