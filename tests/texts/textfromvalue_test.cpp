#include "texts/textfromvalue.h"

#include "script/dates/calendar.h"
#include "tests/support/russianregional.h"

#include <gtest/gtest.h>

namespace {

using script::Value;

struct TextCase {
    Value value;
    const char *english;
    const char *russian;
};

TEST(TextFromValue, EveryKindWithAText)
{
    const TextCase cases[] = {
        { Value::fromDouble(5), "5", "5" },
        { Value::fromDouble(-0.25), "-0.25", "-0,25" },
        { Value::fromDouble(0.1 + 0.2), "0.3", "0,3" },
        { Value::fromDouble(2.0 / 3), "0.666666666666667", "0,666666666666667" },
        { Value::fromDouble(0.0001), "0.0001", "0,0001" },
        { Value::fromDouble(0.00001), "1E-05", "1E-05" },
        { Value::fromDouble(123456789012345), "123456789012345", "123456789012345" },
        { Value::fromDouble(1e15), "1E+15", "1E+15" },
        { Value::fromDouble(1234567890123456), "1.23456789012346E+15", "1,23456789012346E+15" },
        { Value::fromDouble(-0.0), "0", "0" },
        { Value::fromDouble(-1.5e-300), "-1.5E-300", "-1,5E-300" },
        { Value::fromSingle(16777217.0f), "1.677722E+07", "1,677722E+07" },
        { Value::fromSingle(0.1f), "0.1", "0,1" },
        { Value::fromSingle(-2.5f), "-2.5", "-2,5" },
        { Value::fromInteger(5), "5", "5" },
        { Value::fromInteger(-12), "-12", "-12" },
        { Value::fromLong(-2147483647 - 1), "-2147483648", "-2147483648" },
        { Value::fromByte(255), "255", "255" },
        { Value::fromCurrency(12345), "1.2345", "1,2345" },
        { Value::fromCurrency(-15000), "-1.5", "-1,5" },
        { Value::fromCurrency(20000), "2", "2" },
        { Value::fromUtf8("текст 1.5"), "текст 1.5", "текст 1.5" },
        { Value::fromUtf8(""), "", "" },
        { Value(), "", "" },
        { Value::fromBoolean(true), "True", "True" },
        { Value::fromBoolean(false), "False", "False" },
        { Value::null(), "Null", "Null" },
        { Value::fromDate(script::SerialFromDate(2020, 1, 2)), "1/2/2020", "02.01.2020" },
        { Value::fromDate(script::SerialFromDate(2020, 1, 2) + script::SerialFromTime(15, 4, 5)),
            "1/2/2020 3:04:05 PM", "02.01.2020 15:04:05" },
        { Value::fromDate(script::SerialFromTime(9, 30, 0)), "9:30:00 AM", "09:30:00" },
        { Value::fromDate(0), "12:00:00 AM", "00:00:00" },
        { Value::fromDate(script::SerialFromDate(1899, 12, 29) - 0.25), "12/29/1899 6:00:00 AM",
            "29.12.1899 06:00:00" },
    };
    for (const TextCase &c : cases) {
        EXPECT_EQ(texts::TextFromValue(c.value, script::Regional()),
            std::optional<std::string>(c.english))
            << c.english;
        EXPECT_EQ(
            texts::TextFromValue(c.value, RussianRegional()), std::optional<std::string>(c.russian))
            << c.russian;
    }
}

TEST(TextFromValue, AGivenSeparatorServesTheNumbersOnly)
{
    const std::pair<Value, const char *> cases[] = {
        { Value::fromDouble(-0.25), "-0.25" },
        { Value::fromSingle(0.1f), "0.1" },
        { Value::fromCurrency(12345), "1.2345" },
        { Value::fromInteger(-12), "-12" },
        { Value::fromUtf8("2,5"), "2,5" },
        { Value::fromDate(script::SerialFromDate(2020, 1, 2)), "02.01.2020" },
        { Value::null(), "Null" },
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(
            texts::TextFromValue(value, RussianRegional(), "."), std::optional<std::string>(text))
            << text;
    EXPECT_EQ(texts::TextFromValue(Value::nothing(), RussianRegional(), "."), std::nullopt);
}

TEST(TextFromValue, ArraysAndObjectsHaveNoText)
{
    script::Array array;
    array.items.push_back(Value::fromInteger(1));
    EXPECT_EQ(texts::TextFromValue(Value::fromArray(array), script::Regional()), std::nullopt);
    EXPECT_EQ(texts::TextFromValue(Value::nothing(), script::Regional()), std::nullopt);
}

} // namespace
