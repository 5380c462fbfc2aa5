#include "calculator/calculatorops.h"

#include "texts/numtext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calculator::Operand;
using calculator::Operation;
using calculator::Texts;

// The texts of a freshly opened window: the memory box holds its design caption.
const Texts Opened { "", "", "", "Text4" };

Texts numbers(std::string first, std::string second)
{
    Texts texts = Opened;
    texts.first = std::move(first);
    texts.second = std::move(second);
    return texts;
}

struct CalculateCase {
    Operation operation;
    const char *first;
    const char *second;
    const char *answer;
    const char *separator = ".";
};

// A hexadecimal number beyond the double range.
const std::string HugeHex = "&H" + std::string(300, 'F');

const CalculateCase CalculateCases[] = {
    // The four arithmetic operations, first operand on the left.
    { Operation::Sum, "", "", "0" },
    { Operation::Sum, "2", "3", "5" },
    { Operation::Sum, "0.1", "0.2", "0.3" },
    { Operation::Difference, "10", "4", "6" },
    { Operation::Difference, "4", "10", "-6" },
    { Operation::Product, "6", "-7", "-42" },
    { Operation::Product, "1E-300", "1E-300", "0" },
    { Operation::Quotient, "12", "4", "3" },
    { Operation::Quotient, "2", "3", "0.666666666666667" },
    { Operation::Quotient, "10", "4", "2.5" },
    { Operation::Quotient, "10", "4", "2,5", "," },
    { Operation::Quotient, "5", "0,5", "10", "," },
    // Division by zero, also by texts that read as zero.
    { Operation::Quotient, "", "", "На ноль не делится!!!" },
    { Operation::Quotient, "5", "-0", "На ноль не делится!!!" },
    { Operation::Quotient, "5", "0,5", "На ноль не делится!!!" },
    { Operation::Quotient, "5", "abc", "На ноль не делится!!!" },
    // The power and its guard: refused only when both bounds are exceeded.
    { Operation::Power, "1000", "100", "Не вычисляется" },
    { Operation::Power, "999", "100", "9.04792147113709E+299" },
    { Operation::Power, "1000", "99", "1E+297" },
    { Operation::Power, "1000", "100.5", "Не вычисляется" },
    { Operation::Power, "-1000", "100", "1E+300" },
    { Operation::Power, "-2", "3", "-8" },
    { Operation::Power, "-2", "0", "1" },
    { Operation::Power, "2", "-2", "0.25" },
    { Operation::Power, "9", "0.5", "3" },
    // Powers without a finite result.
    { Operation::Power, "10", "400", "Не вычисляется" },
    { Operation::Power, "-8", "0.5", "Не вычисляется" },
    { Operation::Power, "0", "-1", "Не вычисляется" },
    // The square root.
    { Operation::SquareRoot, "-4", "", "нет корней" },
    { Operation::SquareRoot, "-0", "", "0" },
    { Operation::SquareRoot, " ", "", "0" },
    { Operation::SquareRoot, "", "", "0" },
    { Operation::SquareRoot, "2", "", "1.4142135623731" },
    { Operation::SquareRoot, "16", "", "4" },
    // The trigonometric functions take radians; the tg and ctg guards compare with degrees.
    { Operation::Sine, "90", "", "0.893996663600558" },
    { Operation::Sine, "0", "", "0" },
    { Operation::Cosine, "0", "", "1" },
    { Operation::Cosine, "1", "", "0.54030230586814" },
    { Operation::Tangent, "90", "", "Не сущ на 90 и 270" },
    { Operation::Tangent, "270", "", "Не сущ на 90 и 270" },
    { Operation::Tangent, "90.0", "", "Не сущ на 90 и 270" },
    { Operation::Tangent, "9E1", "", "Не сущ на 90 и 270" },
    { Operation::Tangent, "0", "", "0" },
    { Operation::Tangent, "45", "", "1.61977519054386" },
    { Operation::Tangent, "1.5707963267948966", "", "1.63312393531954E+16" },
    { Operation::Cotangent, "0", "", "Не существует на 0 и 180" },
    { Operation::Cotangent, "180", "", "Не существует на 0 и 180" },
    { Operation::Cotangent, "", "", "Не существует на 0 и 180" },
    { Operation::Cotangent, "1", "", "0.642092615934331" },
    { Operation::Cotangent, "3.141592653589793", "", "-8.16561967659768E+15" },
    // Results beyond the double range are never written.
    { Operation::Sum, "1E308", "1E308", "Переполнение" },
    { Operation::Difference, "-1E308", "1E308", "Переполнение" },
    { Operation::Product, "1E200", "1E200", "Переполнение" },
    { Operation::Quotient, "1E300", "1E-300", "Переполнение" },
    { Operation::Cotangent, "1E-320", "", "Переполнение" },
    // An operand beyond the double range; the one-operand functions never read the second.
    { Operation::Sum, "1E400", "1", "Слишком большое число" },
    { Operation::Quotient, "1", "-1E400", "Слишком большое число" },
    { Operation::Power, "1E400", "2", "Слишком большое число" },
    { Operation::Sine, "1E400", "", "Слишком большое число" },
    { Operation::Sum, HugeHex.c_str(), "1", "Слишком большое число" },
    { Operation::Product, "2", HugeHex.c_str(), "Слишком большое число" },
    { Operation::Sine, "1", "1E400", "0.841470984807897" },
    // Operand texts read only their leading number.
    { Operation::Sum, "12.5.3", "3x", "15.5" },
    { Operation::Sum, " 1 2", "- 5", "7" },
    { Operation::Sum, "Text4", "На ноль не делится!!!", "0" },
};

