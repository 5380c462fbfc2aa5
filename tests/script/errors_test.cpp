#include "evalcase.h"

#include "script/operators.h"

#include <string>

namespace {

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
        const script::EvalResult r = engine.Eval(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error().number, c.number) << c.text;
        EXPECT_EQ(r.error().position, c.position) << c.text;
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
        const script::EvalResult r = engine.Eval(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error().number, c.number) << c.text;
        EXPECT_EQ(r.error().description, c.description) << c.text;
        EXPECT_EQ(r.error().position, 0) << c.text;
    }
}

TEST(Errors, EveryNumberRaisedHasItsOwnDescription)
{
    const int numbers[] = { 5, 6, 7, 9, 11, 13, 28, 91, 94, 424, 438, 450, 500, 1002, 1005, 1006,
        1010, 1023, 1025, 1030, 1031, 1032, 1033, script::err::Timeout };
    for (const int n : numbers)
        EXPECT_EQ(script::ErrorDescription(n).find(std::to_string(n)), std::string::npos) << n;
    EXPECT_NE(script::ErrorDescription(4242).find("4242"), std::string::npos);
}

TEST(Limits, DeepNestingIsOutOfStackSpaceNotACrash)
{
    script::ScriptControl engine;
    const std::string deep[] = {
        std::string(1000000, '('),
        std::string(1000000, '(') + "1" + std::string(1000000, ')'),
        std::string(1000000, '-') + "1",
        [] {
            std::string s;
            for (int i = 0; i < 200000; ++i)
                s += "Not ";
            return s + "0";
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 100000; ++i)
                s += "cos(";
            return s;
        }(),
    };
    for (const std::string &text : deep) {
        const script::EvalResult r = engine.Eval(text);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().number, 28);
    }
    // Nesting within the limit still evaluates, and the engine is whole after the failures.
    EXPECT_EQ(Outcome(engine, std::string(100, '(') + "1" + std::string(100, ')')), "Integer 1");
}

TEST(Limits, LongFlatExpressionsNeedNoDepth)
{
    std::string sum = "1";
    for (int i = 0; i < 100000; ++i)
        sum += "+1";
    script::ScriptControl engine;
    EXPECT_EQ(Outcome(engine, sum), "Long 100001");
}

TEST(Limits, StringsBeyondTheLimitAreOutOfMemory)
{
    const script::Value half
        = script::Value::fromString(std::u16string(script::MaxStringLength / 2 + 1, u'a'));
    try {
        script::detail::BinaryValue(
            script::detail::Op::Concatenate, half, half, 0, script::Regional());
        FAIL() << "the concatenation grew past the limit";
    } catch (const script::ScriptException &e) {
        EXPECT_EQ(e.number(), 7);
    }
    script::ScriptControl engine;
    const std::string literal = "\"" + std::string(script::MaxStringLength + 1, 'a') + "\"";
    const script::EvalResult r = engine.Eval(literal);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().number, 7);
}

TEST(Limits, ManyLargeStringsTogetherAreOutOfMemory)
{
    script::ScriptControl engine;
    std::string many = "UBound(Array(Space(16777216)";
    for (int i = 1; i < 40; ++i)
        many += ", Space(16777216)";
    many += "))";
    const script::EvalResult r = engine.Eval(many);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().number, 7);
    // The budget belongs to one evaluation: the next one starts afresh.
    EXPECT_EQ(Outcome(engine, "Len(Space(16777216) & \"\")"), "Long 16777216");
    EXPECT_EQ(Outcome(engine, "UBound(Array(Space(16777216), Space(16777216)))"), "Long 1");
}

TEST(Limits, EvaluationPastTheTimeoutFails)
{
    std::string sum = "1";
    for (int i = 0; i < 20000; ++i)
        sum += "+1";
    script::ScriptControl engine;
    engine.Timeout = 0;
    const script::EvalResult late = engine.Eval(sum);
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().number, script::err::Timeout);
    EXPECT_EQ(late.error().description, "Превышено время ожидания: вычисление прервано");
    engine.Timeout = -1;
    EXPECT_EQ(Outcome(engine, sum), "Integer 20001");
}

TEST(ScriptControl, DefaultsAndIndependentInstances)
{
    script::ScriptControl first, second;
    EXPECT_EQ(first.Timeout, 10000);
    script::Regional russian;
    russian.decimalSeparator = ",";
    first.setRegional(russian);
    EXPECT_EQ(Outcome(first, "CStr(2.5)"), "String 2,5");
    EXPECT_EQ(Outcome(second, "CStr(2.5)"), "String 2.5");
    // The literal's decimal point is "." under every setting; the comma separates nothing here.
    EXPECT_EQ(Outcome(first, "2.5*2"), "Double 5");
    EXPECT_EQ(Outcome(first, "CDbl(\"2,5\")"), "Double 2.5");
}

} // namespace
