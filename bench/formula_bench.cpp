#include "formula/evaluation.h"
#include "formula/formulaedit.h"
#include "formula/formulahistory.h"
#include "formula/formulawindow.h"
#include "script/scriptcontrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A display of about 40000 characters: a sum of terms that use both exponent names.
std::string longDisplay()
{
    std::string text = "1";
    while (text.size() < 40000)
        text += "+2^X*x-Len(\"x\")";
    return text;
}

// A whole "ОТВЕТ" below the window: the exponent boxes put in, the evaluation with the window's
// engine and the value's text.
void BM_Answer(benchmark::State &state)
{
    const std::string displays[] = { "2+3*4", "SQR(ABS(-4))+7/2", "(2+3)^x+7^X", longDisplay() };
    const std::string &display = displays[state.range(0)];
    script::ScriptControl engine;
    for (auto _ : state) {
        const script::Result<std::string> answer
            = formula::EvaluateDisplay(display, "3", "2", engine);
        if (!answer.ok())
            state.SkipWithError(answer.error().description.c_str());
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(display.size()));
}
BENCHMARK(BM_Answer)->DenseRange(0, 3);

// One editing button on a display of the given length.
void BM_Edit(benchmark::State &state)
{
    const std::string display(std::size_t(state.range(0)), '9');
    const formula::EditOperation &wrap = *formula::FindEditOperation("Command18");
    for (auto _ : state)
        benchmark::DoNotOptimize(formula::ApplyEdit(wrap, display));
}
BENCHMARK(BM_Edit)->Arg(10)->Arg(40000);

// The longest display: a string literal of 65 533 characters, the first telling the entries
// apart.
QString longestDisplay(QChar character, int i)
{
    QString literal(65533, character);
    literal[0] = QChar(char16_t(0x4E00 + i));
    return QLatin1Char('"') + literal + QLatin1Char('"');
}

// One step, Up or Down, through a history that 1000 of the longest CJK displays (three bytes a
// character in UTF-8) and their results have filled to its bound. The walk turns at either end,
// so that every step gives another entry.
void BM_HistoryStepAtTheLimit(benchmark::State &state)
{
    formula::FormulaHistory history;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = longestDisplay(QChar(0x6570), i).toStdString();
        history.record(text, text.substr(1, text.size() - 2));
    }
    bool up = true;
    for (auto _ : state) {
        if (up ? !history.hasOlder() : !history.hasNewer())
            up = !up;
        benchmark::DoNotOptimize(up ? history.older("typed") : history.newer());
    }
    state.counters["entries"] = double(history.size());
    state.counters["MiB"] = double(history.textSize()) / double(1 << 20);
}
BENCHMARK(BM_HistoryStepAtTheLimit)->Unit(benchmark::kMicrosecond);

// The same key in the display of a shown window whose history is full: the step, the display's
// new text of 65 535 characters and its repaint, for Latin, Cyrillic and CJK characters. Most of
// it is the text box laying out its whole text, which grows with the fonts the system must try
// for characters that its first font lacks.
void BM_HistoryKeyInTheWindow(benchmark::State &state)
{
    const QChar characters[] = { QLatin1Char('a'), QChar(0x0436), QChar(0x6570) };
    const QChar character = characters[state.range(0)];
    FormulaWindow window;
    window.show();
    auto *display = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *answer = window.findChild<QPushButton *>(QStringLiteral("Command20"));
    const std::size_t entryBytes = 2 * std::size_t(QString(character).toUtf8().size()) * 65535;
    for (int i = 0;
         window.history().textSize() + entryBytes <= formula::FormulaHistory::TextCapacity; ++i) {
        display->setText(longestDisplay(character, i));
        answer->click();
    }
    bool up = true;
    for (auto _ : state) {
        if (up ? !window.history().hasOlder() : !window.history().hasNewer())
            up = !up;
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(display, &key);
        display->repaint();
    }
    state.counters["entries"] = double(window.history().size());
    state.counters["MiB"] = double(window.history().textSize()) / double(1 << 20);
}
BENCHMARK(BM_HistoryKeyInTheWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The window is shown on Qt's offscreen platform unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
