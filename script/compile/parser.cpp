#include "script/compile/parser.h"

#include "script/base/asciidigit.h"
#include "script/compile/lexer.h"
#include "script/dates/calendar.h"
#include "script/dates/datetext.h"
#include "script/error.h"
#include "script/values/numberrange.h"
#include "script/values/operators.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace script::detail {

namespace {

// The binding levels, loosest first: an operand of an operator holds only operators that bind
// tighter. Not and the signs are prefixes; their levels say how far their operand reaches.
enum Level : int {
    NoLevel, // no binary operator: the operand ends before it
    ImpLevel, // a Imp b
    EqvLevel, // a Eqv b
    XorLevel, // a Xor b
    OrLevel, // a Or b
    AndLevel, // a And b
    NotLevel, // Not a, whose operand holds the comparisons
    CompareLevel, // a = b, a <> b, a < b, a > b, a <= b, a >= b, a Is b
    ConcatLevel, // a & b
    AddLevel, // a + b, a - b
    ModLevel, // a Mod b
    IntDivLevel, // a \ b
    MulLevel, // a * b, a / b
    NegateLevel, // -a, +a, whose operand holds a power
    PowerLevel, // a ^ b
};

struct BinaryOperator {
    Tok token;
    Level level;
    Op op;
};

// Each binary operator's token, level and instruction; all of them read left to right.
constexpr BinaryOperator BinaryOperators[] = {
    { Tok::Imp, ImpLevel, Op::Imp },
    { Tok::Eqv, EqvLevel, Op::Eqv },
    { Tok::Xor, XorLevel, Op::Xor },
    { Tok::Or, OrLevel, Op::Or },
    { Tok::And, AndLevel, Op::And },
    { Tok::Equal, CompareLevel, Op::Equal },
    { Tok::NotEqual, CompareLevel, Op::NotEqual },
    { Tok::Less, CompareLevel, Op::Less },
    { Tok::Greater, CompareLevel, Op::Greater },
    { Tok::LessEqual, CompareLevel, Op::LessEqual },
    { Tok::GreaterEqual, CompareLevel, Op::GreaterEqual },
    { Tok::Is, CompareLevel, Op::Is },
    { Tok::Ampersand, ConcatLevel, Op::Concatenate },
    { Tok::Plus, AddLevel, Op::Add },
    { Tok::Minus, AddLevel, Op::Subtract },
    { Tok::Mod, ModLevel, Op::Mod },
    { Tok::Backslash, IntDivLevel, Op::IntegerDivide },
    { Tok::Star, MulLevel, Op::Multiply },
    { Tok::Slash, MulLevel, Op::Divide },
    { Tok::Caret, PowerLevel, Op::Power },
};

// The table by token, for the parser's look at every token that follows an operand.
constexpr auto BinaryOperatorOfToken = [] {
    std::array<BinaryOperator, TokenKinds> byToken {};
    for (BinaryOperator &b : byToken)
        b = { Tok::End, NoLevel, Op::Push };
    for (const BinaryOperator &b : BinaryOperators)
        byToken[std::size_t(b.token)] = b;
    return byToken;
}();

// A program keeps its first constants as they come, alike or not; past this many, a table finds
// those it already holds, so that a long text of numbers keeps each only once.
constexpr std::size_t UnsharedConstants = 16;

// A constant's subtype and payload to the bit: two constants alike in both are one constant.
std::uint64_t payloadOf(const Value &v)
{
    switch (v.type()) {
    case Type::Single:
        return std::bit_cast<std::uint32_t>(v.asSingle());
    case Type::Double:
    case Type::Date:
        return std::bit_cast<std::uint64_t>(v.asDouble());
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Currency:
        return std::uint64_t(v.asInteger());
    default:
        return 0;
    }
}

bool sameConstant(const Value &a, const Value &b)
{
    return a.type() == b.type() && payloadOf(a) == payloadOf(b);
}

std::size_t hashOf(const Value &v)
{
    std::uint64_t h = (payloadOf(v) ^ (std::uint64_t(v.type()) << 56)) * 0x9E3779B97F4A7C15u;
    return std::size_t(h ^ (h >> 29));
}

class Parser {
public:
    Parser(Program &program, int &depth, CallContext &context, Budget &budget)
        : p_(program)
        , lexer_(program.text)
        , depth_(depth)
        , context_(context)
        , budget_(budget)
    {
        advance();
    }
    ~Parser() { budget_.credit(tableBytes_); }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    // program: [expression(ImpLevel)] end
    void compileAll()
    {
        if (token_.kind == Tok::End)
            return emitPush(Value(), false);
        expression(ImpLevel);
        if (token_.kind != Tok::End)
            fail(err::ExpectedEndOfStatement);
    }

private:
    // What a primary may be followed by: subscripts and members after a name or a call,
    // members only after a parenthesized expression, nothing after a literal.
    enum class Chain { None, Members, All };

