#include "texts/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ReadCase {
    const char *text;
    double english; // separator "."
    double russian; // separator ","
};

const ReadCase Reads[] = {
    { "", 0, 0 },
    { " ", 0, 0 },
    { "abc", 0, 0 },
    { "Text4", 0, 0 },
    { "На ноль не делится!!!", 0, 0 },
    { "-", 0, 0 },
    { ".", 0, 0 },
    { "x", 0, 0 },
    { " 12", 12, 12 },
    { "1 2", 12, 12 },
    { "1\t2\n3", 123, 123 },
    { "-7", -7, -7 },
    { "- 7", -7, -7 },
    { "+7", 7, 7 },
    { "12.5.3", 12.5, 12.5 },
    { "2,5", 2, 2.5 },
    { "0,25", 0, 0.25 },
    { "3x", 3, 3 },
    { ".5", 0.5, 0.5 },
    { ",5", 0, 0.5 },
    { "5.", 5, 5 },
    { ".5.", 0.5, 0.5 },
    { "1e3", 1000, 1000 },
    { "1E-2", 0.01, 0.01 },
    { "1e", 1, 1 },
    { "1e+", 1, 1 },
    { "2.5e1x", 25, 25 },
    { "1\r2", 1, 1 },
    { "1\xC2\xA0"
      "2",
        1, 1 }, // a non-breaking space ends the number
    { "&H10", 16, 16 },
    { "&HFFFF", -1, -1 },
    { "&hff", 255, 255 },
    { "&O17", 15, 15 },
    { "&o177777", -1, -1 },
    { "&H10000", 65536, 65536 },
    { "&HFFFFFFFF", -1, -1 },
    { "&H8000", -32768, -32768 },
    { "&H", 0, 0 },
    { "&HG1", 0, 0 },
    { "1e-400", 0, 0 },
    { "0.1", 0.1, 0.1 },
    { "123456789012345", 123456789012345.0, 123456789012345.0 },
};

TEST(NumberFromText, ReadsTheLeadingNumberUnderBothSeparators)
{
    for (const ReadCase &c : Reads) {
        EXPECT_EQ(texts::NumberFromText(c.text, "."), c.english) << "«" << c.text << "»";
        EXPECT_EQ(texts::NumberFromText(c.text, ","), c.russian) << "«" << c.text << "» under ,";
    }
}

TEST(NumberFromText, NegativeZeroKeepsItsSign)
{
    EXPECT_TRUE(std::signbit(*texts::NumberFromText("-0", ".")));
}

TEST(NumberFromText, NumbersBeyondTheDoubleRangeHaveNoValue)
{
    const std::string hexadecimal = "&H" + std::string(300, 'F');
    const std::string octal = "&o" + std::string(400, '7');
    for (const std::string &text :
        { std::string("1E400"), std::string("-1e309"), std::string("179769313486232e300"),
            std::string("1e99999999999999"), hexadecimal, octal, hexadecimal + "zz" })
        EXPECT_FALSE(texts::NumberFromText(text, ".").has_value()) << text;
    EXPECT_EQ(
        texts::NumberFromText("1.7976931348623157e308", "."), std::numeric_limits<double>::max());
    // Beyond 32 bits a radix number is its plain value, as far as a double reaches.
    EXPECT_EQ(texts::NumberFromText("&H100000000", "."), 4294967296.0);
    EXPECT_EQ(texts::NumberFromText("&H" + std::string(255, 'F'), "."), std::pow(16.0, 255) - 1);
}

struct WholeCase {
    const char *text;
    bool english; // separator "."
    bool russian; // separator ","
};

