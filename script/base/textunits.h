#pragma once

#include "script/regional.h"

#include <string>
#include <string_view>

// Character-level rules of the language's string functions, on UTF-16 code units as the values
// hold them.
namespace script::text {

// UCase and LCase: each character's simple case mapping of the Unicode Character Database (one
// character for one, so a text keeps its length).
std::u16string Upper(std::u16string_view text);
std::u16string Lower(std::u16string_view text);
// The form in which the text compare (vbTextCompare) of the byte search InStrB sees a text: each
// character's simple case folding («ǅ», «Ǆ» and «ǆ» are one; «ς» is «σ»). It keeps the length
// and every position, so that a search in the folded text finds the place in the original; the
// other functions compare texts by the alphabet (script/library/textcollation.h).
std::u16string Folded(std::u16string_view text);

// The ANSI code page of the regional settings: 1251 under Russian settings, 1252 otherwise.
enum class CodePage { Windows1251, Windows1252 };
// The character of an ANSI code (0..255).
char16_t UnitFromAnsi(unsigned char code, CodePage page);
// The ANSI code of a character; '?' for characters the code page lacks, as the system's
// conversion does.
unsigned char AnsiFromUnit(char16_t unit, CodePage page);
CodePage CodePageOf(const Regional &regional);

// The language's Escape: every character but letters, digits and @*_+-./ as %XX (below 256) or
// %uXXXX; Unescape reads both forms back and keeps every other '%' as it is.
std::u16string Escape(std::u16string_view text);
std::u16string Unescape(std::u16string_view text);

} // namespace script::text
