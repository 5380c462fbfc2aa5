#include "script/compile/lexer.h"

#include "script/base/asciidigit.h"
#include "script/error.h"
#include "script/sourcetext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace script::detail {

namespace {

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c)
{
    return isNameStart(c) || IsAsciiDigit(c) || c == '_';
}

constexpr Keyword keywords[] = {
    { "and", Tok::And },
    { "empty", Tok::Empty },
    { "eqv", Tok::Eqv },
    { "false", Tok::False },
    { "imp", Tok::Imp },
    { "is", Tok::Is },
    { "mod", Tok::Mod },
    { "not", Tok::Not },
    { "nothing", Tok::Nothing },
    { "null", Tok::Null },
    { "or", Tok::Or },
    { "true", Tok::True },
    { "xor", Tok::Xor },
};

bool sameWord(std::string_view word, std::string_view lower)
{
    if (word.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lower[i])
            return false;
    }
    return true;
}

// The keywords of each initial letter: a range of the table, which is in alphabetical order.
struct Initial {
    std::uint8_t first = 0;
    std::uint8_t end = 0;
};
constexpr std::array<Initial, 26> initials = [] {
    std::array<Initial, 26> ranges {};
    for (std::size_t i = 0; i < std::size(keywords); ++i) {
        Initial &r = ranges[std::size_t(keywords[i].name[0] - 'a')];
        if (r.end == 0)
            r.first = std::uint8_t(i);
        r.end = std::uint8_t(i + 1);
    }
    return ranges;
}();

Tok keywordOrName(std::string_view w)
{
    // Most names are no keyword: the length rules them out cheaply, the initial letter nearly
    // all the rest.
    if (w.size() < 2 || w.size() > 7)
        return Tok::Name;
    const char initial = char(w[0] | 0x20);
    if (initial < 'a' || initial > 'z')
        return Tok::Name;
    const Initial r = initials[std::size_t(initial - 'a')];
    for (std::size_t i = r.first; i < r.end; ++i)
        if (sameWord(w, keywords[i].name))
            return keywords[i].kind;
    return Tok::Name;
}

// UTF-16 units of UTF-8 text, as the language counts a name's length.
std::size_t unitsOf(std::string_view utf8)
{
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The longest name the language reads, plain or in brackets.
constexpr std::size_t MaxNameLength = 255;

[[noreturn]] void failAt(std::string_view text, int number, std::size_t at)
{
    throw ScriptException(number, {}, CharacterPosition(text, at));
}

char charAt(std::string_view text, std::size_t i)
{
    return i < text.size() ? text[i] : '\0';
}

// An operator's or a punctuation mark's kind and length in bytes.
struct Symbol {
    Tok kind;
    std::size_t length;
};

// Whether a "." at `start` is member access (Dot), a number's point (Number) or a lone one. A
// point right after a name or a ")" is member access, even before a digit.
Tok classifyPoint(std::string_view text, std::size_t start)
{
    const char before = start > 0 ? text[start - 1] : ' ';
    if (isNameChar(before) || before == ')' || before == ']')
        return Tok::Dot;
    return IsAsciiDigit(charAt(text, start + 1)) ? Tok::Number : Tok::LoneDot;
}

// The readers of the tokens: each reads the token of its kind that begins at `start` and gives
// the offset past it, or raises the language's error for a malformed one.

// number: digits ["." digits] [("e" | "E") ["+" | "-"] digits], or "." digits [exponent]
std::size_t readNumber(std::string_view text, std::size_t start)
{
    std::size_t i = start;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsAsciiDigit(text[i]))
            ++i;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j >= text.size() || !IsAsciiDigit(text[j]))
            failAt(text, err::InvalidNumber, start);
        while (j < text.size() && IsAsciiDigit(text[j]))
            ++j;
        i = j;
    }
    return i;
}

// name: letter {letter | digit | "_"}, at most MaxNameLength of them
std::size_t readName(std::string_view text, std::size_t start)
{
    // A name past the longest one is refused before the rest of it is read.
    const std::size_t reach = std::min(text.size(), start + MaxNameLength + 1);
    std::size_t i = start;
    while (i < reach && isNameChar(text[i]))
        ++i;
    if (i - start > MaxNameLength)
        failAt(text, err::IdentifierTooLong, start);
    return i;
}

// bracketed name: "[" {any character but "]"} "]", as many as a plain name may hold
std::size_t readBracketedName(std::string_view text, std::size_t start)
{
    // The search for its end goes no further than the longest name.
    const std::size_t reach = std::min(text.size(), start + 1 + 4 * (MaxNameLength + 1));
    const std::size_t close = text.substr(0, reach).find(']', start + 1);
    const std::size_t inside = unitsOf(
        text.substr(start + 1, (close == std::string_view::npos ? reach : close) - start - 1));
    if (inside > MaxNameLength)
        failAt(text, err::IdentifierTooLong, start);
    if (close == std::string_view::npos)
        failAt(text, err::ExpectedIdentifier, start);
    return close + 1;
}