TEST(IsWholeNumber, TheWholeTextWithoutItsBlanksIsOneNumber)
{
    const WholeCase cases[] = {
        { "5", true, true },
        { " 1 2 ", true, true },
        { "-\t7\n", true, true },
        { "+7", true, true },
        { "1.5", true, true },
        { "2,5", false, true },
        { ".5", true, true },
        { "5.", true, true },
        { "1e3", true, true },
        { "1E-2", true, true },
        { "1E400", true, true }, // a number, though beyond the double range
        { "&HFF", true, true },
        { "&o17", true, true },
        { "", false, false },
        { " ", false, false },
        { "abc", false, false },
        { "1+1", false, false },
        { "3x", false, false },
        { "12.5.3", false, false },
        { "1e", false, false },
        { "1e+", false, false },
        { "-", false, false },
        { ".", false, false },
        { "&H", false, false },
        { "&HFF&", false, false },
        { "&HG", false, false },
        { "&O8", false, false },
        { "1\r", false, false },
        { "1\xC2\xA0", false, false },
        { "1,5,", false, false },
    };
    for (const WholeCase &c : cases) {
        EXPECT_EQ(texts::IsWholeNumber(c.text, "."), c.english) << "«" << c.text << "»";
        EXPECT_EQ(texts::IsWholeNumber(c.text, ","), c.russian) << "«" << c.text << "» under ,";
    }
}

struct WriteCase {
    double value;
    const char *english;
    const char *russian;
};

const WriteCase Writes[] = {
    { 5, "5", "5" },
    { -0.25, "-0.25", "-0,25" },
    { 0.1 + 0.2, "0.3", "0,3" },
    { 2.0 / 3.0, "0.666666666666667", "0,666666666666667" },
    { 0.0001, "0.0001", "0,0001" },
    { 0.00001, "1E-05", "1E-05" },
    { 123456789012345.0, "123456789012345", "123456789012345" },
    { 1e15, "1E+15", "1E+15" },
    { 1234567890123456.0, "1.23456789012346E+15", "1,23456789012346E+15" },
    { -0.0, "0", "0" },
    { 0.0, "0", "0" },
    { 999999999999999.9, "1E+15", "1E+15" },
    { 1e300, "1E+300", "1E+300" },
    { -2.5e-300, "-2.5E-300", "-2,5E-300" },
    { 100, "100", "100" },
    { 12.5, "12.5", "12,5" },
    { 1.4142135623730951, "1.4142135623731", "1,4142135623731" },
    { 9.04792147113709e299, "9.04792147113709E+299", "9,04792147113709E+299" },
    { -8.165619676597685e15, "-8.16561967659768E+15", "-8,16561967659768E+15" },
    { std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "4,94065645841247E-324" },
};

TEST(TextFromNumber, WritesFifteenSignificantDigitsWithTheRegionalSeparator)
{
    for (const WriteCase &c : Writes) {
        EXPECT_EQ(texts::TextFromNumber(c.value, "."), c.english) << c.value;
        EXPECT_EQ(texts::TextFromNumber(c.value, ","), c.russian) << c.value;
    }
}

TEST(TextFromNumber, RoundTripsUnderBothSeparators)
{
    EXPECT_EQ(*texts::NumberFromText(texts::TextFromNumber(12.5, "."), "."), 12.5);
    EXPECT_EQ(*texts::NumberFromText(texts::TextFromNumber(12.5, ","), ","), 12.5);
    EXPECT_EQ(
        *texts::NumberFromText(texts::TextFromNumber(12.5, ","), "."), 12); // read with "." alone
    for (double whole : { 0.0, 7.0, -42.0, 999999999999999.0, -123456789012345.0 })
        for (const char *separator : { ".", "," })
            EXPECT_EQ(
                *texts::NumberFromText(texts::TextFromNumber(whole, separator), separator), whole);
}

struct SingleCase {
    float value;
    const char *text;
};

const SingleCase Singles[] = {
    { 10.0f, " 10" },
    { -9.995f, "-9.995" },
    { 0.005f, " .005" },
    { -0.5f, "-.5" },
    { 0.0f, " 0" },
    { -0.0f, " 0" },
    { 0.00001f, " 1E-05" },
    { -0.000025f, "-2.5E-05" },
    { 12345678.0f, " 1.234568E+07" },
    { 0.0001f, " .0001" },
    { 1234567.0f, " 1234567" },
    { 16777217.0f, " 1.677722E+07" },
    { -10.0f, "-10" },
};

TEST(PlainTextFromSingle, WritesSevenDigitsWithALeadingBlank)
{
    for (const SingleCase &c : Singles)
        EXPECT_EQ(texts::PlainTextFromSingle(c.value), c.text) << c.value;
}

} // namespace
