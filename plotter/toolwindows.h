#pragma once

#include "plotter/parameters.h"
#include "plotter/plotview.h"
#include "plotter/sampling.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace script {
class ScriptControl;
}
namespace shell {
class BusyInputFilter;
class BusyStretch;
} // namespace shell

namespace plotter {

class ParamsWindow;
class TableWindow;

// Shows content as a tool window beside the plot window: a sub-window of the main window's area,
// or a window of its own where the plot window stands in no area. Returns its frame, which the
// plot window deletes when it goes.
QWidget *ShowBesidePlot(QWidget *plotWindow, QWidget *content, bool activate);
// Brings a tool window that ShowBesidePlot showed back to the front, with the focus.
void BringBack(QWidget *frame);

// The plot window's tool windows, the table of values frmTable and the parameters' sliders
// frmParams: sub-windows of the main window's area beside the plot window (windows of their own
// where it stands in no area), closed with it. They hold the parameters of the plot.
class ToolWindows {
public:
    // redraw asks the plot window to draw again, after a parameter changed.
    ToolWindows(QWidget *plotWindow, script::ScriptControl &engine,
        shell::BusyInputFilter &busyInput, std::function<void()> redraw);
    ~ToolWindows();
    ToolWindows(const ToolWindows &) = delete;
    ToolWindows &operator=(const ToolWindows &) = delete;

    // Takes the parameters of the formulas of a plot, keeping the value of each name it had;
    // more than MostParameters are refused with a message and nothing changes (false). frmParams
    // opens when there are any, and shows the rows of those it has while it is open.
    bool takeFormulas(const QStringList &formulas);
    const std::vector<Parameter> &parameters() const { return m_parameters; }

    // The open table follows the formulas and the parameters, within the budget.
    void follow(
        const QStringList &formulas, const SamplingBudget &budget, shell::BusyStretch &busy);
    // «Таблица значений…»: opens the table over the view's x range, or brings it to the front.
    void openTable(const PlotView &view, const QStringList &formulas);

    TableWindow *table() const;
    ParamsWindow *params() const;

private:
    void setParameter(std::size_t parameter, double value);

    QWidget *m_plotWindow;
    script::ScriptControl &m_engine;
    shell::BusyInputFilter &m_busyInput;
    std::function<void()> m_redraw;
    std::vector<Parameter> m_parameters;
    std::vector<Parameter> m_remembered; // the last value of every name a slider has moved
    QPointer<TableWindow> m_table;
    QPointer<ParamsWindow> m_params;
    QPointer<QWidget> m_tableFrame;
    QPointer<QWidget> m_paramsFrame;
};

} // namespace plotter
