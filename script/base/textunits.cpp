/*
 * Maps the case of UTF-16 text, converts characters to and from two Windows code pages, and writes
 * and reads percent escapes. The case functions share one loop with separate routes for ASCII, for
 * the rest of the basic plane and for surrogate pairs, and the text keeps its length. AnsiFromUnit
 * searches the mapping that UnitFromAnsi defines, so the two directions agree. No function here
 * reports a failure: what cannot be converted is kept as it was or becomes "?".
 */
#include "script/base/textunits.h"

#include "script/base/asciidigit.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <vector>

namespace script::text {

namespace {

// Upper halves 0x80..0xBF of code page 1251 (0xC0..0xFF are U+0410..U+044F).
constexpr char16_t Cp1251High[64] = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
};

// 0x80..0x9F of code page 1252 (0xA0..0xFF are Latin-1).
constexpr char16_t Cp1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// One of ICU's simple case mappings (one character to one character, as the language's LCase
// and UCase map: "ß" stays "ß") for every character of the Basic Multilingual Plane, read from
// ICU once at the first use: a look-up in it costs a fraction of a call into ICU, and the
// characters of nearly every text lie in this plane.
template <UChar32 (*Map)(UChar32)> const std::vector<char16_t> &planeTable()
{
    // Each mapping function has its own table of 65536 units, 128 KB, kept until the program ends.
    // The language makes the initialisation of a local static happen once even when threads meet
    // here.
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> units(0x10000);
        for (UChar32 c = 0; c < 0x10000; ++c) {
            // Surrogates are not characters and stand for themselves. A mapping that leaves the
            // plane would not fit in one unit, so the character is then kept.
            const UChar32 m = U_IS_SURROGATE(c) ? c : Map(c);
            units[std::size_t(c)] = char16_t(U_IS_BMP(m) ? m : c);
        }
        return units;
    }();
    return table;
}

// ASCII letters are mapped without a look-up (`first` is 'a' or 'A', `shift` what takes it to
// the other case).
template <UChar32 (*Map)(UChar32), char16_t first, int shift>
std::u16string mapped(std::u16string_view text)
{
    std::u16string out(text);
    const char16_t *table = nullptr;
    for (char16_t *p = out.data(), *end = p + out.size(); p != end; ++p) {
        const char16_t u = *p;
        if (u < 0x80) {
            // One comparison checks both ends of the alphabet. With first 'a', 'z' gives 25 and
            // passes, while 'A' gives -32, which wraps to 65504 and fails.
            if (char16_t(u - first) < 26)
                *p = char16_t(u + shift);
            continue;
        }
        // Fetched at the first unit beyond ASCII, so plain ASCII text never causes the table to be
        // built.
        if (!table)
            table = planeTable<Map>().data();
        if (!U16_IS_SURROGATE(u)) {
            *p = table[u];
        } else if (U16_IS_LEAD(u) && p + 1 != end && U16_IS_TRAIL(p[1])) {
            // A supplementary character maps to a supplementary one, so the pair stays a pair.
            const UChar32 c = Map(U16_GET_SUPPLEMENTARY(u, p[1]));
            if (U_IS_SUPPLEMENTARY(c)) {
                p[0] = U16_LEAD(c);
                p[1] = U16_TRAIL(c);
            }
            // Steps over the trail unit, which was handled with its lead. A surrogate without its
            // partner matches neither branch and stays unchanged.
            ++p;
        }
    }
    return out;
}

UChar32 upper(UChar32 c)
{
    return u_toupper(c);
}

UChar32 lower(UChar32 c)
{
    return u_tolower(c);
}

UChar32 folded(UChar32 c)
{
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

} // namespace

std::u16string Upper(std::u16string_view text)
{
    return mapped<upper, u'a', -32>(text);
}

std::u16string Lower(std::u16string_view text)
{
    return mapped<lower, u'A', 32>(text);
}

// Folding serves comparison without regard to case and differs from Lower for some letters: the
// final sigma U+03C2 folds to U+03C3, but is already lower case. ASCII letters come out as in
// Lower.
std::u16string Folded(std::u16string_view text)
{
    return mapped<folded, u'A', 32>(text);
}

char16_t UnitFromAnsi(unsigned char code, CodePage page)
{
    if (code < 0x80)
        return code;
    // The Cyrillic alphabet is contiguous in both codings: 0xE0 gives 0x410 + 0x20 = U+0430. Only
    // the codes below 0xC0 need the table.
    if (page == CodePage::Windows1251)
        return code >= 0xC0 ? static_cast<char16_t>(0x410 + (code - 0xC0))
                            : Cp1251High[code - 0x80];
    return code >= 0xA0 ? code : Cp1252High[code - 0x80];
}

unsigned char AnsiFromUnit(char16_t unit, CodePage page)
{
    if (unit < 0x80)
        return static_cast<unsigned char>(unit);
    // The counter is an int because an unsigned char could never exceed 0xFF, and the loop would
    // not end for a character outside the page.
    for (int code = 0x80; code <= 0xFF; ++code)
        if (UnitFromAnsi(static_cast<unsigned char>(code), page) == unit)
            return static_cast<unsigned char>(code);
    return '?';
}

CodePage CodePageOf(const Regional &regional)
{
    // Russian, Ukrainian, Belarusian, Bulgarian, Serbian (Cyrillic), Macedonian.
    switch (regional.localeId) {
    case 1049:
    case 1058:
    case 1059:
    case 1026:
    case 3098:
    case 1071:
        return CodePage::Windows1251;
    default:
        return CodePage::Windows1252;
    }
}

// Works on units, not characters: a space becomes %20, U+044F becomes %u044F, and a character
// beyond the basic plane becomes two %u groups, one for each surrogate.
std::u16string Escape(std::u16string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t u : text) {
        const bool plain = IsAsciiDigit(u) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
            || u == u'@' || u == u'*' || u == u'_' || u == u'+' || u == u'-' || u == u'.'
            || u == u'/';
        if (plain) {
            out += u;
        } else if (u < 256) {
            out += u'%';
            out += static_cast<char16_t>(hex[u >> 4]);
            out += static_cast<char16_t>(hex[u & 15]);
        } else {
            out += u"%u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += static_cast<char16_t>(hex[(u >> shift) & 15]);
        }
    }
    return out;
}

// Reads both forms that Escape writes, with hex digits in either case. The result is not scanned
// again, so %2541 gives the text %41 and not the letter A.
std::u16string Unescape(std::u16string_view text)
{
    const auto hexValue = [](char16_t u) -> int {
        if (IsAsciiDigit(u))
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    };
    // Gives -1 when the text ends too early or a character is not a hex digit. The value has at
    // most four digits here, so it fits an int and is never negative itself.
    const auto readHex = [&](std::size_t at, std::size_t count) -> int {
        if (at + count > text.size())
            return -1;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const int digit = hexValue(text[at + i]);
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    };
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'%') {
            if (i + 1 < text.size() && (text[i + 1] == u'u' || text[i + 1] == u'U')) {
                if (const int value = readHex(i + 2, 4); value >= 0) {
                    out += static_cast<char16_t>(value);
                    // Five here and one from the loop pass the six characters of %uXXXX; the short
                    // form below likewise passes three.
                    i += 5;
                    continue;
                }
            } else if (const int value = readHex(i + 1, 2); value >= 0) {
                out += static_cast<char16_t>(value);
                i += 2;
                continue;
            }
        }
        // A percent sign that starts no complete escape is copied as it is, and reading goes on
        // with the very next character: %%41 gives %A.
        out += text[i];
    }
    return out;
}

} // namespace script::text
