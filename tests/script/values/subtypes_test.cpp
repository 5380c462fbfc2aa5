// The result subtype of every operator for every pair of operand subtypes, as the language's
// operator tables give it, and what happens when a result grows past its subtype.
#include "tests/support/exprcase.h"

#include <array>
#include <string>

namespace {

using testsupport::ExpectOutcomes;
using testsupport::ExprCase;
using testsupport::Outcome;

// One operand of each subtype, each worth 2 where it is a number: Empty, Null, Boolean, Byte,
// Integer, Long, Single, Double, Currency, Date, a string of a number and a string of none.
constexpr std::array<const char *, 12> operands = { "Empty", "Null", "True", "CByte(2)", "CInt(2)",
    "CLng(2)", "CSng(2)", "CDbl(2)", "CCur(2)", "CDate(2)", "\"2\"", "\"a\"" };

// The outcome that a letter of the tables stands for: the subtype of the result, or the error.
std::string outcomeOf(char letter)
{
    switch (letter) {
    case 'E':
        return "String Empty";
    case 'N':
        return "String Null";
    case 'B':
        return "String Boolean";
    case 'Y':
        return "String Byte";
    case 'I':
        return "String Integer";
    case 'L':
        return "String Long";
    case 'S':
        return "String Single";
    case 'D':
        return "String Double";
    case 'C':
        return "String Currency";
    case 'T':
        return "String Date";
    case '$':
        return "String String";
    case '!':
        return "Error 13";
    case '0':
        return "Error 11";
    case '5':
        return "Error 5";
    case '6':
        return "Error 6";
    }
    return "no such letter";
}

// An operator's table: a row for each left operand, a letter for each right operand, both in the
// order of `operands`. Letters: E Empty, N Null, B Boolean, Y Byte, I Integer, L Long, S Single,
// D Double, C Currency, T Date, $ String; ! type mismatch (13), 0 division by zero (11),
// 5 invalid call, 6 overflow.
struct OperatorTable {
    const char *op;
    std::array<const char *, 12> rows;
};

// + and - take the higher of Byte, Integer, Long, Single, Double, Currency; a Single with a Long
// gives a Double; a Date with anything a Date (but Date - Date is a Double); Empty takes the other
// operand's subtype, two Empty an Integer; a string with a number is read as a Double; + of two
// strings, or of a string and Empty, joins them. * ranks Currency below Double: a Double, a
// string or a Date gives a Double, and a Single with a Long or a Currency a Double. / gives a
// Double, a Single for a Single with a Single, Byte, Integer, Boolean or Empty. \ and Mod give a
// Long where either operand is Long, Single, Double, Currency, Date or a string, else an Integer
// (a Byte for two Bytes). ^ always gives a Double. Null gives Null everywhere except in &.
constexpr OperatorTable tables[] = {
    { "+",
        { "INIYILSDCT$$", "NNNNNNNNNNNN", "INIIILSDCTD!", "YNIYILSDCTD!", "INIIILSDCTD!",
            "LNLLLLDDCTD!", "SNSSSDSDCTD!", "DNDDDDDDCTD!", "CNCCCCCCCTC!", "TNTTTTTTTTT!",
            "$NDDDDDDCT$$", "$N!!!!!!!!$$" } },
    // Empty - CByte(2) is the Byte -2, which leaves the Byte range: an Integer.
    { "-",
        { "INIIILSDCTD!", "NNNNNNNNNNNN", "INIIILSDCTD!", "YNIYILSDCTD!", "INIIILSDCTD!",
            "LNLLLLDDCTD!", "SNSSSDSDCTD!", "DNDDDDDDCTD!", "CNCCCCCCCTC!", "TNTTTTTTTDT!",
            "DNDDDDDDCTD!", "!N!!!!!!!!!!" } },
    { "*",
        { "INIYILSDCDD!", "NNNNNNNNNNNN", "INIIILSDCDD!", "YNIYILSDCDD!", "INIIILSDCDD!",
            "LNLLLLDDCDD!", "SNSSSDSDDDD!", "DNDDDDDDDDD!", "CNCCCCDDCDD!", "DNDDDDDDDDD!",
            "DNDDDDDDDDD!", "!N!!!!!!!!!!" } },
    { "/",
        { "6NDDDDSDDDD!", "NNNNNNNNNNNN", "0NDDDDSDDDD!", "0NDDDDSDDDD!", "0NDDDDSDDDD!",
            "0NDDDDDDDDD!", "0NSSSDSDDDD!", "0NDDDDDDDDD!", "0NDDDDDDDDD!", "0NDDDDDDDDD!",
            "0NDDDDDDDDD!", "!N!!!!!!!!!!" } },
    { "\\",
        { "0NIIILLLLLL!", "NNNNNNNNNNNN", "0NIIILLLLLL!", "0NIYILLLLLL!", "0NIIILLLLLL!",
            "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!",
            "0NLLLLLLLLL!", "!N!!!!!!!!!!" } },
    { "Mod",
        { "0NIIILLLLLL!", "NNNNNNNNNNNN", "0NIIILLLLLL!", "0NIYILLLLLL!", "0NIIILLLLLL!",
            "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!", "0NLLLLLLLLL!",
            "0NLLLLLLLLL!", "!N!!!!!!!!!!" } },
    // 0 ^ True is 0 to the power -1, an invalid call.
    { "^",
        { "DN5DDDDDDDD!", "NNNNNNNNNNNN", "DNDDDDDDDDD!", "DNDDDDDDDDD!", "DNDDDDDDDDD!",
            "DNDDDDDDDDD!", "DNDDDDDDDDD!", "DNDDDDDDDDD!", "DNDDDDDDDDD!", "DNDDDDDDDDD!",
            "DNDDDDDDDDD!", "!N!!!!!!!!!!" } },
    { "&",
        { "$$$$$$$$$$$$", "$N$$$$$$$$$$", "$$$$$$$$$$$$", "$$$$$$$$$$$$", "$$$$$$$$$$$$",
            "$$$$$$$$$$$$", "$$$$$$$$$$$$", "$$$$$$$$$$$$", "$$$$$$$$$$$$", "$$$$$$$$$$$$",
            "$$$$$$$$$$$$", "$$$$$$$$$$$$" } },
};

// Negation turns Empty, a Boolean and a Byte into an Integer and a string into a Double; unary +
// gives its operand back as it is.
constexpr OperatorTable prefixTables[] = {
    { "-", { "INIIILSDCTD!" } },
    { "+", { "ENBYILSDCT$$" } },
};

TEST(OperatorSubtypes, EveryPairOfOperandSubtypes)
{
    script::ScriptControl engine;
    for (const OperatorTable &table : tables) {
        for (std::size_t left = 0; left < operands.size(); ++left) {
            for (std::size_t right = 0; right < operands.size(); ++right) {
                const std::string text = std::string("TypeName(") + operands[left] + " " + table.op
                    + " " + operands[right] + ")";
                EXPECT_EQ(Outcome(engine, text), outcomeOf(table.rows[left][right]))
                    << "expression: " << text;
            }
        }
    }
    for (const OperatorTable &table : prefixTables) {
        for (std::size_t i = 0; i < operands.size(); ++i) {
            const std::string text = std::string("TypeName(") + table.op + operands[i] + ")";
            EXPECT_EQ(Outcome(engine, text), outcomeOf(table.rows[0][i])) << "expression: " << text;
        }
    }
}

TEST(OperatorSubtypes, ResultsPastTheirSubtype)
{
    static constexpr ExprCase cases[] = {
        // Byte grows into Integer, Integer into Long, Long into Double
        { "CByte(255)+CByte(1)", "Integer 256" },
        { "CByte(0)-CByte(1)", "Integer -1" },
        { "CByte(16)*CByte(16)", "Integer 256" },
        { "CByte(255)*CByte(255)", "Long 65025" },
        { "CInt(32767)+CInt(1)", "Long 32768" },
        { "CInt(-32768)-True", "Integer -32767" },
        { "CInt(-32768)+True", "Long -32769" },
        { "CInt(200)*CInt(200)", "Long 40000" },
        { "CLng(2147483646)+1", "Long 2147483647" },
        { "-2147483647-1", "Long -2147483648" },
        { "CLng(2147483647)+1", "Double 2147483648" },
        { "CLng(-2147483647)-2", "Double -2147483649" },
        { "CLng(65536)*CLng(65536)", "Double 4294967296" },
        { "-CInt(-32768)", "Long 32768" },
        { "-CLng(-2147483647-1)", "Double 2147483648" },
        // a Single past its range becomes a Double, a Date past its range too
        { "CSng(3E38)+CSng(3E38)", "Double 6.00000001099551E+38" },
        { "CSng(3E38)*2", "Double 6.00000001099551E+38" },
        { "CSng(1E-30)/CSng(1E+30)", "Single 0" },
        { "CDate(2958465)+1", "Double 2958466" },
        { "CDate(-657434)-1", "Double -657435" },
        { "-CDate(2958465)", "Double -2958465" },
        { "CDate(2958465)+0.5", "Date 12/31/9999 12:00:00 PM" },
        // Currency stays Currency or overflows
        { "CCur(\"922337203685477.5807\")+0", "Currency 922337203685477.5807" },
        { "CCur(\"922337203685477.5807\")+CCur(\"0.0001\")", "Error 6" },
        { "CCur(\"-922337203685477.5808\")-CCur(\"0.0001\")", "Error 6" },
        { "CCur(\"922337203685477.5806\")+CCur(\"0.0001\")", "Currency 922337203685477.5807" },
        { "CCur(\"922337203685477.5806\")-CCur(\"-0.0001\")", "Currency 922337203685477.5807" },
        { "CCur(\"922337203685477.5807\")-CCur(\"-0.0001\")", "Error 6" },
        { "CCur(\"-922337203685477.5807\")-CCur(\"0.0001\")", "Currency -922337203685477.5808" },
        { "CCur(\"922337203685477\")+1", "Error 6" },
        { "CCur(\"922337203685477\")*10", "Error 6" },
        { "CCur(\"-922337203685477.5808\")*-1", "Error 6" },
        { "-CCur(\"-922337203685477.5808\")", "Error 6" },
        { "CCur(\"-922337203685477.5808\")*1", "Currency -922337203685477.5808" },
        { "CCur(\"461168601842738.7904\")*2", "Error 6" },
        { "CCur(\"461168601842738.7903\")*2", "Currency 922337203685477.5806" },
        { "CCur(1)+1E20", "Error 6" },
        // Double overflows
        { "1.5E308*10", "Error 6" },
        { "1.7E308+1.7E308", "Error 6" },
        { "-1.7E308-1.7E308", "Error 6" },
        { "CLng(-2147483647-1)\\-1", "Error 6" },
    };
    ExpectOutcomes(cases);
}

TEST(OperatorSubtypes, CurrencyArithmeticIsExact)
{
    static constexpr ExprCase cases[] = {
        { "CCur(\"0.1\")+CCur(\"0.2\")", "Currency 0.3" },
        { "CCur(\"0.3\")-CCur(\"0.1\")", "Currency 0.2" },
        { "CCur(1.5)*CCur(2.25)", "Currency 3.375" },
        // the product keeps four places, rounded half to even
        { "CCur(\"0.0001\")*CCur(\"0.5\")", "Currency 0" },
        { "CCur(\"0.0003\")*CCur(\"0.5\")", "Currency 0.0002" },
        { "CCur(\"0.0001\")*CCur(\"-1.5\")", "Currency -0.0002" },
        { "CCur(\"123456789.1234\")*CCur(\"1000\")", "Currency 123456789123.4" },
        // a Double or a string taken into Currency by its decimal digits
        { "CCur(1)+0.00015", "Currency 1.0002" },
        { "CCur(1)+\"0.00005\"", "Currency 1" },
        { "CCur(1)-CSng(0.5)", "Currency 0.5" },
        { "CCur(2)*3", "Currency 6" },
        { "CCur(2)/CCur(8)", "Double 0.25" },
        { "CCur(\"0.0001\")/3", "Double 3.33333333333333E-05" },
    };
    ExpectOutcomes(cases);
}

} // namespace
