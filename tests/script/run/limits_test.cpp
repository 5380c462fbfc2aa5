// The engine's limits and the errors past them: nesting, the length of one string, the parts of
// Split, the budget of what one evaluation keeps alive, names, the ends of the double range and
// the time-out.

#include "tests/support/exprcase.h"

#include "script/values/operators.h"
#include "tests/support/repeatedtext.h"

#include <stop_token>
#include <string>
#include <string_view>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;
using testsupport::Outcome;

struct LimitCase {
    std::string text;
    const char *outcome;
};

// The limits of size and depth are checked by engines without a time-out, so that no case ends
// by the clock on a busy machine; the time-out has tests of its own.
TEST(Limits, DeepNestingIsOutOfStackSpaceNotACrash)
{
    script::ScriptControl engine;
    engine.Timeout = -1;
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
        const testsupport::Evaluation r = testsupport::Evaluate(engine, text);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error.number, 28);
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
    engine.Timeout = -1;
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
    engine.Timeout = -1;
    const std::string literal = "\"" + std::string(script::MaxStringLength + 1, 'a') + "\"";
    const testsupport::Evaluation r = testsupport::Evaluate(engine, literal);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.number, 7);
}

TEST(Limits, ManyLargeStringsTogetherAreOutOfMemory)
{
    script::ScriptControl engine;
    engine.Timeout = -1;
    std::string many = "UBound(Array(Space(16777216)";
    for (int i = 1; i < 40; ++i)
        many += ", Space(16777216)";
    many += "))";
    const testsupport::Evaluation r = testsupport::Evaluate(engine, many);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.number, 7);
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
    const testsupport::Evaluation late = testsupport::Evaluate(engine, sum);
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error.number, script::err::Timeout);
    EXPECT_EQ(late.error.description, "Превышено время ожидания: вычисление прервано");
    engine.Timeout = -1;
    EXPECT_EQ(Outcome(engine, sum), "Integer 20001");
}

// A stop asked for by the host ends the evaluation or the compilation that runs, at the engine's
// next look at the clock, with its own error; a token not yet stopped, or none, changes nothing.
TEST(Limits, AStopEndsTheEvaluationAtTheNextLookAtTheClock)
{
    std::string sum = "1";
    for (int i = 0; i < 20000; ++i)
        sum += "+1";
    script::ScriptControl engine;
    engine.Timeout = -1;
    std::stop_source stop;
    engine.setStopToken(stop.get_token());
    EXPECT_EQ(Outcome(engine, sum), "Integer 20001");
    stop.request_stop();
    const testsupport::Evaluation stopped = testsupport::Evaluate(engine, sum);
    ASSERT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error.number, script::err::Stopped);
    EXPECT_EQ(stopped.error.description, "Вычисление прервано");
    const script::Result<script::CompiledExpression> compiled = engine.Compile(sum, "x");
    ASSERT_FALSE(compiled.ok());
    EXPECT_EQ(compiled.error().number, script::err::Stopped);
    EXPECT_EQ(Outcome(engine, "Len(Replace(Space(100000), \" \", \"ab\"))"), "Error 6001");
    engine.setStopToken({});
    EXPECT_EQ(Outcome(engine, sum), "Integer 20001");
}

