#include "tests/support/exprcase.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// Character codes, Hex and Oct, CDate and the Is… tests of a subtype.
constexpr ExprCase conversionCases[] = {
    { "Asc(\"A\")", "Integer 65" },
    { "Asc(\"ABC\")", "Integer 65" },
    { "Asc(1)", "Integer 49" },
    { "Asc(\"\")", "Error 5" },
    { "Asc(Null)", "Error 94" },
    { "AscW(\"я\")", "Integer 1103" },
    { "AscW(ChrW(65535))", "Integer -1" },
    { "AscB(\"A\")", "Integer 65" },
    { "AscW(\"\")", "Error 5" },
    { "Chr(65)", "String A" },
    { "Chr(65.4)", "String A" },
    { "Chr(256)", "Error 5" },
    { "Chr(-1)", "Error 5" },
    { "Chr(Null)", "Error 94" },
    { "ChrW(1103)", "String я" },
    { "ChrW(65536)", "Error 5" },
    { "ChrW(-32769)", "Error 5" },
    // surrogates made by ChrW: a pair is one character beyond the first plane, from the first to
    // the last; a lone one shows as the replacement character
    { "ChrW(&HD800) & ChrW(&HDC00)", "String \U00010000" },
    { "ChrW(&HDBFF) & ChrW(&HDFFF)", "String \U0010FFFF" },
    { "ChrW(&HD800)", "String \uFFFD" },
    { "ChrW(&HDC00) & ChrW(&HD800)", "String \uFFFD\uFFFD" },
    { "ChrB(65) & ChrB(0)", "String A" },
    { "Hex(255)", "String FF" },
    { "Hex(-1)", "String FFFF" },
    { "Hex(-2.5)", "String FFFFFFFE" },
    { "Hex(CLng(-1))", "String FFFFFFFF" },
    { "Hex(CByte(255))", "String FF" },
    { "ChrW(-1) = ChrW(65535)", "Boolean True" },
    { "TypeName(CDate(\"1/1/2000\"))", "String Date" },
    { "Hex(65536)", "String 10000" },
    { "Hex(-32769)", "String FFFF7FFF" },
    { "Hex(10.5)", "String A" },
    { "Hex(11.5)", "String C" },
    { "Hex(Empty)", "String 0" },
    { "Hex(\"255\")", "String FF" },
    { "Hex(Null)", "Null Null" },
    { "Hex(2147483648)", "Error 6" },
    { "Hex(\"abc\")", "Error 13" },
    { "Oct(8)", "String 10" },
    { "Oct(-1)", "String 177777" },
    { "Oct(-2.5)", "String 37777777776" },
    { "Oct(Null)", "Null Null" },
    // a text in hexadecimal reads up to 32 bits, the largest as the Long -1
    { "CLng(\"&HFFFFFFFF\")", "Long -1" },
    { "IsNumeric(\"&HFFFFFFFF\")", "Boolean True" },
    { "CLng(\"&H100000000\")", "Error 13" },
    { "IsArray(Array())", "Boolean True" },
    { "IsArray(\"a\")", "Boolean False" },
    { "IsArray(Split(\"a\"))", "Boolean True" },
    { "IsObject(Nothing)", "Boolean True" },
    { "IsObject(1)", "Boolean False" },
    { "IsDate(\"1/15/2000\")", "Boolean True" },
    { "IsDate(\"January 15, 2000\")", "Boolean True" },
    { "IsDate(\"13/45/2000\")", "Boolean False" },
    { "IsDate(\"abc\")", "Boolean False" },
    { "IsDate(\"2/30/2000\")", "Boolean False" },
    { "IsDate(\"12\")", "Boolean False" },
    { "IsDate(\"\")", "Boolean False" },
    { "IsDate(\"10:61\")", "Boolean False" },
    { "CDate(\"13/1/2000\")", "Date 1/13/2000" },
    { "CDate(\"Jan 15 2000 3 PM\")", "Date 1/15/2000 3:00:00 PM" },
    { "CDate(\"1/15\")", "Date 1/15/2026" },
    { "IsDate(#1/1/2000#)", "Boolean True" },
    { "IsDate(Null)", "Boolean False" },
    { "CDate(\"2000-01-15\")", "Date 1/15/2000" },
    { "CDate(36526)", "Date 1/1/2000" },
    { "CDate(36526.5)", "Date 1/1/2000 12:00:00 PM" },
    { "CDate(\"3:04:05 PM\")", "Date 3:04:05 PM" },
    { "CDate(\"abc\")", "Error 13" },
    { "CDate(Null)", "Error 94" },
    { "AscW(ChrW(-1))", "Integer -1" },
};

TEST(LibraryConversion, AnswerAsTheLanguage)
{
    ExpectOutcomes(conversionCases);
}

} // namespace
