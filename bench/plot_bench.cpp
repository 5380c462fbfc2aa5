// One whole click of the plotter (axes, 4000 samples, points set into the canvas image, no window
// shown) for four formulas, a redraw of three graphs after a view change as a drag makes it and
// after a slider's step, at the device pixel ratios 1 and 2, the tooltip at a mouse move over
// eight long formulas, a table of values of 10 000 rows of three formulas, and the 4000 samples of
// the compiled formula against 4000 calls of Eval on the texts that a letter-by-letter
// substitution of x builds afresh for every sample. Also a click of three graphs with and without
// their points of interest, and a step of the trace.

#include "plotter/abscissae.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotwindow.h"
#include "plotter/sampling.h"
#include "plotter/tablewindow.h"
#include "plotter/valuetablemodel.h"
#include "script/scriptcontrol.h"
#include "tests/support/plotsampling.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QToolTip>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The last lies outside the fast form: its samples run in the general evaluator.
const char *const Formulas[] = { "cos(x)", "x^2", "sin(x)*cos(x)/(1+x^2)", "x Mod 3" };

void BM_WholeClick(benchmark::State &state)
{
    const char *formula = Formulas[state.range(0)];
    plotter::PlotWindow window;
    window.findChild<QLineEdit *>(QStringLiteral("T"))->setText(QString::fromUtf8(formula));
    auto *canvas = window.findChild<plotter::PlotCanvas *>(QStringLiteral("Pic"));
    for (auto _ : state) {
        window.plot();
        benchmark::DoNotOptimize(canvas->image().constBits());
    }
    const QImage &image = canvas->image();
    const auto ink = std::count_if(reinterpret_cast<const QRgb *>(image.constBits()),
        reinterpret_cast<const QRgb *>(image.constBits()) + image.width() * image.height(),
        [](QRgb p) { return p != qRgb(255, 255, 255); });
    if (ink == 0)
        state.SkipWithError("the click drew nothing");
    state.SetLabel(formula);
}

// A drag's redraw: the view moves (by the arrow keys, alternately right and left, so that it
// stays put), and the pending redraw draws the axes, the labels and the 4000 samples of each of
// three graphs. The argument is the device pixel ratio of the screen the window is on.
void BM_DragRedraw(benchmark::State &state)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto screen = std::find_if(screens.begin(), screens.end(),
        [&](const QScreen *s) { return s->devicePixelRatio() == double(state.range(0)); });
    if (screen == screens.end()) {
        state.SkipWithError("no screen of that ratio");
        return;
    }
    plotter::PlotWindow window;
    window.setScreen(*screen);
    window.findChild<QLineEdit *>(QStringLiteral("T"))
        ->setText(QStringLiteral("cos(x); x^2; sin(x)*cos(x)/(1+x^2)"));
    auto *canvas = window.findChild<plotter::PlotCanvas *>(QStringLiteral("Pic"));
    window.plot();
    if (canvas->image().devicePixelRatio() != double(state.range(0))) {
        state.SkipWithError("the canvas is not at the screen's ratio");
        return;
    }
    bool right = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        right = !right;
        QApplication::sendEvent(canvas, &press);
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        benchmark::DoNotOptimize(canvas->image().constBits());
    }
    if (!canvas->accessibleDescription().endsWith(QStringLiteral("4000 точек из 4000")))
        state.SkipWithError("a graph was not drawn whole");
}

const QString ThreeGraphs = QStringLiteral("cos(x); x^2; sin(x)*cos(x)/(1+x^2)");

// A click of three graphs on the design's view; with the argument 1, «Особые точки» is on, so that
// the click also finds, refines and rings their points.
void BM_ClickWithPoints(benchmark::State &state)
{
    plotter::PlotWindow window;
    window.findChild<QLineEdit *>(QStringLiteral("T"))->setText(ThreeGraphs);
    if (state.range(0) == 1)
        window.findChild<QAction *>(QStringLiteral("mnuPoints"))->setChecked(true);
    for (auto _ : state) {
        window.plot();
        benchmark::DoNotOptimize(window.pointsOfInterest().points.data());
    }
    const std::size_t found = window.pointsOfInterest().points.size();
    if ((found > 0) != (state.range(0) == 1))
        state.SkipWithError("the points were not found as asked");
    state.counters["points"] = double(found);
}