TEST(Limits, EachLimitAndItsError)
{
    const std::string tiny = "0." + std::string(330, '0') + "1";
    const std::string huge = "1" + std::string(310, '0');
    const std::string parts = "Split(Replace(Space(1048575), \" \", \"a \"))";
    const std::string grown = Repeated("Space(1000000)", 16, " & ");
    const LimitCase cases[] = {
        // One string holds at most 16,777,216 units, however it is made.
        { "Len(Space(16777216))", "Long 16777216" },
        { "Len(Space(16777217))", "Error 7" },
        { "Len(String(16777217, \"a\"))", "Error 7" },
        { "Len(Space(16777215) & \"a\")", "Long 16777216" },
        { "Len(Space(16777216) & \"a\")", "Error 7" },
        { "Len(Space(16777216) + \"a\")", "Error 7" },
        { "Len(Replace(Space(9000000), \" \", \"ab\"))", "Error 7" },
        // Split makes at most 1,048,576 parts.
        { "UBound(Split(Space(1048575)))", "Long 1048575" },
        { "UBound(Split(Space(1048576)))", "Error 7" },
        // One evaluation keeps at most 256 MiB alive, the elements of its arrays included: a
        // Split of a million empty parts takes 24 MiB, of a million parts "a" about 120 MiB.
        { "UBound(Array(" + Repeated("Split(Space(1048575))", 10, ", ") + "))", "Long 9" },
        { "UBound(Array(" + Repeated("Split(Space(1048575))", 11, ", ") + "))", "Error 7" },
        { "UBound(Array(" + Repeated(parts, 2, ", ") + "))", "Long 1" },
        { "UBound(Array(" + Repeated(parts, 3, ", ") + "))", "Error 7" },
        { "UBound(Array(" + Repeated("Space(16777216)", 7, ", ") + "))", "Long 6" },
        { "UBound(Array(" + Repeated("Space(16777216)", 8, ", ") + "))", "Error 7" },
        { "Len(Join(Array(" + Repeated("Space(16777216)", 7, ", ") + "), \"\"))", "Error 7" },
        // a string that grows where it stands is counted at its new size
        { "UBound(Array(" + Repeated("Space(16777216)", 6, ", ") + ", " + grown + "))", "Long 6" },
        { "UBound(Array(" + Repeated("Space(16777216)", 7, ", ") + ", " + grown + "))", "Error 7" },
        // What it counts is what is alive, not what was ever built.
        { Repeated("Len(Space(16777216))", 20, " + "), "Long 335544320" },
        { "Len(" + Repeated("\"a\"", 16384, " & ") + ")", "Long 16384" },
        { "Len(" + Repeated("Space(1000000)", 16, " & ") + ")", "Long 16000000" },
        { "Len(Eval(\"" + Repeated("Space(1000000)", 16, " & ") + "\"))", "Long 16000000" },
        // A name has at most 255 characters, plain or in brackets.
        { std::string(255, 'a'), "Empty " },
        { std::string(256, 'a'), "Error 1030" },
        { "[" + std::string(255, 'a') + "]", "Empty " },
        { "[" + std::string(256, 'a') + "]", "Error 1030" },
        { "[" + Repeated("ж", 255) + "]", "Empty " },
        { "[" + Repeated("ж", 256) + "]", "Error 1030" },
        { "[" + std::string(300, 'a'), "Error 1030" },
        { "[ab", "Error 1010" },
        // Below the double range a number is 0 however it is written or read; beyond it a
        // literal is invalid and a text overflows when it is converted.
        { tiny, "Double 0" },
        { "1E-331", "Double 0" },
        { "CDbl(\"" + tiny + "\")", "Double 0" },
        { "CDbl(\"1E-400\")", "Double 0" },
        { "\"" + tiny + "\" * 1", "Double 0" },
        { tiny + "E-10", "Double 0" },
        { tiny + "E+400", "Double 1E+69" },
        { huge, "Error 1031" },
        { "CDbl(\"" + huge + "\")", "Error 6" },
        { "\"" + huge + "\" * 1", "Error 6" },
        { "0." + std::string(330, '0'), "Double 0" },
    };
    script::ScriptControl engine;
    engine.Timeout = -1;
    for (const LimitCase &c : cases)
        EXPECT_EQ(Outcome(engine, c.text), c.outcome) << c.text.substr(0, 120);
}

TEST(Limits, AChainGrownInPlaceKeepsEveryByte)
{
    // The string on the left grows where it stands, odd bytes included: «"ab" & ChrB(65)» ends in
    // the byte 41, which pairs with the next byte appended.
    static constexpr ExprCase cases[] = {
        { "\"ab\" & ChrB(65) & ChrB(66)", "String ab\u4241" },
        { "LenB(\"ab\" & ChrB(65) & \"cd\")", "Long 9" },
        { "AscB(MidB(\"ab\" & ChrB(65) & \"cd\", 5))", "Integer 65" },
        { "AscB(MidB(\"ab\" & ChrB(65) & \"cd\", 6))", "Integer 99" },
        { "AscB(MidB(\"ab\" & ChrB(65) & \"cd\", 7))", "Integer 0" },
        { "LenB(ChrB(65) & ChrB(66) & ChrB(67))", "Long 3" },
        { "\"x\" & ChrB(65) & ChrB(66) & 1 & Null & True & Empty", "String x\u42411True" },
        { "\"a\" + \"b\" + Empty + \"c\"", "String abc" },
        { "\"a\" & \"b\" & Nothing", "Error 91" },
        { "\"a\" & \"b\" & Split(\"x\")", "Error 13" },
    };
    ExpectOutcomes(cases);
}

TEST(Limits, TheTimeoutCoversParsing)
{
    // Texts whose fault comes at their end: only a parse that reads the clock stops earlier.
    const std::string late = Repeated("1", 2000, "+") + ")";
    const std::string nested = "Eval(Replace(Space(2000), \" \", \"1+\") & \"1)\")";
    script::ScriptControl engine;
    engine.Timeout = 0;
    EXPECT_EQ(Outcome(engine, late), "Error 6000");
    EXPECT_EQ(Outcome(engine, nested), "Error 6000");
    const testsupport::Compilation compiled = testsupport::Compile(engine, late, "x");
    ASSERT_FALSE(compiled.ok());
    EXPECT_EQ(compiled.error.number, script::err::Timeout);
    engine.Timeout = -1;
    EXPECT_EQ(Outcome(engine, late), "Error 1025");
    EXPECT_EQ(Outcome(engine, nested), "Error 1025");
}

TEST(Limits, ManyDateLiteralsAreReadEachToItsEnd)
{
    // A literal ends at its "#" and never crosses a line.
    const std::string dates = Repeated("#1/15/2000#-#1/15/2000#", 5000, "+");
    const LimitCase cases[] = {
        { dates, "Double 0" },
        { dates + "+#1/15/2000", "Error 1002" },
        { "#1/15/2000\n# + 1", "Error 1002" },
        { "#1/15/2000# + #1/16/2000\r\n#", "Error 1002" },
    };
    script::ScriptControl engine;
    engine.Timeout = -1;
    for (const LimitCase &c : cases)
        EXPECT_EQ(Outcome(engine, c.text), c.outcome) << c.text.substr(0, 60);
}

} // namespace
