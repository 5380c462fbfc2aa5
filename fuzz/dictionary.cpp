// Prints the fuzzer's dictionary of the expression language in libFuzzer's format, one entry a
// line: the names of the function and constant tables and the keywords, read from the engine
// itself so that the dictionary never drifts from it, then the operators and the numbers at the
// engine's limits.

#include "script/base/budget.h"
#include "script/compile/lexer.h"
#include "script/compile/parser.h"
#include "script/compile/program.h"
#include "script/library/builtins.h"
#include "script/library/builtins_support.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void Entry(std::string_view word)
{
    std::string line = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            line += hex;
        } else {
            line += c;
        }
    }
    std::printf("%s\"\n", line.c_str());
}

void Number(unsigned long long n)
{
    Entry(std::to_string(n));
}

// The operators and the punctuation of the language's expressions, its other spellings included.
constexpr std::string_view Operators[]
    = { "+", "-", "*", "/", "\\", "^", "&", "=", "<>", "<", ">", "<=", ">=", "=<", "=>", "><", "(",
          ")", ",", ".", "[", "]", "\"", "\"\"", "#", "&H", "&O", "E+", "E-", "\r\n" };

// Texts at the ends of the subtypes and of the date range.
constexpr std::string_view Edges[] = { "1.7976931348623157E308", "4.94065645841247E-324", "1E-400",
    "1E400", "922337203685477.5807", "-922337203685477.5808", "&HFFFF", "&H8000", "&HFFFFFFFF",
    "&H80000000&", "#12/31/9999#", "#1/1/100#", "#12/30/1899#", "-0", "0.5", "2.5" };

} // namespace

int main()
{
    for (const script::Builtin &b : script::Builtins())
        Entry(b.name);
    for (const script::Constant &c : script::Constants())
        Entry(c.name);
    for (const script::detail::Keyword &k : script::detail::Keywords())
        Entry(k.name);
    for (const std::string_view op : Operators)
        Entry(op);
    for (const std::string_view edge : Edges)
        Entry(edge);
    // Whole numbers at the ends of Byte, Integer and Long, and the engine's own limits.
    for (const unsigned long long n : { 255ull, 256ull, 32767ull, 32768ull, 65535ull, 65536ull,
             2147483647ull, 2147483648ull, 4294967295ull })
        Number(n);
    for (const unsigned long long limit :
        { static_cast<unsigned long long>(script::MaxStringLength),
            static_cast<unsigned long long>(script::builtins::support::MaxArrayLength),
            static_cast<unsigned long long>(script::detail::Budget::Limit),
            static_cast<unsigned long long>(script::detail::MaxNesting),
            static_cast<unsigned long long>(script::detail::MaxOperand) }) {
        Number(limit - 1);
        Number(limit);
        Number(limit + 1);
    }
    return 0;
}
