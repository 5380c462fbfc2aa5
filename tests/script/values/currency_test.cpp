// Currency conversions by decimal digits, and every conversion of a number to a whole subtype at
// the edges of its range.
#include "tests/support/exprcase.h"

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;

// Currency counts whole steps of 0.0001. In those steps 0.00015 is 1.5 and 0.00025 is 2.5, two
// ties that both go to the even 2, while 0.00035 is 3.5 and goes to 4. 5E-5 is exactly half a step
// and falls to 0, but 5.0001E-5 lies just past the half and becomes 0.0001.
TEST(Currency, ADoubleBecomesCurrencyByItsDecimalDigits)
{
    // The rows are constexpr, so their texts have to be literals; a text built at run time needs a
    // struct that owns a std::string, as LimitCase does in the limits tests.
    static constexpr ExprCase cases[] = {
        // the decimal value, rounded half to even to four places (0.00015 * 10000 is just below
        // 1.5 as a binary product)
        { "CCur(0.00015)", "Currency 0.0002" },
        { "CCur(0.00025)", "Currency 0.0002" },
        { "CCur(0.00035)", "Currency 0.0004" },
        { "CCur(-0.00015)", "Currency -0.0002" },
        { "CCur(1.00005)", "Currency 1" },
        { "CCur(1.00015)", "Currency 1.0002" },
        { "CCur(2.5E-5)", "Currency 0" },
        { "CCur(5E-5)", "Currency 0" },
        { "CCur(5.0001E-5)", "Currency 0.0001" },
        { "CCur(123456789.12345)", "Currency 123456789.1234" },
        { "CCur(CSng(0.00015))", "Currency 0.0002" },
        { "CCur(0.1)+CCur(0.2)", "Currency 0.3" },
        // the range: past it an overflow, never a clamped or wrapped amount
        { "CCur(922337203685477)", "Currency 922337203685477" },
        { "CCur(-922337203685477)", "Currency -922337203685477" },
        { "CCur(922337203685478)", "Error 6" },
        { "CCur(-922337203685478)", "Error 6" },
        { "CCur(922337203685477.5807)", "Error 6" }, // that Double is 922337203685477.625
        { "CCur(1E20)", "Error 6" },
        { "CCur(-1E20)", "Error 6" },
        { "CCur(CSng(1E20))", "Error 6" },
    };
    // The range ends at 922337203685477.5807, so the whole amount ending in 477 fits and the one
    // ending in 478 does not. Written as a number, even the highest amount fails, because its
    // nearest Double is already past the end.
    ExpectOutcomes(cases);
}

// A text is read digit by digit without passing through a Double, so both ends of the range can be
// reached exactly here, though the same digits as a number literal overflow.
TEST(Currency, ATextBecomesCurrencyByItsDigits)
{
    // Rounding to four places comes before the range check: 922337203685477.58074 drops to .5807
    // and fits, while .58075 is a tie that goes to the even .5808 and overflows. An exponent too
    // small gives 0 and one too large gives error 6. Error 13 is kept for texts that hold no
    // number, the empty one and "TRUE" included. "&HFFFF" is read as a signed 16-bit value, hence
    // -1.
    static constexpr ExprCase cases[] = {
        { "CCur(\"922337203685477.5807\")", "Currency 922337203685477.5807" },
        { "CCur(\"-922337203685477.5808\")", "Currency -922337203685477.5808" },
        { "CCur(\"922337203685477.5808\")", "Error 6" },
        { "CCur(\"-922337203685477.5809\")", "Error 6" },
        // the negation of the lowest amount lies past the highest
        { "-CCur(\"-922337203685477.5808\")", "Error 6" },
        { "CCur(\"922337203685477.58074\")", "Currency 922337203685477.5807" },
        { "CCur(\"922337203685477.58075\")", "Error 6" },
        { "CCur(\"0.00005\")", "Currency 0" },
        { "CCur(\"0.00015\")", "Currency 0.0002" },
        { "CCur(\"0.000050001\")", "Currency 0.0001" },
        { "CCur(\"-0.00005\")", "Currency 0" },
        { "CCur(\"1E-5\")", "Currency 0" },
        { "CCur(\"1.5E3\")", "Currency 1500" },
        { "CCur(\"1E15\")", "Error 6" },
        { "CCur(\"1E-99999\")", "Currency 0" },
        { "CCur(\"1E99999\")", "Error 6" },
        { "CCur(\" 12.5 \")", "Currency 12.5" },
        { "CCur(\"0012.50\")", "Currency 12.5" },
        { "CCur(\"&H7FFFFFFF\")", "Currency 2147483647" },
        { "CCur(\"&HFFFF\")", "Currency -1" },
        { "CCur(\"abc\")", "Error 13" },
        { "CCur(\"\")", "Error 13" },
        { "CCur(\"TRUE\")", "Error 13" },
    };
    ExpectOutcomes(cases);
}

