/*
 * Computes a table of formula values over a range of x, shows it in a grid and gives it out as
 * tab-separated text. Two paths lead to a computation: follow, when the formulas or parameters
 * have changed, and compute, when the user asks for the range in the boxes. Both end in fill,
 * which works from the stored formulas, parameters and range, so these must be set first. The
 * constructor already sets a range, so follow can come before the first compute.
 */
#include "plotter/tablewindow.h"

#include "plotter/readoutnumber.h"
#include "plotter/valuetablemodel.h"
#include "script/scriptcontrol.h"
#include "shell/busyinput.h"
#include "shell/localeregional.h"
#include "shell/messages.h"
#include "texts/numtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace plotter {

namespace {

std::string regionalSeparator()
{
    return QString(QLocale().decimalPoint()).toStdString();
}

// The boxes' first texts: the view's x range as the readout writes numbers, by a step of 1, or,
// where that range is too wide for a table of 1, by the smallest power of ten that keeps it within
// MostTableRows rows.
std::array<std::string, 3> firstTexts(const PlotView &view, const std::string &separator)
{
    const std::string from = ReadoutNumber(view.left, separator);
    const std::string to = ReadoutNumber(view.right, separator);
    // The width is taken from the written texts, not from the view, because the boxes' texts are
    // what the table is read from. Dereferencing relies on NumberFromText accepting what
    // ReadoutNumber wrote with the same separator.
    const double width
        = *texts::NumberFromText(to, separator) - *texts::NumberFromText(from, separator);
    double step = 1;
    // A width of n steps needs n + 1 rows, hence the 1 taken off. Were the limit 1001 rows, a
    // width of 2500 would fail at step 1 (2500 >= 1000) and pass at step 10 (250 < 1000), for 251
    // rows.
    while (width / step >= double(MostTableRows - 1))
        step *= 10;
    return { from, to, ReadoutNumber(step, separator) };
}

struct BoxDesign {
    const char *name;
    const char *caption;
    const char *accessibleName;
};
// The order counts: the constructor pairs these entries with firstTexts by index and takes them as
// from, to and step.
constexpr BoxDesign Boxes[] = {
    { "txtFrom", "&от", "От: первое значение x" },
    { "txtTo", "&до", "До: последнее значение x" },
    { "txtStep", "&шаг", "Шаг x" },
};

bool sameParameters(const std::vector<Parameter> &a, const std::vector<Parameter> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].value != b[i].value)
            return false;
    return true;
}

} // namespace

