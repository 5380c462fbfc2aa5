#pragma once

#include "plotter/parameters.h"
#include "plotter/sampling.h"
#include "script/error.h"
#include "script/result.h"
#include "script/scriptcontrol.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The table of values: each formula of the plot computed at x from «от» to «до» by «шаг».
namespace plotter {

inline constexpr std::size_t MostTableRows = 100000;

// The abscissae of a table: from, from + step, … while they do not pass to.
struct TableRange {
    double from = -10;
    double to = 10;
    double step = 1;
    std::size_t rows = 21;
};

// The boxes «от», «до» and «шаг».
enum class TableBox { From, To, Step };

// Why the boxes' texts make no table, and which box to correct.
struct TableRefusal {
    TableBox box;
    std::string message;
};

// The range that the texts of the three boxes give (each one number, in the form that
// texts::NumberFromText reads), or the Russian message that refuses it: a text that is no
// number, a step of 0 or below, «от» above «до», or more than MostTableRows rows.
script::Result<TableRange, TableRefusal> ReadTableRange(
    std::string_view from, std::string_view to, std::string_view step, std::string_view separator);

// The x of a row: from + row × step, to 15 significant digits, so that the rows fall on the
// decimal grid the user typed (0,3 rather than 0,30000000000000004, 0 rather than 2E-15).
double TableAbscissa(const TableRange &range, std::size_t row);

// One value of the table: a number, or the index of its failure in its column.
struct TableCell {
    static constexpr std::int32_t NotComputed = -2; // the budget ran out before it
    static constexpr std::int32_t Number = -1;
    double y = 0;
    std::int32_t failure = NotComputed; // Number, NotComputed or an index into failures
};

struct ValueColumn {
    std::string formula;
    std::vector<TableCell> cells; // one a row
    std::vector<script::ScriptError> failures; // each different failure of the column once
};

struct ValueTable {
    TableRange range;
    std::vector<double> abscissae; // one a row
    std::vector<ValueColumn> columns; // one a formula
    bool cutShort = false; // the budget ran out: the cells after those computed are NotComputed
    std::size_t computed = 0; // the cells that were computed, row by row
};

// The table of the formulas over the range, with the parameters bound, every value computed by
// the formula itself at its row's x, row by row, all against the budget. A value that fails
// keeps its failure and the rest of the table stands.
ValueTable ComputeValueTable(script::ScriptControl &engine, std::span<const std::string> formulas,
    std::span<const Parameter> parameters, const TableRange &range, const SamplingBudget &budget);

// The texts of the table as it shows them: column 0 is x, to 15 significant digits as typed; a
// formula's value is written as the readout writes it (ReadoutNumber), and a cell without one
// is «—».
std::string TableCellText(
    const ValueTable &table, std::size_t row, std::size_t column, std::string_view separator);
// «x», then «y=» and the formula.
std::string TableHeaderText(const ValueTable &table, std::size_t column);
inline constexpr std::string_view NoValue = "—";

// The text that tells that the table was cut short by its time budget.
std::string TableCutShortMessage(std::size_t computed, std::size_t cells, int timeoutMs);
// The same when the user stopped the table with Esc.
std::string TableStoppedMessage(std::size_t computed, std::size_t cells);

} // namespace plotter