// The ends of the range are those of a signed 64-bit count of 0.0001 steps, so the lowest amount
// has no positive counterpart and Abs of it overflows. A Double is shown with 15 significant
// digits, which is why the highest amount prints as 922337203685478 after CDbl.
TEST(Currency, TheLimitsAsOtherSubtypes)
{
    // Round can leave the range too: to one place, 922337203685477.58 becomes .6, above the
    // highest .5807, while .54 becomes .5 and stays inside. To no places, .5807 goes up to 478 and
    // fails, while .4999 goes down to 477.
    static constexpr ExprCase cases[] = {
        { "CDbl(CCur(\"922337203685477.5807\"))", "Double 922337203685478" },
        { "CDbl(CCur(\"0.0001\"))", "Double 0.0001" },
        { "CDbl(CCur(\"-0.0003\"))", "Double -0.0003" },
        { "CLng(CCur(\"2147483647.4999\"))", "Long 2147483647" },
        { "CLng(CCur(\"2147483647.5\"))", "Error 6" },
        { "CLng(CCur(\"-2147483648.5\"))", "Long -2147483648" },
        { "CLng(CCur(\"922337203685477\"))", "Error 6" },
        { "CStr(CCur(\"-922337203685477.5808\"))", "String -922337203685477.5808" },
        // Int leaves the range below its most negative amount; Fix and Round stay inside
        { "Int(CCur(\"-922337203685477.5808\"))", "Error 6" },
        { "Int(CCur(\"-922337203685477.0001\"))", "Error 6" },
        { "Int(CCur(\"-922337203685477\"))", "Currency -922337203685477" },
        { "Int(CCur(\"922337203685477.5807\"))", "Currency 922337203685477" },
        { "Fix(CCur(\"-922337203685477.5808\"))", "Currency -922337203685477" },
        { "Round(CCur(922337203685477.58), 1)", "Error 6" },
        { "Round(CCur(\"922337203685477.58\"), 1)", "Error 6" },
        { "Round(CCur(\"922337203685477.54\"), 1)", "Currency 922337203685477.5" },
        { "Round(CCur(\"-922337203685477.58\"), 1)", "Error 6" },
        { "Round(CCur(\"922337203685477.5807\"))", "Error 6" },
        { "Round(CCur(\"922337203685477.4999\"))", "Currency 922337203685477" },
        { "Round(CCur(\"922337203685477.5807\"), 4)", "Currency 922337203685477.5807" },
        { "Round(CCur(\"2.5\"))", "Currency 2" },
        { "Round(CCur(\"3.5\"))", "Currency 4" },
        { "Round(CCur(\"-2.5\"))", "Currency -2" },
        { "Round(CCur(\"1.2346\"), 3)", "Currency 1.235" },
        { "Round(CCur(\"1.2345\"), 3)", "Currency 1.234" },
        { "Abs(CCur(\"-922337203685477.5808\"))", "Error 6" },
    };
    // Round sends ties to the even digit at the place asked for: 2.5 gives 2, 3.5 gives 4, and
    // 1.2345 to three places gives 1.234, whereas 1.2346 is no tie and gives 1.235.
    ExpectOutcomes(cases);
}

// Every conversion of a number to a whole subtype rounds half to even first and then checks the
// range exactly: 2^31 and -2^31 - 1/2 for Long, 2^15 for Integer, 255 for Byte.
TEST(Currency, WholeSubtypesAtTheirLimits)
{
    // The two ends differ because of the even rule. For Byte, 255.5 rounds to 256 and fails, but
    // -0.5 rounds to 0 and fits; only -0.51 reaches -1 and fails.
    static constexpr ExprCase cases[] = {
        { "CLng(2147483647.49)", "Long 2147483647" },
        { "CLng(2147483647.5)", "Error 6" },
        { "CLng(-2147483648.5)", "Long -2147483648" },
        { "CLng(-2147483648.51)", "Error 6" },
        { "CLng(2147483648)", "Error 6" },
        { "CLng(1E300)", "Error 6" },
        { "CLng(-1E300)", "Error 6" },
        { "CInt(32767.49)", "Integer 32767" },
        { "CInt(32767.5)", "Error 6" },
        { "CInt(-32768.5)", "Integer -32768" },
        { "CInt(-32768.51)", "Error 6" },
        { "CByte(255.49)", "Byte 255" },
        { "CByte(255.5)", "Error 6" },
        { "CByte(-0.5)", "Byte 0" },
        { "CByte(-0.51)", "Error 6" },
        { "CSng(3.4028235E38)", "Single 3.402823E+38" },
        { "CSng(3.5E38)", "Error 6" },
        { "CSng(-3.5E38)", "Error 6" },
        { "2147483647.5 \\ 1", "Error 6" },
        { "2147483647.49 \\ 1", "Long 2147483647" },
        { "1E19 Mod 2", "Error 6" },
        { "CCur(\"922337203685477\") \\ 1", "Error 6" },
        { "Hex(2147483647.5)", "Error 6" },
        { "Hex(-2147483648.5)", "String 80000000" },
    };
    ExpectOutcomes(cases);
}

} // namespace
