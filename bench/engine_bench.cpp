// The engine against muparser on the plotter's work: 4000 fresh texts per formula (the number of
// each sample written into the formula), and the compiled form evaluated 4000 times.

#include "script/scriptcontrol.h"
#include "texts/numtext.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const formulas[] = { "cos(x)", "x^2", "2*x+1", "sin(x)*cos(x)/(1+x^2)" };

// The plotter's samples: x from -10 by the single-precision step 0.005 while x <= 10.
std::vector<float> samples()
{
    std::vector<float> xs;
    for (float x = -10.0f; x <= 10.0f; x += 0.005f)
        xs.push_back(x);
    return xs;
}

// The formula with every small "x" replaced by the text of the sample.
std::vector<std::string> texts(const std::string &formula)
{
    std::vector<std::string> out;
    for (const float x : samples()) {
        const std::string number = texts::PlainTextFromSingle(x);
        std::string t;
        for (const char c : formula) {
            if (c == 'x')
                t += number;
            else
                t += c;
        }
        out.push_back(t);
    }
    return out;
}

void perText(benchmark::State &state, std::size_t count)
{
    state.SetItemsProcessed(std::int64_t(state.iterations() * count));
}

void EngineEvalFresh(benchmark::State &state, const char *formula)
{
    const std::vector<std::string> all = texts(formula);
    script::ScriptControl engine;
    for (auto _ : state) {
        for (const std::string &t : all) {
            script::EvalResult r = engine.Eval(t);
            benchmark::DoNotOptimize(r);
        }
    }
    perText(state, all.size());
}

void EngineCompiled(benchmark::State &state, const char *formula)
{
    const std::vector<float> xs = samples();
    script::ScriptControl engine;
    script::Result<script::CompiledExpression> compiled = engine.Compile(formula, "x");
    if (!compiled.ok()) {
        state.SkipWithError("the formula does not compile");
        return;
    }
    // As the plotter uses it: one evaluate per sample.
    script::CompiledExpression &expression = compiled.value();
    for (auto _ : state) {
        for (const float x : xs) {
            script::EvalResult r = expression.evaluate(x);
            benchmark::DoNotOptimize(r);
        }
    }
    perText(state, xs.size());
}

void MuParserParseEval(benchmark::State &state, const char *formula)
{
    const std::vector<std::string> all = texts(formula);
    mu::Parser parser;
    for (auto _ : state) {
        for (const std::string &t : all) {
            try {
                parser.SetExpr(t);
                double r = parser.Eval();
                benchmark::DoNotOptimize(r);
            } catch (const mu::Parser::exception_type &) {
            }
        }
    }
    perText(state, all.size());
}

void MuParserBound(benchmark::State &state, const char *formula)
{
    const std::vector<float> xs = samples();
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(formula);
    parser.Eval();
    for (auto _ : state) {
        for (const float sample : xs) {
            x = sample;
            double r = parser.Eval();
            benchmark::DoNotOptimize(r);
        }
    }
    perText(state, xs.size());
}

// Keeps every run's time per iteration and prints the two ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median, which comes after the single runs, stands for each.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            std::string name = run.benchmark_name();
            if (const std::size_t suffix = name.find("_median"); suffix != std::string::npos)
                name.erase(suffix);
            times_[name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %14s %14s\n", "formula", "fresh ratio", "compiled ratio");
        std::printf("%-26s %14s %14s\n", "", "(target >= 25)", "(target <= 2)");
        for (const char *f : formulas) {
            const std::string key = f;
            const double ours = find("EngineEvalFresh", key),
                         theirs = find("MuParserParseEval", key);
            const double compiled = find("EngineCompiled", key), bound = find("MuParserBound", key);
            std::printf("%-26s %13.1fx %13.2fx\n", f, ours > 0 ? theirs / ours : 0.0,
                bound > 0 ? compiled / bound : 0.0);
        }
    }

private:
    double find(const std::string &function, const std::string &formula) const
    {
        const auto it = times_.find(function + "/" + formula);
        return it == times_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv)
{
    for (const char *f : formulas) {
        benchmark::RegisterBenchmark(
            (std::string("EngineEvalFresh/") + f).c_str(), EngineEvalFresh, f);
        benchmark::RegisterBenchmark(
            (std::string("MuParserParseEval/") + f).c_str(), MuParserParseEval, f);
        benchmark::RegisterBenchmark(
            (std::string("EngineCompiled/") + f).c_str(), EngineCompiled, f);
        benchmark::RegisterBenchmark((std::string("MuParserBound/") + f).c_str(), MuParserBound, f);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
