/*
 * Turns three typed numbers into a grid of x values, evaluates the formulas on it and words the
 * cells and messages for display. ReadTableRange settles the row count once, and the functions
 * that walk the range rely on it without checking it again. Formulas are compiled first; then the
 * cells are filled across one row before the next begins, so a table that runs out of time is
 * still comparable across its columns down to the row it reached. Failures are stored in their
 * column, and the cells refer to them by index.
 */
#include "plotter/valuetable.h"

#include "plotter/boundformula.h"
#include "plotter/readoutnumber.h"
#include "script/numberformat.h"
#include "texts/numtext.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace plotter {

namespace {

// Rows whose x lies within this part of a step beyond «до» still count, so that a range of 0 to 1
// by 0,1 ends at 1 although ten steps of the binary 0,1 add up to a little more.
constexpr double StepTolerance = 1e-9;

struct BoxName {
    TableBox box;
    const char *name;
};
constexpr BoxName BoxNames[] = {
    { TableBox::From, "от" },
    { TableBox::To, "до" },
    { TableBox::Step, "шаг" },
};

std::string boxName(TableBox box)
{
    for (const BoxName &name : BoxNames)
        if (name.box == box)
            return name.name;
    return {};
}

// The number of a box, or the refusal of its text.
script::Result<double, TableRefusal> readBox(
    TableBox box, std::string_view text, std::string_view separator)
{
    const std::string quoted = "«" + boxName(box) + "»";
    // An empty box or one holding only blanks is asked to be filled in, instead of being quoted
    // back as a wrong number.
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos)
        return TableRefusal { box, "Введите число в поле " + quoted + "." };
    if (!texts::IsWholeNumber(text, separator))
        return TableRefusal { box,
            "В поле " + quoted + " нужно число, а введено «" + std::string(text) + "»." };
    // The form of the text has already been accepted above, so a missing or infinite result here
    // can be reported as a number that is too large.
    const std::optional<double> number = texts::NumberFromText(text, separator);
    if (!number || !std::isfinite(*number))
        return TableRefusal { box, "Число в поле " + quoted + " слишком велико." };
    return *number;
}

// The index of the failure in the column's list, which it joins if it is new there.
std::int32_t failureIndex(ValueColumn &column, const script::ScriptError &error)
{
    // Searched from the newest entry back, because neighbouring rows often fail alike. The test
    // comes before the decrement, so index 0 is still visited and an empty list ends the loop at
    // once. All three fields must agree: the same error at positions 3 and 9 makes two entries.
    for (std::size_t i = column.failures.size(); i-- > 0;) {
        const script::ScriptError &known = column.failures[i];
        if (known.number == error.number && known.position == error.position
            && known.description == error.description)
            return std::int32_t(i);
    }
    column.failures.push_back(error);
    return std::int32_t(column.failures.size() - 1);
}

// The deadline's own error, or the stop's: the budget is spent, the formula did nothing wrong.
bool ranOutOfTime(const script::ScriptError &error)
{
    return error.number == script::err::Timeout || error.number == script::err::Stopped;
}

} // namespace

script::Result<TableRange, TableRefusal> ReadTableRange(
    std::string_view from, std::string_view to, std::string_view step, std::string_view separator)
{
    TableRange range;
    // In the order of the TableBox enumerators, because the loop index is cast to the box that a
    // refusal names. The first bad box ends the reading, so the user is told of one at a time.
    double *const ends[] = { &range.from, &range.to, &range.step };
    const std::string_view texts[] = { from, to, step };
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        script::Result<double, TableRefusal> read = readBox(TableBox(i), texts[i], separator);
        if (!read.ok())
            return read.error();
        *ends[i] = read.value();
    }
    // Equal ends are allowed and give a single row: 5 to 5 by 1 makes 0 steps.
    if (range.from > range.to)
        return TableRefusal { TableBox::From,
            "Начало таблицы «от» (" + script::GeneralNumberText(range.from, 15, separator)
                + ") больше её конца «до» (" + script::GeneralNumberText(range.to, 15, separator)
                + ")." };
    // The sign of the step is settled before the division below, which needs a step above zero.
    if (range.step == 0)
        return TableRefusal { TableBox::Step, "Шаг таблицы не может быть равен нулю." };
    if (range.step < 0)
        return TableRefusal { TableBox::Step,
            "Шаг таблицы должен быть больше нуля: x идёт от «от» к «до»." };
    // Counts whole steps, so the last row may fall short of the end: 0 to 1 by 0,3 gives 3 steps
    // and the rows 0, 0,3, 0,6 and 0,9.
    const double steps = std::floor((range.to - range.from) / range.step + StepTolerance);
    // Must come before the cast, which is undefined for a double that does not fit. Ends so far
    // apart that their difference overflows to infinity are refused here too. 99999 steps pass and
    // make exactly MostTableRows rows; 100000 do not.
    if (!(steps < double(MostTableRows)))
        return TableRefusal { TableBox::Step,
            "С таким шагом в таблице было бы больше 100 000 строк, а можно не более 100 000. "
            "Увеличьте шаг или сузьте промежуток от «от» до «до»." };
    range.rows = std::size_t(steps) + 1;
    return range;
}

