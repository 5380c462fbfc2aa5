#include "formula/evaluation.h"

#include "script/error.h"
#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using formula::EvaluateDisplay;

// What "ОТВЕТ" shows: the new display text, or «!» and the message.
std::string shown(const script::Result<std::string> &answer)
{
    if (answer.ok())
        return answer.value();
    const script::ScriptError &error = answer.error();
    // The window puts its cursor where a name is refused.
    return "!" + error.description
        + (error.number == script::err::VariableUndefined ? "@" + std::to_string(error.position)
                                                          : "");
}

struct Case {
    const char *display;
    const char *text2;
    const char *text10;
    std::string shows;
};

class EvaluateDisplayTest : public ::testing::Test {
protected:
    // Under regional settings with this decimal separator.
    std::string evaluate(const Case &c, const char *separator = ".")
    {
        script::Regional regional = engine.regional();
        regional.decimalSeparator = separator;
        engine.setRegional(regional);
        return shown(EvaluateDisplay(c.display, c.text2, c.text10, engine));
    }
    void expectAll(std::initializer_list<Case> cases, const char *separator = ".")
    {
        for (const Case &c : cases)
            EXPECT_EQ(evaluate(c, separator), c.shows)
                << "«" << c.display << "» with «" << c.text2 << "», «" << c.text10 << "»";
    }

    script::ScriptControl engine;
};

std::string positioned(int number, int position)
{
    return "!" + script::ErrorDescription(number) + " (позиция " + std::to_string(position) + ")";
}

TEST_F(EvaluateDisplayTest, ShowsTheValueInTheLanguagesOwnForm)
{
    expectAll({
        { "2+3*4", "", "", "14" },
        { "(2+3)*4", "", "", "20" },
        { "SQR(16)", "", "", "4" },
        { "-2^2", "", "", "-4" },
        { "7/2", "", "", "3.5" },
        { "\"текст\"", "", "", "текст" },
        { "", "", "", "" },
        { "1/0", "", "", "!" + script::ErrorDescription(script::err::DivisionByZero) },
        // A value without a text form is the language's type mismatch.
        { "Nothing", "", "", "!" + script::ErrorDescription(script::err::TypeMismatch) },
    });
    // The engine reads with its regional settings; the value is written with ".".
    script::Regional russian;
    russian.decimalSeparator = ",";
    engine.setRegional(russian);
    expectAll({ { "CDbl(\"2,5\")*3", "", "", "7.5" }, { "7/2", "", "", "3.5" } }, ",");
}

// The refusal of a name that is neither bound nor the language's, at its 1-based position.
std::string undefined(const std::string &name, int position)
{
    return "!Переменная не определена: '" + name + "'. В формулах есть X и x (показатели), pi и e.@"
        + std::to_string(position);
}

// With X as 3 and x as 2, concatenations show which names stood for the boxes.
TEST_F(EvaluateDisplayTest, OnlyTheStandaloneNamesXAndxStandForTheBoxes)
{
    const auto both = [](const char *display, std::string shows) {
        return Case { display, "3", "2", shows };
    };
    expectAll({
        both("7^X", "343"),
        both("(2+3)^x", "25"),
        both("X & x & X", "323"),
        both("cos(x-x)+SQR(X*X)", "4"),
        // Other names, whatever their letters or case, are not the boxes' names.
        both("exp(0) & Xx & xX & x1 & x_ & x", undefined("Xx", 10)),
        both("x & xX", undefined("xX", 5)),
        both("[x]^[X]", "8"),
        both("[x] & [xx] & [ x]", undefined("xx", 7)),
        both("[ x]", undefined(" x", 1)),
        // Inside literals the letters stay.
        both("\"x\"&x&\"X\"\"X\"", "x2X\"X"),
        both("1E3+x", "1002"),
        both("&HFF+x & &O17*X", "25745"),
        both("#1/2/2000# & x", "1/2/20002"),
    });
}

// pi and e, in any case, are π and e; a name of the language's stays its own; any other name is
// refused by name before anything is evaluated, and a call of a name that is no function says so.
TEST_F(EvaluateDisplayTest, PiAndEAreBoundAndOtherNamesAreRefusedByName)
{
    expectAll({
        { "pi", "", "", "3.14159265358979" },
        { "PI*2-Pi-pI", "", "", "0" },
        { "e^2", "", "", "7.38905609893065" },
        { "Log(E)", "", "", "1" },
        { "1E5+e-e", "", "", "100000" },
        { "vbRed+Len(Empty)+True", "", "", "254" },
        { "cos(x)*k", "", "2", undefined("k", 8) },
        { "sinx", "", "", undefined("sinx", 1) },
        { "\"ж\" & k", "", "", undefined("k", 7) },
        // Refused before the boxes are read, and before anything is evaluated.
        { "X+k+1/0", "", "", undefined("k", 3) },
        { "foo(x)", "", "1", "!Нет такой функции: 'foo'" },
    });
}

// The boxes' numbers are bound as Doubles, every digit kept, never written into the text.
TEST_F(EvaluateDisplayTest, TheBoxesAreBoundAsTheirExactNumbers)
{
    expectAll({
        { "X-CDbl(\"1.0000000000000002\")", "1.0000000000000002", "", "0" },
        { "X-CDbl(\"123456789012345678\")", "123456789012345678", "", "0" },
        { "x-(0.1+0.2)", "", "0.30000000000000004", "0" },
        { "X-x", "0.1", "0.10000000000000001", "0" },
        { "X=1.0000000000000002", "1", "", "False" },
        { "TypeName(X) & TypeName(x)", "3", "&H10", "DoubleDouble" },
    });
}

