#pragma once

#include "plotter/parameters.h"
#include "plotter/plotview.h"
#include "plotter/sampling.h"
#include "plotter/valuetable.h"

#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;

namespace script {
class ScriptControl;
}
namespace shell {
class BusyInputFilter;
class BusyStretch;
} // namespace shell

namespace plotter {

class ValueTableModel;

// «Таблица значений» (frmTable): the boxes «от», «до», «шаг» (txtFrom, txtTo, txtStep) and the
// table grdValues of x and each plotted formula's value there. Enter in a box or «Вычислить»
// computes it from the boxes; Ctrl+C on the table or «Копировать» puts the selection, or the
// whole table, on the clipboard as tab-separated text. It computes with the plot window's engine,
// under the plot window's rule for input that arrives while it is busy.
class TableWindow : public QWidget {
    Q_OBJECT

public:
    // At first the table runs over the view's x range by 1.
    TableWindow(script::ScriptControl &engine, shell::BusyInputFilter &busyInput,
        const PlotView &view, QWidget *parent = nullptr);

    // The formulas and parameters whose values the table shows: when they differ from those it
    // shows, it is computed again over the range in force, within the budget.
    void follow(const std::vector<std::string> &formulas, const std::vector<Parameter> &parameters,
        const SamplingBudget &budget, shell::BusyStretch &busy);

    // Reads the three boxes and computes the table over their range within a budget of its own;
    // a range the boxes cannot give is refused with a message, their texts kept.
    void compute();
    // The text that Copy puts on the clipboard: the selected cells, each row of them a line, or,
    // when nothing is selected, the whole table under a line of the columns' titles; fields
    // separated by a tab.
    QString copiedText() const;
    void copy();

    const ValueTableModel &model() const { return *m_model; }

private:
    void fill(SamplingBudget budget, shell::BusyStretch &busy);

    script::ScriptControl &m_engine;
    shell::BusyInputFilter &m_busyInput;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLineEdit *m_step = nullptr;
    QPushButton *m_compute = nullptr;
    QPushButton *m_copy = nullptr;
    QTableView *m_grid = nullptr;
    ValueTableModel *m_model = nullptr;
    TableRange m_range; // the range in force, from the boxes at the last computation
    std::vector<std::string> m_formulas;
    std::vector<Parameter> m_parameters;
    bool m_followed = false; // the table has been given formulas to follow
};

} // namespace plotter