TEST(CalculatorOperations, WriteResultsRefusalsAndFailuresIntoTheAnswer)
{
    for (const CalculateCase &c : CalculateCases) {
        const Texts before = numbers(c.first, c.second);
        const Texts after = calculator::Calculate(before, c.operation, c.separator);
        SCOPED_TRACE(testing::Message()
            << "operation " << int(c.operation) << " of «" << c.first << "» and «" << c.second
            << "» under «" << c.separator << "»");
        EXPECT_EQ(after.answer, c.answer);
        EXPECT_EQ(after.first, before.first);
        EXPECT_EQ(after.second, before.second);
        EXPECT_EQ(after.memory, before.memory);
    }
}

TEST(CalculatorOperations, UnderflowIsAResult)
{
    const Texts after = calculator::Calculate(numbers("1E-300", "1E10"), Operation::Quotient, ".");
    const std::optional<double> written = texts::NumberFromText(after.answer, ".");
    ASSERT_TRUE(written.has_value()) << after.answer;
    EXPECT_GT(*written, 0);
    EXPECT_LT(*written, 1.1e-310);
}

TEST(CalculatorOperations, KeypadKeysAppendToTheirOwnNumberOnly)
{
    Texts texts = Opened;
    for (char key : { '.', '5', '.' })
        texts = calculator::AppendKey(texts, Operand::First, key);
    EXPECT_EQ(texts.first, ".5.");
    EXPECT_EQ(texts.second, "");
    EXPECT_EQ(calculator::Calculate(texts, Operation::Sum, ".").answer, "0.5");

    for (char key : { '0', '0', '7' })
        texts = calculator::AppendKey(texts, Operand::Second, key);
    EXPECT_EQ(texts.first, ".5.");
    EXPECT_EQ(texts.second, "007");

    texts.first = "Сумма";
    EXPECT_EQ(calculator::AppendKey(texts, Operand::First, '1').first, "Сумма1");
}

// A number box holds 65 535 characters (UTF-16 units): a key on a full box changes nothing.
TEST(CalculatorOperations, KeypadKeysStopAtTheTextBoxLimit)
{
    Texts texts = Opened;
    texts.first = std::string(65534, '9');
    texts = calculator::AppendKey(texts, Operand::First, '1');
    EXPECT_EQ(texts.first, std::string(65534, '9') + '1');
    EXPECT_EQ(calculator::AppendKey(texts, Operand::First, '2'), texts);

    // Two bytes for each Cyrillic letter, one unit in the box.
    std::string cyrillic;
    for (int i = 0; i < 65534; ++i)
        cyrillic += "ж";
    texts.second = cyrillic;
    texts = calculator::AppendKey(texts, Operand::Second, '.');
    EXPECT_EQ(texts.second, cyrillic + '.');
    EXPECT_EQ(calculator::AppendKey(texts, Operand::Second, '5'), texts);
}