TableWindow::TableWindow(script::ScriptControl &engine, shell::BusyInputFilter &busyInput,
    const PlotView &view, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_busyInput(busyInput)
{
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(QStringLiteral("Таблица значений"));

    auto *boxes = new QHBoxLayout;
    QLineEdit *edits[std::size(Boxes)] = {};
    const std::string separator = regionalSeparator();
    const std::array<std::string, 3> texts = firstTexts(view, separator);
    for (std::size_t i = 0; i < std::size(Boxes); ++i) {
        auto *label = new QLabel(QString::fromUtf8(Boxes[i].caption), this);
        auto *edit = new QLineEdit(QString::fromStdString(texts[i]), this);
        edit->setObjectName(QString::fromLatin1(Boxes[i].name));
        edit->setAccessibleName(QString::fromUtf8(Boxes[i].accessibleName));
        edit->setAccessibleDescription(QStringLiteral("Enter вычисляет таблицу"));
        label->setBuddy(edit);
        boxes->addWidget(label);
        boxes->addWidget(edit, 1);
        connect(edit, &QLineEdit::returnPressed, this, &TableWindow::compute);
        edits[i] = edit;
    }
    m_from = edits[0];
    m_to = edits[1];
    m_step = edits[2];
    m_compute = new QPushButton(QStringLiteral("&Вычислить"), this);
    m_compute->setObjectName(QStringLiteral("cmdCompute"));
    m_compute->setAccessibleDescription(
        QStringLiteral("Вычисляет таблицу от «от» до «до» с шагом"));
    m_copy = new QPushButton(QStringLiteral("&Копировать"), this);
    m_copy->setObjectName(QStringLiteral("cmdCopy"));
    m_copy->setAccessibleDescription(
        QStringLiteral("Копирует выделенные ячейки или всю таблицу как текст с табуляциями"));
    boxes->addWidget(m_compute);
    boxes->addWidget(m_copy);

    m_model = new ValueTableModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdValues"));
    m_grid->setAccessibleName(QStringLiteral("Таблица значений"));
    m_grid->setAccessibleDescription(
        QStringLiteral("Стрелки переходят по ячейкам; Ctrl+C копирует выделенное или всю таблицу"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the table for the next control, as in every other window; the arrows move
    // between the cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *copyKey = new QAction(m_grid);
    copyKey->setShortcut(QKeySequence::Copy);
    // The shortcut fires only while the grid itself has the focus, so Ctrl+C in a box still copies
    // that box's text.
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    connect(copyKey, &QAction::triggered, this, &TableWindow::copy);
    m_grid->addAction(copyKey);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(m_grid, 1);
    setTabOrder(m_from, m_to);
    setTabOrder(m_to, m_step);
    setTabOrder(m_step, m_compute);
    setTabOrder(m_compute, m_grid);
    setTabOrder(m_grid, m_copy);

    connect(m_compute, &QPushButton::clicked, this, &TableWindow::compute);
    connect(m_copy, &QPushButton::clicked, this, &TableWindow::copy);

    // Sets the range in force before any formulas arrive. The result is taken without a check, so
    // firstTexts has to yield texts that ReadTableRange accepts.
    m_range = ReadTableRange(texts[0], texts[1], texts[2], separator).value();
}

void TableWindow::follow(const std::vector<std::string> &formulas,
    const std::vector<Parameter> &parameters, const SamplingBudget &budget,
    shell::BusyStretch &busy)
{
    // m_followed tells the first call apart, since an empty list of formulas would equal the
    // members' initial state. A table that was cut short is computed again even when nothing has
    // changed.
    if (m_followed && formulas == m_formulas && sameParameters(parameters, m_parameters)
        && !m_model->table().cutShort)
        return;
    m_followed = true;
    m_formulas = formulas;
    m_parameters = parameters;
    // Works over m_range, so texts typed into the boxes but not yet computed have no effect here.
    fill(budget, busy);
}

void TableWindow::compute()
{
    const script::Result<TableRange, TableRefusal> read
        = ReadTableRange(m_from->text().toStdString(), m_to->text().toStdString(),
            m_step->text().toStdString(), regionalSeparator());
    if (!read.ok()) {
        const TableRefusal *refusal = &read.error();
        // The refusal's box is the index here, so this order has to match the order of its
        // enumeration.
        QLineEdit *const boxes[] = { m_from, m_to, m_step };
        QLineEdit *box = boxes[int(refusal->box)];
        shell::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(refusal->message));
        box->setFocus();
        // m_range and the table stay as they were, so follow goes on with the last accepted range.
        return;
    }
    m_range = read.value();
    bool stopped = false;
    {
        // The busy stretch ends with this block, before a message box can open; stopped is copied
        // out because busy is gone by then.
        shell::BusyStretch busy(m_busyInput);
        SamplingBudget budget = ClickBudget(m_engine.Timeout);
        fill(budget, busy);
        stopped = busy.stopped();
    }
    const ValueTable &table = m_model->table();
    if (table.cutShort) {
        const std::size_t cells = table.abscissae.size() * table.columns.size();
        shell::ShowMessage(this, QMessageBox::Warning,
            QString::fromStdString(stopped
                    ? TableStoppedMessage(table.computed, cells)
                    : TableCutShortMessage(table.computed, cells, m_engine.Timeout)));
    }
}

// The values are computed where a plot's samples are, so that Esc stops them as it stops a plot.
void TableWindow::fill(SamplingBudget budget, shell::BusyStretch &busy)
{
    m_engine.setRegional(shell::RegionalFromLocale(QLocale()));
    busy.stops(m_engine);
    // budget is a copy, so the token of this stretch replaces the caller's without touching it.
    budget.stop = busy.stopToken();
    // The lambda refers to members and to the local budget, so they must stay unchanged until run
    // returns. The model keeps its old table until then.
    m_model->setTable(busy.run(
        [&] { return ComputeValueTable(m_engine, m_formulas, m_parameters, m_range, budget); }));
}

QString TableWindow::copiedText() const
{
    const ValueTable &table = m_model->table();
    const std::string separator = regionalSeparator();
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    // Bounds for the whole table; without rows, bottom is -1 and the row loop does nothing.
    int top = 0, bottom = m_model->rowCount() - 1, left = 0, right = m_model->columnCount() - 1;
    std::string text;
    if (selected.isEmpty()) {
        for (int column = left; column <= right; ++column)
            text += (column > left ? "\t" : "") + TableHeaderText(table, std::size_t(column));
        text += '\n';
    } else {
        // A selection may have gaps, so the smallest rectangle around it is copied. With cells (2,
        // 0) and (4, 1) selected, rows 2 to 4 and columns 0 to 1 are written.
        top = bottom = selected.front().row();
        left = right = selected.front().column();
        for (const QModelIndex &index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
    }
    const QItemSelectionModel *selection = m_grid->selectionModel();
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += '\t';
            // An unselected cell inside the rectangle leaves its field empty but keeps its tab, so
            // the columns stay aligned. With nothing selected, isSelected is false for every cell,
            // hence the first test.
            if (selected.isEmpty() || selection->isSelected(m_model->index(row, column)))
                text += TableCellText(table, std::size_t(row), std::size_t(column), separator);
        }
        text += '\n';
    }
    return QString::fromStdString(text);
}

void TableWindow::copy()
{
    QGuiApplication::clipboard()->setText(copiedText());
}

} // namespace plotter
