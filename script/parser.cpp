#include "script/parser.h"

#include "script/calendar.h"
#include "script/datetext.h"
#include "script/error.h"
#include "script/lexer.h"
#include "script/operators.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace script::detail {

namespace {

// Binding levels, loosest first; Not is a prefix operator between the comparisons and And.
enum Level : int {
    ImpLevel = 1,
    EqvLevel,
    XorLevel,
    OrLevel,
    AndLevel,
    NotLevel,
    CompareLevel,
    ConcatLevel,
    AddLevel,
    ModLevel,
    IntDivLevel,
    MulLevel,
    NegateLevel,
    PowerLevel,
};

struct BinaryOperator {
    int level;
    Op op;
};

BinaryOperator binaryOperator(Tok t)
{
    switch (t) {
    case Tok::Imp:
        return { ImpLevel, Op::Imp };
    case Tok::Eqv:
        return { EqvLevel, Op::Eqv };
    case Tok::Xor:
        return { XorLevel, Op::Xor };
    case Tok::Or:
        return { OrLevel, Op::Or };
    case Tok::And:
        return { AndLevel, Op::And };
    case Tok::Equal:
        return { CompareLevel, Op::Equal };
    case Tok::NotEqual:
        return { CompareLevel, Op::NotEqual };
    case Tok::Less:
        return { CompareLevel, Op::Less };
    case Tok::Greater:
        return { CompareLevel, Op::Greater };
    case Tok::LessEqual:
        return { CompareLevel, Op::LessEqual };
    case Tok::GreaterEqual:
        return { CompareLevel, Op::GreaterEqual };
    case Tok::Is:
        return { CompareLevel, Op::Is };
    case Tok::Ampersand:
        return { ConcatLevel, Op::Concatenate };
    case Tok::Plus:
        return { AddLevel, Op::Add };
    case Tok::Minus:
        return { AddLevel, Op::Subtract };
    case Tok::Mod:
        return { ModLevel, Op::Mod };
    case Tok::Backslash:
        return { IntDivLevel, Op::IntegerDivide };
    case Tok::Star:
        return { MulLevel, Op::Multiply };
    case Tok::Slash:
        return { MulLevel, Op::Divide };
    case Tok::Caret:
        return { PowerLevel, Op::Power };
    default:
        return { 0, Op::Push };
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Parser {
public:
    Parser(Program &program, int &depth)
        : p_(program)
        , lexer_(program.text)
        , depth_(depth)
    {
        advance();
    }

    void compileAll()
    {
        if (token_.kind == Tok::End)
            return emitPush(Value(), false);
        expression(ImpLevel);
        if (token_.kind != Tok::End)
            fail(err::ExpectedEndOfStatement);
    }

private:
    void advance() { lexer_.next(token_); }

    [[noreturn]] void fail(int number) const
    {
        throw ScriptException(number, {}, CharacterPosition(p_.text, token_.start));
    }

    void emit(Op op, std::uint16_t count = 0, std::uint32_t operand = 0, std::uint8_t origin = 0)
    {
        p_.code.push_back(Instruction { op, origin, count, operand });
    }

    void emitPush(Value v, bool literal)
    {
        p_.constants.push_back(std::move(v));
        emit(Op::Push, 0, std::uint32_t(p_.constants.size() - 1), literal ? 1 : 0);
    }

    std::uint32_t addName(const Token &t)
    {
        p_.names.push_back(NameRef { t.start, t.length });
        return std::uint32_t(p_.names.size() - 1);
    }

    // Whether the code from `from` on is one literal number or string.
    bool isLiteral(std::size_t from) const
    {
        return p_.code.size() == from + 1 && p_.code[from].op == Op::Push && p_.code[from].origin;
    }

    void enter()
    {
        if (++depth_ > MaxNesting)
            throw ScriptException(err::OutOfStack);
    }

    // expression(level): prefix (binary-operator-of-level-at-least-level expression(level+1))*
    void expression(int level)
    {
        enter();
        const std::size_t leftStart = p_.code.size();
        prefix();
        for (;;) {
            const BinaryOperator b = binaryOperator(token_.kind);
            if (b.level < level || b.level == 0)
                break;
            advance();
            const bool leftLiteral = isLiteral(leftStart);
            const std::size_t rightStart = p_.code.size();
            expression(b.level + 1);
            const bool rightLiteral = isLiteral(rightStart);
            emit(b.op, 0, 0,
                std::uint8_t((leftLiteral ? LeftLiteral : 0) | (rightLiteral ? RightLiteral : 0)));
        }
        --depth_;
    }

    // prefix: "Not" expression(NotLevel) | ("-" | "+") expression(NegateLevel) | postfix
    void prefix()
    {
        switch (token_.kind) {
        case Tok::Not:
            advance();
            expression(NotLevel);
            emit(Op::Not);
            return;
        case Tok::Minus:
        case Tok::Plus: {
            const bool minus = token_.kind == Tok::Minus;
            advance();
            const std::size_t start = p_.code.size();
            expression(NegateLevel);
            if (minus && isLiteral(start) && p_.constants.back().isNumber()) {
                // A negative number literal stays a literal: fold it.
                Value &v = p_.constants.back();
                static const Regional numbersOnly; // a number's negation reads no setting
                v = NegateValue(v, numbersOnly);
                return;
            }
            emit(minus ? Op::Negate : Op::Identity);
            return;
        }
        default:
            postfix();
        }
    }

    // postfix: primary ("(" arguments ")")*  — subscripts after a name or a call
    void postfix()
    {
        const Token first = token_;
        const bool named = primary();
        while (named && token_.kind == Tok::LeftParen) {
            advance();
            const std::uint16_t count = arguments();
            emit(Op::Index, count, addName(first));
        }
    }

    // arguments: [argument ("," argument)*] ")"; an empty argument is left out
    std::uint16_t arguments()
    {
        std::uint16_t count = 0;
        if (token_.kind == Tok::RightParen) {
            advance();
            return 0;
        }
        for (;;) {
            if (token_.kind == Tok::Comma || token_.kind == Tok::RightParen)
                emit(Op::PushMissing);
            else
                expression(ImpLevel);
            if (count == 0xFFFF)
                throw ScriptException(err::OutOfStack);
            ++count;
            if (token_.kind == Tok::Comma) {
                advance();
                continue;
            }
            if (token_.kind != Tok::RightParen)
                fail(err::ExpectedRightParen);
            advance();
            return count;
        }
    }

    // primary: number | string | date | keyword literal | name [call] | "(" expression ")".
    // Gives whether the primary was a name or a call, which subscripts may follow.
    bool primary()
    {
        const Token t = token_;
        switch (t.kind) {
        case Tok::Number:
            emitPush(numberLiteral(lexer_.textOf(t)), true);
            advance();
            return false;
        case Tok::Radix:
            emitPush(radixLiteral(lexer_.textOf(t)), true);
            advance();
            return false;
        case Tok::String:
            emitPush(stringLiteral(lexer_.textOf(t)), true);
            advance();
            return false;
        case Tok::DateLiteral:
            emitPush(dateLiteral(lexer_.textOf(t)), false);
            advance();
            return false;
        case Tok::True:
        case Tok::False:
            emitPush(Value::fromBoolean(t.kind == Tok::True), false);
            advance();
            return false;
        case Tok::Empty:
            emitPush(Value(), false);
            advance();
            return false;
        case Tok::Null:
            emitPush(Value::null(), false);
            advance();
            return false;
        case Tok::Nothing:
            emitPush(Value::nothing(), false);
            advance();
            return false;
        case Tok::LeftParen:
            advance();
            expression(ImpLevel);
            if (token_.kind != Tok::RightParen)
                fail(err::ExpectedRightParen);
            advance();
            return false;
        case Tok::Name:
            advance();
            name(t);
            return true;
        default:
            fail(err::ExpectedExpression);
        }
    }

    void name(const Token &t)
    {
        std::string_view text = lexer_.textOf(t);
        if (text.front() == '[')
            text = text.substr(1, text.size() - 2);
        const bool call = token_.kind == Tok::LeftParen;
        if (!p_.variable.empty() && sameName(text, p_.variable)) {
            emit(Op::PushVariable);
            return;
        }
        if (const Builtin *fn = FindBuiltin(text)) {
            std::uint16_t count = 0;
            if (call) {
                advance();
                count = arguments();
            }
            if (count < fn->minArgs || count > fn->maxArgs) {
                emit(Op::Raise, err::WrongArgumentCount, addName(t));
                return;
            }
            p_.functions.push_back(FunctionRef { fn, addName(t) });
            emit(Op::Call, count, std::uint32_t(p_.functions.size() - 1));
            return;
        }
        if (const Constant *c = FindConstant(text)) {
            emitPush(c->value(), true);
            return;
        }
        if (call) {
            // A name that is no function: its arguments are evaluated, then the call fails.
            advance();
            arguments();
            emit(Op::Raise, err::TypeMismatch, addName(t));
            return;
        }
        // A variable never assigned.
        emitPush(Value(), false);
    }

    static bool sameName(std::string_view a, std::string_view lower)
    {
        if (a.size() != lower.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i])
                return false;
        return true;
    }

    Value numberLiteral(std::string_view s) const
    {
        // Up to 19 digits, the point and the exponent, gathered in one pass.
        std::uint64_t mantissa = 0;
        int digits = 0, scale = 0;
        bool whole = true;
        std::size_t i = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (digits < 19 && (digits || s[i] != '0')) {
                mantissa = mantissa * 10 + unsigned(s[i] - '0');
                ++digits;
            } else if (digits >= 19) {
                ++scale;
            }
        }
        if (i < s.size() && s[i] == '.') {
            whole = false;
            for (++i; i < s.size() && isDigit(s[i]); ++i) {
                if (digits < 19 && (digits || s[i] != '0')) {
                    mantissa = mantissa * 10 + unsigned(s[i] - '0');
                    ++digits;
                    --scale;
                } else if (digits < 19) {
                    --scale;
                }
            }
        }
        const bool exponent = i < s.size();
        if (whole && !exponent && scale == 0) {
            if (mantissa <= 32767)
                return Value::fromInteger(std::int16_t(mantissa));
            if (mantissa <= 2147483647)
                return Value::fromLong(std::int32_t(mantissa));
        }
        // A mantissa below 2^53 and a power of ten up to 10^22 are exact doubles, so one
        // multiplication or division rounds correctly; other numbers go the long way.
        static constexpr double powers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
            1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
        if (!exponent && mantissa < (std::uint64_t(1) << 53) && scale >= -22 && scale <= 22)
            return Value::fromDouble(
                scale < 0 ? double(mantissa) / powers[-scale] : double(mantissa) * powers[scale]);
        double d = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        if (r.ec == std::errc::result_out_of_range) {
            // An underflow reads as zero; a number beyond the double range is invalid.
            const std::size_t e = s.find_first_of("eE");
            if (e == std::string_view::npos || e + 1 >= s.size() || s[e + 1] != '-')
                fail(err::InvalidNumber);
            d = 0;
        }
        return Value::fromDouble(d);
    }

    Value radixLiteral(std::string_view s) const
    {
        const int base = (s[1] | 0x20) == 'h' ? 16 : 8;
        const bool forceLong = s.back() == '&';
        std::uint64_t n = 0;
        for (std::size_t i = 2; i < s.size() - (forceLong ? 1 : 0); ++i) {
            const char c = char(s[i] | 0x20);
            n = n * unsigned(base) + unsigned(isDigit(c) ? c - '0' : c - 'a' + 10);
            if (n > 0xFFFFFFFFu)
                fail(err::InvalidNumber);
        }
        // Up to 16 bits without a closing "&" are an Integer's bits, anything longer a Long's;
        // the literal then takes the smaller of the two subtypes that holds its value, as a
        // decimal literal does («&HFFFFFFFF» and «&HFFFF» are both the Integer -1).
        const std::int32_t value = !forceLong && n <= 0xFFFF
            ? std::int32_t(std::int16_t(std::uint16_t(n)))
            : std::int32_t(std::uint32_t(n));
        if (value >= -32768 && value <= 32767)
            return Value::fromInteger(std::int16_t(value));
        return Value::fromLong(value);
    }

    Value stringLiteral(std::string_view s) const
    {
        std::string inner;
        inner.reserve(s.size());
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            inner += s[i];
            if (s[i] == '"')
                ++i;
        }
        if (inner.size() > MaxStringLength)
            throw ScriptException(err::OutOfMemory);
        return Value::fromUtf8(inner);
    }

    // A literal is read as a date text under English settings, except that its month always
    // comes first, whatever the user's regional order.
    Value dateLiteral(std::string_view s) const
    {
        static const Regional english;
        const int year = p_.clock && *p_.clock ? CivilFromSerial((*p_.clock)()).year : 2000;
        const auto read = datemath::DateFromText(Utf16FromUtf8(s.substr(1, s.size() - 2)), english,
            Regional::DateOrder::MonthDayYear, year);
        if (!read)
            fail(err::SyntaxError);
        return Value::fromDate(read->serial);
    }

    Program &p_;
    Lexer lexer_;
    Token token_;
    int &depth_;
};

} // namespace

void CompileProgram(Program &program, int &depth)
{
    struct Restore {
        int &depth;
        int outer;
        ~Restore() { depth = outer; }
    } restore { depth, depth };
    program.clear();
    Parser parser(program, depth);
    parser.compileAll();
}

} // namespace script::detail