// One step of the trace along the third graph of three: the key, the formula at the new x, the
// readout, its announcement and the point's mark.
void BM_TraceStep(benchmark::State &state)
{
    plotter::PlotWindow window;
    window.findChild<QLineEdit *>(QStringLiteral("T"))->setText(ThreeGraphs);
    auto *canvas = window.findChild<plotter::PlotCanvas *>(QStringLiteral("Pic"));
    window.plot();
    const auto press = [canvas](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    press(Qt::Key_T);
    press(Qt::Key_Down);
    if (!window.findChild<QAction *>(QStringLiteral("mnuTrace"))->isChecked()) {
        state.SkipWithError("the trace did not start");
        return;
    }
    bool right = true;
    for (auto _ : state) {
        press(right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
        benchmark::DoNotOptimize(canvas->accessibleDescription().constData());
    }
    if (!canvas->accessibleDescription().startsWith(
            QStringLiteral("y=sin(x)*cos(x)/(1+x^2): x = ")))
        state.SkipWithError("the readout is not the third graph's");
}

// One move of the mouse over the canvas after a plot of eight formulas of 8000 characters each:
// the tooltip with the cursor's x and each graph's y there, alternately at two places.
void BM_TooltipMove(benchmark::State &state)
{
    QStringList formulas;
    for (int i = 0; i < 8; ++i)
        formulas.append(QString::number(i) + QStringLiteral("+0*x").repeated(1999) + "+ 0");
    plotter::PlotWindow window;
    window.findChild<QLineEdit *>(QStringLiteral("T"))->setText(formulas.join(QLatin1Char(';')));
    auto *canvas = window.findChild<plotter::PlotCanvas *>(QStringLiteral("Pic"));
    window.plot();
    if (!canvas->hasPicture()) {
        state.SkipWithError("the click drew nothing");
        return;
    }
    const QPointF places[]
        = { QPointF(canvas->rect().center()), QPointF(canvas->rect().center()) + QPointF(40, 0) };
    int place = 0;
    for (auto _ : state) {
        const QPointF at = places[place];
        place = 1 - place;
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    if (QToolTip::text().count(QLatin1Char('\n')) != 8)
        state.SkipWithError("the tooltip does not name every graph");
}

// The screen of the benchmark's device pixel ratio, or nothing.
QScreen *screenOfRatio(benchmark::State &state)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto screen = std::find_if(screens.begin(), screens.end(),
        [&](const QScreen *s) { return s->devicePixelRatio() == double(state.range(0)); });
    if (screen == screens.end()) {
        state.SkipWithError("no screen of that ratio");
        return nullptr;
    }
    return *screen;
}

// A slider's step: the parameter a moves by 0,1 (alternately up and down), and the pending redraw
// draws the axes, the labels and the 4000 samples of each of three graphs that read it.
void BM_SliderStep(benchmark::State &state)
{
    QScreen *screen = screenOfRatio(state);
    if (!screen)
        return;
    // In an area of sub-windows, as in the main window, where the sliders open beside the plot.
    QMdiArea area;
    area.setScreen(screen);
    auto *window = new plotter::PlotWindow;
    area.addSubWindow(window);
    window->findChild<QLineEdit *>(QStringLiteral("T"))
        ->setText(QStringLiteral("a*cos(x); x^2 - a; a*sin(x)*cos(x)/(1+x^2)"));
    auto *canvas = window->findChild<plotter::PlotCanvas *>(QStringLiteral("Pic"));
    window->plot();
    auto *slider = area.findChild<QSlider *>(QStringLiteral("slda"));
    if (!slider) {
        state.SkipWithError("no slider");
        return;
    }
    if (canvas->image().devicePixelRatio() != double(state.range(0))) {
        state.SkipWithError("the canvas is not at the screen's ratio");
        return;
    }
    const int start = slider->value();
    bool up = true;
    for (auto _ : state) {
        slider->setValue(up ? start + 1 : start);
        up = !up;
        QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
        benchmark::DoNotOptimize(canvas->image().constBits());
    }
    if (!canvas->accessibleDescription().endsWith(QStringLiteral("4000 точек из 4000")))
        state.SkipWithError("a graph was not drawn whole");
}

// «Вычислить» in the table of values: 10 000 rows of three formulas, every value computed.
void BM_TableOfValues(benchmark::State &state)
{
    plotter::PlotWindow window;
    window.findChild<QLineEdit *>(QStringLiteral("T"))
        ->setText(QStringLiteral("cos(x); x^2; sin(x)*cos(x)/(1+x^2)"));
    window.plot();
    window.findChild<QAction *>(QStringLiteral("mnuTable"))->trigger();
    auto *table = window.findChild<plotter::TableWindow *>(QStringLiteral("frmTable"));
    if (!table) {
        state.SkipWithError("no table");
        return;
    }
    table->findChild<QLineEdit *>(QStringLiteral("txtFrom"))->setText(QStringLiteral("0"));
    table->findChild<QLineEdit *>(QStringLiteral("txtTo"))->setText(QStringLiteral("99.99"));
    table->findChild<QLineEdit *>(QStringLiteral("txtStep"))->setText(QStringLiteral("0.01"));
    for (auto _ : state)
        table->compute();
    const plotter::ValueTable &values = table->model().table();
    if (values.abscissae.size() != 10000 || values.computed != 30000)
        state.SkipWithError("the table is not 10 000 rows of three values");
}

void BM_CompiledSamples(benchmark::State &state)
{
    const char *formula = Formulas[state.range(0)];
    script::ScriptControl engine;
    std::size_t points = 0;
    for (auto _ : state) {
        const plotter::Sampling sampling = SampleAtClick(engine, formula);
        points = sampling.points.size();
        benchmark::DoNotOptimize(sampling.points.data());
    }
    if (points != plotter::Abscissae().size())
        state.SkipWithError("not every sample gave a point");
    state.SetLabel(formula);
}

// The engine's share of the samples: the compiled formula evaluated at the 4000 values alone, the
// way the sampling does it, without the conversion to binary32 and the points.
void BM_CompiledEvaluateOnly(benchmark::State &state)
{
    const char *formula = Formulas[state.range(0)];
    script::ScriptControl engine;
    script::Result<script::CompiledExpression> compiled = engine.Compile(formula, "x");
    if (!compiled.ok()) {
        state.SkipWithError("the formula does not compile");
        return;
    }
    script::CompiledExpression &expression = compiled.value();
    for (auto _ : state) {
        const script::Deadline deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(engine.Timeout);
        for (const plotter::Abscissa &sample : plotter::Abscissae()) {
            const script::EvalResult result = expression.evaluate(sample.value, deadline);
            benchmark::DoNotOptimize(&result);
        }
    }
    state.SetLabel(formula);
}

void BM_EvalOfSubstitutedTexts(benchmark::State &state)
{
    const char *formula = Formulas[state.range(0)];
    script::ScriptControl engine;
    std::size_t failures = 0;
    for (auto _ : state) {
        failures = 0;
        for (const plotter::Abscissa &sample : plotter::Abscissae()) {
            const script::EvalResult result = engine.Eval(SubstituteLetterX(formula, sample.text));
            failures += !result.ok();
            benchmark::DoNotOptimize(&result);
        }
    }
    if (failures == plotter::Abscissae().size())
        state.SkipWithError("no text evaluated");
    state.SetLabel(formula);
}

constexpr int Repetitions = 5;

BENCHMARK(BM_WholeClick)
    ->DenseRange(0, int(std::size(Formulas)) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragRedraw)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickWithPoints)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TraceStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TooltipMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SliderStep)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TableOfValues)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CompiledSamples)
    ->DenseRange(0, int(std::size(Formulas)) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CompiledEvaluateOnly)
    ->DenseRange(0, int(std::size(Formulas)) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EvalOfSubstitutedTexts)
    ->DenseRange(0, int(std::size(Formulas)) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// Keeps the median of every benchmark, in microseconds, for the figures printed at the end.
class MedianRecorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred)
                medians[run.run_name.function_name + "/" + run.run_name.args]
                    = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The canvas draws into its image; no window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZAVIREX_PLOT_SCREENS);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const auto median = [&](const char *name, int formula) {
        const auto it = recorder.medians.find(std::string(name) + "/" + std::to_string(formula));
        return it == recorder.medians.end() ? 0.0 : it->second;
    };
    for (const int ratio : { 1, 2 }) {
        const double drag = median("BM_DragRedraw", ratio);
        const double target = ratio == 1 ? 4000 : 8000;
        if (drag > 0)
            std::printf("redraw of three graphs after a view change at %d×: %.3f ms, %s the target "
                        "of %.0f ms\n",
                ratio, drag / 1000, drag <= target ? "within" : "over", target / 1000);
    }
    const double plain = median("BM_ClickWithPoints", 0),
                 withPoints = median("BM_ClickWithPoints", 1);
    if (plain > 0 && withPoints > 0)
        std::printf(
            "points of interest of three graphs beyond the click: %.3f ms, %s the target of "
            "5 ms\n",
            (withPoints - plain) / 1000, withPoints - plain <= 5000 ? "within" : "over");
    if (const auto step = recorder.medians.find("BM_TraceStep/"); step != recorder.medians.end())
        std::printf("a step of the trace: %.3f ms, %s the target of 1 ms\n", step->second / 1000,
            step->second <= 1000 ? "within" : "over");
    if (const auto tooltip = recorder.medians.find("BM_TooltipMove/");
        tooltip != recorder.medians.end())
        std::printf("tooltip of eight formulas of 8000 characters at a mouse move: %.3f ms, %s the "
                    "target of 2 ms\n",
            tooltip->second / 1000, tooltip->second <= 2000 ? "within" : "over");
    for (const int ratio : { 1, 2 }) {
        const double step = median("BM_SliderStep", ratio);
        const double target = ratio == 1 ? 4000 : 8000;
        if (step > 0)
            std::printf("redraw of three graphs after a slider's step at %d×: %.3f ms, %s the "
                        "target of %.0f ms\n",
                ratio, step / 1000, step <= target ? "within" : "over", target / 1000);
    }
    if (const auto table = recorder.medians.find("BM_TableOfValues/");
        table != recorder.medians.end())
        std::printf("table of values of 10 000 rows of three formulas: %.3f ms, %s the target of "
                    "50 ms\n",
            table->second / 1000, table->second <= 50000 ? "within" : "over");
    for (int i = 0; i < int(std::size(Formulas)); ++i) {
        const double click = median("BM_WholeClick", i);
        const double compiled = median("BM_CompiledSamples", i);
        const double evaluateOnly = median("BM_CompiledEvaluateOnly", i);
        const double eval = median("BM_EvalOfSubstitutedTexts", i);
        if (click > 0)
            std::printf("whole click for «%s»: %.3f ms%s\n", Formulas[i], click / 1000,
                i == 0
                    ? (click <= 2000 ? ", within the target of 2 ms" : ", over the target of 2 ms")
                    : "");
        if (compiled > 0 && eval > 0)
            std::printf(
                "4000 Evals of substituted texts / 4000 compiled samples for «%s»: %.1f, %s "
                "the target of 10\n",
                Formulas[i], eval / compiled, eval / compiled >= 10 ? "within" : "short of");
        if (compiled > 0 && evaluateOnly > 0)
            std::printf(
                "  the engine's compiled evaluations alone: %.0f us of the samples' %.0f us\n",
                evaluateOnly, compiled);
    }
    return 0;
}