TEST(CalculatorOperations, ResetBlanksTheVisibleTextsAndKeepsTheMemory)
{
    Texts texts { "12", "4", "3", "2.5" };
    texts = calculator::Reset(texts);
    EXPECT_EQ(texts, (Texts { " ", " ", " ", "2.5" }));
    texts = calculator::AppendKey(texts, Operand::First, '1');
    texts = calculator::AppendKey(texts, Operand::First, '2');
    EXPECT_EQ(texts.first, " 12");
    EXPECT_EQ(calculator::Calculate(texts, Operation::Sum, ".").answer, "12");
}

TEST(CalculatorOperations, SignChangeWritesTheNegatedNumberInNormalForm)
{
    struct Case {
        const char *before;
        const char *after;
        const char *separator;
    };
    const Case cases[] = {
        { "", "0", "." }, { "7", "-7", "." }, { "-7", "7", "." }, { "12abc", "-12", "." },
        { "0", "0", "." }, { "2,5", "-2", "." }, { "2,5", "-2,5", "," }, { "2.5", "-2,5", "," },
        { "1E20", "-1E+20", "." },
        { "1E400", "1E400", "." }, // beyond the double range: the text stays
        { HugeHex.c_str(), HugeHex.c_str(), "." }, // so also for a hexadecimal number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(calculator::ChangeSign(numbers(c.before, "x"), Operand::First, c.separator),
            numbers(c.after, "x"));
        EXPECT_EQ(calculator::ChangeSign(numbers("x", c.before), Operand::Second, c.separator),
            numbers("x", c.after));
    }
    Texts texts = numbers("7", "");
    texts = calculator::ChangeSign(texts, Operand::First, ".");
    texts = calculator::ChangeSign(texts, Operand::First, ".");
    EXPECT_EQ(texts.first, "7");
}

TEST(CalculatorOperations, MemoryStoresTheAnswersValueUnderBothSeparators)
{
    struct Case {
        const char *separator;
        const char *stored;
    };
    for (const Case &c : { Case { ",", "2,5" }, Case { ".", "2.5" } }) {
        SCOPED_TRACE(c.separator);
        Texts texts = calculator::Calculate(numbers("10", "4"), Operation::Quotient, c.separator);
        texts = calculator::StoreMemory(texts, c.separator);
        EXPECT_EQ(texts.memory, c.stored);
        texts = calculator::Reset(texts);
        EXPECT_EQ(texts.memory, c.stored);
        texts = calculator::RecallMemory(texts, Operand::First, c.separator);
        texts = calculator::RecallMemory(texts, Operand::Second, c.separator);
        EXPECT_EQ(texts, (Texts { c.stored, c.stored, " ", c.stored }));
        EXPECT_EQ(calculator::Calculate(texts, Operation::Sum, c.separator).answer, "5");
    }
}

TEST(CalculatorOperations, MemoryReadsItsTextsAsNumbers)
{
    struct Case {
        const char *answer;
        const char *memory;
    };
    const Case stores[] = {
        { "На ноль не делится!!!", "0" }, { " ", "0" }, { "", "0" }, { "1E+15", "1E+15" },
        { " 0012.50x", "12.5" },
        { "1E400", "9" }, // beyond the double range: the memory keeps its text
    };
    for (const Case &c : stores) {
        SCOPED_TRACE(c.answer);
        Texts texts { "1", "2", c.answer, "9" };
        EXPECT_EQ(calculator::StoreMemory(texts, ".").memory, c.memory);
    }

    const Case recalls[] = {
        { "Text4", "0" }, // never stored
        { "", "0" }, // cleared
        { "-3.25abc", "-3.25" },
        { "1E400", "1" }, // beyond the double range: the number keeps its text
    };
    for (const Case &c : recalls) {
        SCOPED_TRACE(c.answer);
        const Texts texts { "1", "1", "", c.answer };
        EXPECT_EQ(calculator::RecallMemory(texts, Operand::First, ".").first, c.memory);
        EXPECT_EQ(calculator::RecallMemory(texts, Operand::Second, ".").second, c.memory);
    }
}

TEST(CalculatorOperations, ClearMemoryEmptiesItAndItRecallsAsZero)
{
    Texts texts { "1", "2", "3", "7" };
    texts = calculator::ClearMemory(texts);
    EXPECT_EQ(texts, (Texts { "1", "2", "3", "" }));
    EXPECT_EQ(calculator::RecallMemory(texts, Operand::First, ",").first, "0");
}

TEST(CalculatorOperations, TheMemorysDesignTextRecallsAsZero)
{
    EXPECT_EQ(calculator::RecallMemory(Opened, Operand::First, ".").first, "0");
}

} // namespace
