// The built-in library through Eval: what one call of each family costs, and searches and
// replacements in texts of a million characters.
#include "script/scriptcontrol.h"

#include <benchmark/benchmark.h>

namespace {

void evaluate(benchmark::State &state, const char *text)
{
    script::ScriptControl control;
    for (auto _ : state) {
        const script::EvalResult r = control.Eval(text);
        if (!r.ok()) {
            state.SkipWithError(r.error().description.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.value());
    }
}

BENCHMARK_CAPTURE(evaluate, Mid, R"(Mid("abcdefghij", 3, 4))");
BENCHMARK_CAPTURE(evaluate, InStrText, R"(InStr(1, "Hello, World", "world", vbTextCompare))");
BENCHMARK_CAPTURE(evaluate, Replace, R"(Replace("a,b,c,d,e", ",", "; "))");
BENCHMARK_CAPTURE(evaluate, SplitIndex, R"(Split("a,b,c,d,e", ",")(3))");
BENCHMARK_CAPTURE(evaluate, Join, R"(Join(Array(1, 2, 3, 4, 5), "-"))");
BENCHMARK_CAPTURE(evaluate, DateSerial, "DateSerial(2000, 13, 1)");
BENCHMARK_CAPTURE(evaluate, DateAdd, R"(DateAdd("m", 1, #1/31/2000#))");
BENCHMARK_CAPTURE(evaluate, DateDiff, R"(DateDiff("ww", #1/1/2000#, #12/31/2010#))");
BENCHMARK_CAPTURE(evaluate, DateValueText, R"(DateValue("January 15, 2000"))");
BENCHMARK_CAPTURE(evaluate, FormatNumber, "FormatNumber(1234567.891, 2)");
BENCHMARK_CAPTURE(evaluate, FormatDateTime, "FormatDateTime(#1/15/2000 3:04:05 PM#, vbLongDate)");
BENCHMARK_CAPTURE(evaluate, Hex, "Hex(-32769)");
// Case mapping and the text compare, on short texts and on a million characters (ASCII and
// Cyrillic).
BENCHMARK_CAPTURE(evaluate, UCaseShort, R"(UCase("Hello, World"))");
BENCHMARK_CAPTURE(evaluate, LCaseShortCyrillic, R"(LCase("ПРИВЕТ, МИР"))");
BENCHMARK_CAPTURE(evaluate, StrCompTextShort, R"(StrComp("Hello, World", "hello, WORLD", 1))");
BENCHMARK_CAPTURE(evaluate, UCaseMillion, R"(Len(UCase(String(1000000, "a"))))");
BENCHMARK_CAPTURE(evaluate, LCaseMillionCyrillic, R"(Len(LCase(String(1000000, "Ж"))))");
BENCHMARK_CAPTURE(
    evaluate, StrCompTextMillion, R"(StrComp(String(1000000, "a"), String(1000000, "A"), 1))");
BENCHMARK_CAPTURE(evaluate, StringMillion, R"(Len(String(1000000, "a")))");
// Long texts: the search stays linear in the lengths.
BENCHMARK_CAPTURE(
    evaluate, InStrRepetitiveMillion, R"(InStr(Space(1000000) & "a", Space(100000) & "a"))");
BENCHMARK_CAPTURE(evaluate, ReplaceMillion, R"(Len(Replace(String(1000000, "a"), "a", "bc")))");
// The text compare searches by the alphabet's weights of each character.
BENCHMARK_CAPTURE(evaluate, InStrTextMillion, R"(InStr(1, String(1000000, "a") & "B", "b", 1))");
BENCHMARK_CAPTURE(evaluate, InStrTextMillionCyrillic,
    R"(InStr(1, String(1000000, "ж") & "Ё", "ё", vbTextCompare))");
BENCHMARK_CAPTURE(evaluate, InStrTextRepetitiveMillion,
    R"(InStr(1, Space(1000000) & "A", Space(100000) & "a", 1))");
BENCHMARK_CAPTURE(
    evaluate, ReplaceTextMillion, R"(Len(Replace(String(1000000, "a"), "A", "bc", 1, -1, 1)))");

} // namespace

BENCHMARK_MAIN();