    void advance()
    {
        if (--untilCheck_ == 0) {
            untilCheck_ = TimeCheckInterval;
            context_.checkTimeout();
        }
        lexer_.next(token_);
    }

    [[noreturn]] void fail(int number) const
    {
        throw ScriptException(number, {}, CharacterPosition(p_.text, token_.start));
    }

    // Appends to one of the program's parts, counting each new block against the budget.
    template <typename T> void push(BlockSequence<T> &part, const T &item)
    {
        if (part.atBlockStart()) {
            budget_.charge(BlockSequence<T>::BlockBytes);
            p_.bytes += BlockSequence<T>::BlockBytes;
        }
        part.push_back(item);
    }

    // Appends to a part that instructions index, and gives the new item's index.
    template <typename T> std::uint32_t append(BlockSequence<T> &part, const T &item)
    {
        if (part.size() > MaxOperand)
            throw ScriptException(err::OutOfMemory);
        push(part, item);
        return std::uint32_t(part.size() - 1);
    }

    void emit(Op op, std::uint32_t operand = 0, std::uint32_t origin = 0, std::uint32_t count = 0)
    {
        Instruction in;
        in.op = op;
        in.origin = origin;
        in.count = count;
        in.operand = operand;
        push(p_.code, in);
    }

    void emitPush(const Value &v, bool literal) { emit(Op::Push, intern(v), literal ? 1 : 0); }

    std::uint32_t site(const Builtin *builtin, const Token &name, std::uint32_t count)
    {
        CallSite s;
        s.builtin = builtin;
        s.nameStart = name.start;
        s.nameLength = std::uint16_t(name.length);
        s.count = std::uint16_t(count);
        return append(p_.functions, s);
    }

    void emitRaise(int number, const Token &name) { emit(Op::Raise, site(nullptr, name, number)); }

    // The index of a constant for v: a new one among the first few, else one equal to v, added
    // if there is none yet.
    std::uint32_t intern(const Value &v)
    {
        if (table_.empty() && p_.constants.size() < UnsharedConstants)
            return append(p_.constants, v);
        return share(v);
    }

    std::uint32_t share(const Value &v)
    {
        BlockSequence<Value> &constants = p_.constants;
        if (table_.empty())
            grow();
        std::size_t slot = hashOf(v) & (table_.size() - 1);
        for (; table_[slot] != 0; slot = (slot + 1) & (table_.size() - 1))
            if (sameConstant(constants[table_[slot] - 1], v))
                return table_[slot] - 1;
        const std::uint32_t index = append(constants, v);
        table_[slot] = index + 1;
        if (constants.size() * 2 > table_.size())
            grow();
        return index;
    }

    // A table twice as large (at least two slots to a constant), the constants entered anew.
    void grow()
    {
        const std::size_t size = std::max<std::size_t>(64, table_.size() * 2);
        const std::size_t bytes = size * sizeof(std::uint32_t) + AllocationOverhead;
        budget_.charge(bytes);
        std::vector<std::uint32_t> table(size, 0);
        for (std::size_t i = 0; i < p_.constants.size(); ++i) {
            std::size_t slot = hashOf(p_.constants[i]) & (size - 1);
            while (table[slot] != 0)
                slot = (slot + 1) & (size - 1);
            table[slot] = std::uint32_t(i + 1);
        }
        table_.swap(table);
        budget_.credit(tableBytes_);
        tableBytes_ = bytes;
    }

    // Whether the code from `from` on pushes one literal number or string.
    bool isLiteral(std::size_t from) const
    {
        if (p_.code.size() != from + 1)
            return false;
        const Instruction in = p_.code[from];
        return (in.op == Op::Push || in.op == Op::PushText || in.op == Op::PushNamedText)
            && in.origin;
    }

    void enter()
    {
        if (++depth_ > MaxNesting)
            throw ScriptException(err::OutOfStack);
    }