TEST_F(EvaluateDisplayTest, BoxesAreReadWithTheRegionalSeparatorOrThePoint)
{
    expectAll(
        {
            { "4^X", "0,5", "", "2" },
            { "4^X", "0.5", "", "2" },
            { "X^x", "-2", " 1 0 ", "1024" },
            { "X/x", "1E20", "1E19", "10" },
            { "X+1", "&H10", "", "17" },
        },
        ",");
}

TEST_F(EvaluateDisplayTest, ABoxTheDisplayNeedsMustHoldOneNumber)
{
    const std::string hugeHex = "&H" + std::string(300, 'F');
    expectAll({
        // A blank box asks for its number.
        { "7^X", "", "5", "!Введите показатель степени" },
        { "7^X", " \t", "5", "!Введите показатель степени" },
        { "(2+3)^x", "5", "", "!Введите показатель функции" },
        { "X+x", "", "", "!Введите показатель степени" },
        { "x+X", "", "", "!Введите показатель степени" },
        { "X+x", "1", "", "!Введите показатель функции" },
        // Text that is not wholly one number is no exponent, not 0 or its leading digits.
        { "4^X", "abc", "", "!Показатель степени должен быть числом" },
        { "4^X", "1+1", "", "!Показатель степени должен быть числом" },
        { "4^x", "", "3x", "!Показатель функции должен быть числом" },
        { "4^X", "0,5", "", "!Показатель степени должен быть числом" }, // under "."
        { "X+x", "abc", "", "!Показатель степени должен быть числом" },
        // A number beyond the double range, decimal or hexadecimal.
        { "7^X", "1E400", "", "!Слишком большое число" },
        { "X+1", hugeHex.c_str(), "", "!Слишком большое число" },
        // A box the display does not use is not read.
        { "2+3", "", "", "5" },
        { "2+3", "1E999", "abc", "5" },
        { "\"X\"&Len(\"x\")", "", "", "X1" },
        { "X", "1", "abc", "1" },
    });
}

TEST_F(EvaluateDisplayTest, ASyntaxErrorSaysWhereItStandsInTheDisplay)
{
    using namespace script::err;
    expectAll({
        { "2+*3", "", "", positioned(ExpectedExpression, 3) },
        { "X+*x", "12", "3", positioned(ExpectedExpression, 3) },
        { "x+X)", "1", "2", positioned(ExpectedEndOfStatement, 4) },
        { "X+", "12", "", positioned(ExpectedExpression, 3) },
        // A bound name is a number, which takes no subscript.
        { "X(1)", "12", "", "!" + script::ErrorDescription(TypeMismatch) + ": 'X'" },
        // Positions count characters; a bracketed name is three of them.
        { "\"ж\"&[X]+*1", "12", "", positioned(ExpectedExpression, 9) },
        { "xж+1", "", "2", positioned(InvalidCharacter, 2) },
    });
}

// Where a failure stands in the display, for its text cursor: a syntax error's character, or
// none.
TEST_F(EvaluateDisplayTest, AFailureGivesItsPositionInTheDisplay)
{
    struct Failure {
        const char *display;
        const char *text2;
        int position;
    };
    const Failure failures[] = {
        { "2+*3", "", 3 },
        { "X+*3", "1.0000000000000002", 3 },
        { "\"ж\"&[X]+*1", "12", 9 },
        { "1/0", "", 0 },
        { "7^X", "", 0 },
    };
    for (const Failure &f : failures) {
        const script::Result<std::string> answer = EvaluateDisplay(f.display, f.text2, "", engine);
        ASSERT_FALSE(answer.ok()) << f.display;
        EXPECT_EQ(answer.error().position, f.position) << f.display;
    }
}

TEST_F(EvaluateDisplayTest, ADecimalCommaUnderACommaSettingIsExplained)
{
    const std::string note = "\nВ формулах десятичный разделитель — точка.";
    using script::err::ExpectedEndOfStatement;
    expectAll({ { "2,5+1", "", "", positioned(ExpectedEndOfStatement, 2) + note },
                  { "X+2,5", "1", "", positioned(ExpectedEndOfStatement, 4) + note } },
        ",");
    expectAll({ { "2,5+1", "", "", positioned(ExpectedEndOfStatement, 2) } }, ".");
}

// A text box holds 65 535 characters, counted as UTF-16 units: a longer value is not written.
TEST_F(EvaluateDisplayTest, AValueLongerThanTheDisplayHoldsIsRefusedWithItsLength)
{
    const auto tooLong = [](int length) {
        return "!Результат слишком длинный для показа: его длина " + std::to_string(length)
            + ", а в дисплей помещается не больше 65535 символов";
    };
    expectAll({
        { "Len(String(65535, \"a\"))", "", "", "65535" },
        { "String(65536, \"a\")", "", "", tooLong(65536) },
        { "String(16777216, \"a\")", "", "", tooLong(16777216) },
        // A Cyrillic letter is one unit in two bytes, a character beyond the BMP two in four.
        { "Len(String(65535, \"ж\"))", "", "", "65535" },
        { "String(65536, \"ж\")", "", "", tooLong(65536) },
        { "Len(Replace(Space(32767), \" \", ChrW(&HD83D) & ChrW(&HDE00)))", "", "", "65534" },
        { "Replace(Space(32768), \" \", ChrW(&HD83D) & ChrW(&HDE00))", "", "", tooLong(65536) },
    });
    const std::string fits = shown(EvaluateDisplay("String(65535, \"ж\")", "", "", engine));
    EXPECT_EQ(fits.size(), 2u * 65535);
    const std::string astral = shown(EvaluateDisplay(
        "Replace(Space(32767), \" \", ChrW(&HD83D) & ChrW(&HDE00))", "", "", engine));
    EXPECT_EQ(astral.size(), 4u * 32767);
}

} // namespace