// Multiplies by the row number instead of adding the step again and again, so rounding errors do
// not pile up down the table.
double TableAbscissa(const TableRange &range, std::size_t row)
{
    const double x = range.from + double(row) * range.step;
    // Rounding to significant digits cannot mend a value that should be 0, since a tiny remainder
    // has 15 digits of its own. With a step of 0,1 anything nearer to 0 than 1e-10 becomes 0: -0,3
    // plus three steps leaves about 5,6e-17.
    if (std::fabs(x) < range.step * StepTolerance)
        return 0;
    // from_chars reads "." whatever the C locale, which the toolkit sets from the user's.
    const std::string text = script::GeneralNumberText(x, 15, ".");
    // Starts as x because from_chars leaves its target untouched when it fails.
    double rounded = x;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

// Each cell starts as NotComputed, so a return at any point leaves a table that can be shown as it
// stands.
ValueTable ComputeValueTable(script::ScriptControl &engine, std::span<const std::string> formulas,
    std::span<const Parameter> parameters, const TableRange &range, const SamplingBudget &budget)
{
    ValueTable table;
    table.range = range;
    table.abscissae.reserve(range.rows);
    for (std::size_t row = 0; row < range.rows; ++row)
        table.abscissae.push_back(TableAbscissa(range, row));

    // Runs parallel to table.columns: compiled[c] belongs to columns[c], and an empty entry marks
    // a formula that did not compile.
    std::vector<std::optional<BoundFormula>> compiled;
    for (const std::string &formula : formulas) {
        // Valid only within this pass, since adding the next column may move them all.
        ValueColumn &column = table.columns.emplace_back();
        column.formula = formula;
        column.cells.resize(range.rows);
        script::Result<BoundFormula> bound = BoundFormula::Compile(engine, formula, parameters);
        if (bound.ok()) {
            compiled.emplace_back(std::move(bound.value()));
            continue;
        }
        compiled.emplace_back();
        // Running out of time while compiling ends the whole table: this column stays NotComputed,
        // later formulas get no column and computed remains 0.
        if (ranOutOfTime(bound.error())) {
            table.cutShort = true;
            return table;
        }
        // A formula that does not compile fails in the same way at every x, so one stored failure
        // serves the whole column.
        const std::int32_t failure = failureIndex(column, bound.error());
        for (TableCell &cell : column.cells)
            cell.failure = failure;
    }

    const script::Regional &regional = engine.regional();
    for (std::size_t row = 0; row < range.rows; ++row) {
        for (std::size_t c = 0; c < compiled.size(); ++c) {
            // The clock is read before every value: a slow formula ends the table in time, and a
            // quick one loses some twenty nanoseconds.
            if (budget.now() >= budget.deadline || budget.stop.stop_requested()) {
                table.cutShort = true;
                return table;
            }
            ValueColumn &column = table.columns[c];
            TableCell &cell = column.cells[row];
            // These cells got their failure at compilation but are counted here, in their turn, so
            // that a finished table of 21 rows and 2 formulas has computed at 42.
            if (!compiled[c]) {
                ++table.computed;
                continue;
            }
            const script::Result<double> value
                = compiled[c]->valueAt(table.abscissae[row], budget.deadline, regional);
            if (value.ok()) {
                cell.y = value.value();
                cell.failure = TableCell::Number;
            } else {
                const script::ScriptError &error = value.error();
                // The cell being computed stays NotComputed and uncounted, because the lack of
                // time says nothing about the formula at this x.
                if (ranOutOfTime(error)) {
                    table.cutShort = true;
                    return table;
                }
                cell.failure = failureIndex(column, error);
            }
            ++table.computed;
        }
    }
    return table;
}

// Row and column must lie within the table; they are not checked. Formula columns are stored from
// 0, hence the shift by one. A failed cell and one not computed look alike here.
std::string TableCellText(
    const ValueTable &table, std::size_t row, std::size_t column, std::string_view separator)
{
    if (column == 0)
        return texts::TextFromNumber(table.abscissae[row], separator);
    const TableCell &cell = table.columns[column - 1].cells[row];
    if (cell.failure != TableCell::Number)
        return std::string(NoValue);
    return ReadoutNumber(cell.y, separator);
}

std::string TableHeaderText(const ValueTable &table, std::size_t column)
{
    return column == 0 ? std::string("x") : "y=" + table.columns[column - 1].formula;
}

std::string TableStoppedMessage(std::size_t computed, std::size_t cells)
{
    return "Таблица значений прервана клавишей Esc. Вычислено значений: " + std::to_string(computed)
        + " из " + std::to_string(cells) + ".";
}

std::string TableCutShortMessage(std::size_t computed, std::size_t cells, int timeoutMs)
{
    // Whole seconds are written as seconds, anything else in milliseconds: 5000 gives «5 с», 1500
    // gives «1500 мс».
    const std::string time = timeoutMs % 1000 == 0 ? std::to_string(timeoutMs / 1000) + " с"
                                                   : std::to_string(timeoutMs) + " мс";
    return "Таблица значений прервана: истекло отведённое время (" + time
        + "). Вычислено значений: " + std::to_string(computed) + " из " + std::to_string(cells)
        + ".";
}

} // namespace plotter