    // expression(level): prefix { operator of that level or tighter, expression(its level + 1) }
    void expression(int level)
    {
        enter();
        const std::size_t leftStart = p_.code.size();
        prefix();
        for (;;) {
            const BinaryOperator b = BinaryOperatorOfToken[std::size_t(token_.kind)];
            if (b.level < level)
                break;
            advance();
            const bool leftLiteral = isLiteral(leftStart);
            const std::size_t rightStart = p_.code.size();
            expression(b.level + 1);
            const bool rightLiteral = isLiteral(rightStart);
            emit(b.op, 0, (leftLiteral ? LeftLiteral : 0) | (rightLiteral ? RightLiteral : 0));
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
            if (minus && isLiteral(start) && p_.code.back().op == Op::Push
                && p_.constants[p_.code.back().operand].isNumber()) {
                // A negative number literal stays a literal: fold it.
                static const Regional numbersOnly; // a number's negation reads no setting
                const Value negated
                    = NegateValue(p_.constants[p_.code.back().operand], numbersOnly);
                p_.code.back().operand = intern(negated);
                return;
            }
            emit(minus ? Op::Negate : Op::Identity);
            return;
        }
        default:
            postfix();
        }
    }

    // postfix: primary { "(" arguments | "." name }, as far as the primary's Chain allows
    void postfix()
    {
        const Token first = token_;
        const Chain chain = primary();
        // The subscripts of a chain differ mostly in their number: one site for each number.
        std::uint32_t subscriptSites[4] = { 0, 0, 0, 0 };
        bool member = false;
        for (;;) {
            if (token_.kind == Tok::LeftParen && (chain == Chain::All || member)) {
                advance();
                const std::uint32_t count = arguments();
                if (member)
                    continue; // a member's arguments: evaluated, then the member fails
                if (count >= std::size(subscriptSites)) {
                    emit(Op::Index, site(nullptr, first, count));
                    continue;
                }
                std::uint32_t &known = subscriptSites[count];
                if (known == 0)
                    known = site(nullptr, first, count) + 1;
                emit(Op::Index, known - 1);
                continue;
            }
            if (token_.kind == Tok::Dot && chain != Chain::None) {
                advance();
                if (token_.kind != Tok::Name)
                    fail(err::ExpectedIdentifier);
                advance();
                member = true;
                continue;
            }
            break;
        }
        // No value of the language's expressions has members: "." needs an object, and Nothing
        // is none.
        if (member) {
            Token name = first;
            if (first.kind != Tok::Name)
                name.length = 0;
            emitRaise(err::ObjectRequired, name);
        }
    }