// string: '"' {any character but a quote or a line break | '""'} '"'
std::size_t readString(std::string_view text, std::size_t start)
{
    std::size_t i = start + 1;
    for (;;) {
        if (i >= text.size() || text[i] == '\n' || text[i] == '\r')
            failAt(text, err::UnterminatedString, start);
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
}

// date literal: "#" {any character but "#" or a line break} "#"
std::size_t readDateLiteral(std::string_view text, std::size_t start)
{
    std::size_t close = start + 1;
    while (close < text.size() && text[close] != '#' && text[close] != '\r' && text[close] != '\n')
        ++close;
    if (close >= text.size() || text[close] != '#')
        failAt(text, err::SyntaxError, start);
    return close + 1;
}

// radix literal: "&" ("H" hex digits | "O" octal digits) ["&"], the letter in either case
std::size_t readRadix(std::string_view text, std::size_t start)
{
    const bool hex = (charAt(text, start + 1) | 0x20) == 'h';
    const auto isBaseDigit = [hex](char d) {
        return hex ? std::isxdigit(static_cast<unsigned char>(d)) != 0 : d >= '0' && d <= '7';
    };
    std::size_t i = start + 2;
    while (i < text.size() && isBaseDigit(text[i]))
        ++i;
    if (i == start + 2)
        failAt(text, err::SyntaxError, start);
    if (i < text.size() && text[i] == '&')
        ++i;
    return i;
}

// Whether the "&" at `start` begins a radix literal rather than a concatenation.
bool startsRadix(std::string_view text, std::size_t start)
{
    const char kind = char(charAt(text, start + 1) | 0x20);
    return kind == 'h' || kind == 'o';
}

// operator or punctuation: one of + - * / \ ^ & = < > ( ) , and the pairs <> <= >= =< => ><
Symbol readSymbol(std::string_view text, std::size_t start)
{
    const auto followedBy = [&](char c) { return charAt(text, start + 1) == c; };
    switch (text[start]) {
    case '+':
        return { Tok::Plus, 1 };
    case '-':
        return { Tok::Minus, 1 };
    case '*':
        return { Tok::Star, 1 };
    case '/':
        return { Tok::Slash, 1 };
    case '\\':
        return { Tok::Backslash, 1 };
    case '^':
        return { Tok::Caret, 1 };
    case '&':
        return { Tok::Ampersand, 1 };
    case '(':
        return { Tok::LeftParen, 1 };
    case ')':
        return { Tok::RightParen, 1 };
    case ',':
        return { Tok::Comma, 1 };
    case '=':
        // The language also reads "=<" and "=>" as "<=" and ">=".
        if (followedBy('<'))
            return { Tok::LessEqual, 2 };
        if (followedBy('>'))
            return { Tok::GreaterEqual, 2 };
        return { Tok::Equal, 1 };
    case '<':
        if (followedBy('>'))
            return { Tok::NotEqual, 2 };
        if (followedBy('='))
            return { Tok::LessEqual, 2 };
        return { Tok::Less, 1 };
    case '>':
        if (followedBy('='))
            return { Tok::GreaterEqual, 2 };
        if (followedBy('<'))
            return { Tok::NotEqual, 2 }; // "><" is "<>"
        return { Tok::Greater, 1 };
    default:
        failAt(text, err::InvalidCharacter, start);
    }
}

} // namespace

std::span<const Keyword> Keywords()
{
    return keywords;
}

int CharacterPosition(std::string_view text, std::size_t byteOffset)
{
    int position = 1;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++position;
    return position;
}

void Lexer::next(Token &out)
{
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
    const std::size_t start = pos_;
    const bool member = afterDot_;
    afterDot_ = false;
    // Stored whole from registers: a token returned by value went through memory piecewise
    // and stalled every later copy of it.
    const auto make = [&](Tok kind, std::size_t end) {
        pos_ = end;
        out = Token { kind, std::uint32_t(start), std::uint32_t(end - start) };
    };
    if (start >= text_.size())
        return make(Tok::End, start);

    const char c = text_[start];
    if (c == '.') {
        const Tok point = classifyPoint(text_, start);
        afterDot_ = point == Tok::Dot;
        if (point != Tok::Number)
            return make(point, start + 1);
    }
    if (IsAsciiDigit(c) || c == '.')
        return make(Tok::Number, readNumber(text_, start));
    if (isNameStart(c)) {
        const std::size_t end = readName(text_, start);
        return make(member ? Tok::Name : keywordOrName(text_.substr(start, end - start)), end);
    }
    switch (c) {
    case '[':
        return make(Tok::Name, readBracketedName(text_, start));
    case '"':
        return make(Tok::String, readString(text_, start));
    case '#':
        return make(Tok::DateLiteral, readDateLiteral(text_, start));
    case '&':
        if (startsRadix(text_, start))
            return make(Tok::Radix, readRadix(text_, start));
        break;
    default:
        break;
    }
    const Symbol symbol = readSymbol(text_, start);
    make(symbol.kind, start + symbol.length);
}

} // namespace script::detail

namespace script {

int CharacterPosition(std::string_view utf8Text, std::size_t byteOffset)
{
    return detail::CharacterPosition(utf8Text, byteOffset);
}

} // namespace script