    // arguments: [argument {"," argument}] ")", where an empty argument is one left out
    std::uint32_t arguments()
    {
        std::uint32_t count = 0;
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

    // primary: number | string | date | keyword literal | name [call] | "(" expression ")"
    Chain primary()
    {
        const Token t = token_;
        switch (t.kind) {
        case Tok::Number:
            emitPush(numberLiteral(lexer_.textOf(t)), true);
            advance();
            return Chain::None;
        case Tok::Radix:
            emitPush(radixLiteral(lexer_.textOf(t)), true);
            advance();
            return Chain::None;
        case Tok::String:
            emit(Op::PushText, append(p_.texts, TextRef { t.start, t.length }), 1);
            advance();
            return Chain::None;
        case Tok::DateLiteral:
            emitPush(dateLiteral(lexer_.textOf(t)), false);
            advance();
            return Chain::None;
        case Tok::True:
        case Tok::False:
            emitPush(Value::fromBoolean(t.kind == Tok::True), false);
            advance();
            return Chain::None;
        case Tok::Empty:
            emitPush(Value(), false);
            advance();
            return Chain::None;
        case Tok::Null:
            emitPush(Value::null(), false);
            advance();
            return Chain::None;
        case Tok::Nothing:
            emitPush(Value::nothing(), false);
            advance();
            return Chain::None;
        case Tok::LeftParen:
            advance();
            expression(ImpLevel);
            if (token_.kind != Tok::RightParen)
                fail(err::ExpectedRightParen);
            advance();
            return Chain::Members;
        case Tok::Name:
            advance();
            name(t);
            return Chain::All;
        default:
            fail(err::ExpectedExpression);
        }
    }

    // name: variable | function ["(" arguments] | constant | undefined name ["(" arguments]
    void name(const Token &t)
    {
        std::string_view text = lexer_.textOf(t);
        if (text.front() == '[')
            text = text.substr(1, text.size() - 2);
        const bool call = token_.kind == Tok::LeftParen;
        if (const std::optional<std::uint32_t> bound = p_.bindings.find(text)) {
            p_.namesRead[*bound] = true;
            emit(Op::PushVariable, *bound);
            return;
        }
        if (const Builtin *fn = FindBuiltin(text)) {
            std::uint32_t count = 0;
            if (call) {
                advance();
                count = arguments();
            }
            if (count < fn->minArgs || count > fn->maxArgs) {
                emitRaise(err::WrongArgumentCount, t);
                return;
            }
            emit(Op::Call, site(fn, t, count), 0, std::min(count, ManyArguments));
            return;
        }
        if (const Constant *c = FindConstant(text)) {
            if (c->type == Type::String)
                emit(Op::PushNamedText, std::uint32_t(c - Constants().data()), 1);
            else
                emitPush(c->value(), true);
            return;
        }
        if (call) {
            // A name that is no function: its arguments are evaluated, then the call fails.
            advance();
            arguments();
            emitRaise(err::TypeMismatch, t);
            return;
        }
        // A variable never assigned.
        if (p_.reportsNames)
            reportUnbound(text, t);
        emitPush(Value(), false);
    }

    // Reports a name read as a variable never assigned, each once at its first place (names
    // compare without case), up to MaxUnboundNames; positions are counted on from the last name
    // reported, so that a long text is walked once.
    void reportUnbound(std::string_view spelling, const Token &t)
    {
        std::vector<NameToken> &names = p_.unboundNames;
        if (names.size() == MaxUnboundNames || std::ranges::any_of(names, [&](const NameToken &n) {
                return SameName(n.spelling, spelling);
            }))
            return;
        countedPosition_ += CharacterPosition(p_.text.substr(counted_), t.start - counted_) - 1;
        counted_ = t.start;
        names.push_back({ spelling, t.start, t.length, countedPosition_ });
    }

    Value numberLiteral(std::string_view s) const
    {
        // Up to 19 digits, the point and the exponent, gathered in one pass.
        std::uint64_t mantissa = 0;
        int digits = 0, scale = 0;
        bool whole = true;
        std::size_t i = 0;
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
            if (digits < 19 && (digits || s[i] != '0')) {
                mantissa = mantissa * 10 + unsigned(s[i] - '0');
                ++digits;
            } else if (digits >= 19) {
                ++scale;
            }
        }
        if (i < s.size() && s[i] == '.') {
            whole = false;
            for (++i; i < s.size() && IsAsciiDigit(s[i]); ++i) {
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
            // An underflow reads as zero, however it is written; a number beyond the double
            // range is invalid.
            if (!text::IsBelowDoubleRange(s))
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
            n = n * unsigned(base) + unsigned(IsAsciiDigit(c) ? c - '0' : c - 'a' + 10);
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

    // A literal is read as a date text under English settings, except that its month always
    // comes first, whatever the user's regional order.
    // A literal without a year takes the current one, read once for the whole text.
    Value dateLiteral(std::string_view s)
    {
        static const Regional english;
        if (year_ == 0)
            year_ = p_.clock && *p_.clock ? CivilFromSerial((*p_.clock)()).year : 2000;
        // Its UTF-16 form and the lower-case copy that the reader makes take four bytes a byte.
        budget_.require(4 * s.size());
        const auto read = datemath::DateFromText(Utf16FromUtf8(s.substr(1, s.size() - 2)), english,
            Regional::DateOrder::MonthDayYear, year_);
        if (!read)
            fail(err::SyntaxError);
        return Value::fromDate(*read);
    }

    Program &p_;
    Lexer lexer_;
    Token token_;
    int &depth_;
    CallContext &context_;
    Budget &budget_;
    unsigned untilCheck_ = TimeCheckInterval;
    std::size_t counted_ = 0; // the byte up to which countedPosition_ counts the characters
    int countedPosition_ = 1;
    // Where each constant stands, once there are too many to look through: 0 is an empty slot,
    // else the constant's index + 1. Kept only while the text is read.
    std::vector<std::uint32_t> table_;
    std::size_t tableBytes_ = 0;
    int year_ = 0;
};

} // namespace

Value StringLiteral(std::string_view quoted)
{
    const std::string_view written = quoted.substr(1, quoted.size() - 2);
    // A unit takes at most three bytes: a longer text is refused before it is converted.
    if (written.size() / 3 > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    std::u16string inner = Utf16FromUtf8(written);
    // Each doubled quote stands for one.
    if (written.find('"') != std::string_view::npos) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < inner.size(); ++i, ++kept) {
            inner[kept] = inner[i];
            if (inner[i] == u'"')
                ++i;
        }
        inner.resize(kept);
    }
    if (inner.size() > MaxStringLength)
        throw ScriptException(err::OutOfMemory);
    return Value::fromString(std::move(inner));
}

void CompileProgram(Program &program, int &depth, CallContext &context, Budget &budget)
{
    struct Restore {
        int &depth;
        int outer;
        ~Restore() { depth = outer; }
    } restore { depth, depth };
    program.clear();
    // Tokens keep their places in 32 bits.
    if (program.text.size() > UINT32_MAX)
        throw ScriptException(err::OutOfMemory);
    Parser parser(program, depth, context, budget);
    parser.compileAll();
}

} // namespace script::detail
