#include "plotter/readoutnumber.h"
#include "plotter/valuetable.h"
#include "script/scriptcontrol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using plotter::TableBox;
using plotter::TableCell;

struct Readout {
    double value;
    const char *text;
};

TEST(ReadoutNumber, SixSignificantDigitsInTheGeneralForm)
{
    const Readout cases[] = {
        // Rounded, not cut: sin(1,25) is 0,94898461…, and 0,948984 is sin(1,2499995).
        { std::sin(1.25), "0,948985" },
        { std::sin(1.2499995), "0,948984" },
        { 1.25, "1,25" },
        { -3, "-3" },
        { 0, "0" },
        { -0.0, "0" },
        { 100000, "100000" },
        { 1234567, "1,23457E+06" },
        { 0.000123456789, "0,000123457" },
        { 0.00001, "1E-05" },
        { -2.0 / 3, "-0,666667" },
        { 999999.5, "1E+06" },
    };
    for (const Readout &c : cases)
        EXPECT_EQ(plotter::ReadoutNumber(c.value, ","), c.text) << c.value;
    EXPECT_EQ(plotter::ReadoutNumber(std::sin(1.25), "."), "0.948985");
}

struct RangeCase {
    const char *from, *to, *step;
    std::size_t rows; // 0: refused
    TableBox box = TableBox::From;
    const char *message = "";
};

TEST(ReadTableRange, TakesThreeNumbersAndRefusesWhatMakesNoTable)
{
    const RangeCase cases[] = {
        { "-10", "10", "1", 21 },
        { "0", "1", "0,1", 11 },
        { "0", "1", "0.1", 11 },
        { " 2,5 ", "2,5", "1", 1 },
        { "0", "99999", "1", 100000 },
        { "-1", "1", "0,3", 7 },
        { "abc", "1", "1", 0, TableBox::From, "В поле «от» нужно число, а введено «abc»." },
        { "0", "1+1", "1", 0, TableBox::To, "В поле «до» нужно число, а введено «1+1»." },
        { "0", "1", "", 0, TableBox::Step, "Введите число в поле «шаг»." },
        { "0", "1E400", "1", 0, TableBox::To, "Число в поле «до» слишком велико." },
        { "0", "1", "0", 0, TableBox::Step, "Шаг таблицы не может быть равен нулю." },
        { "0", "1", "-0,5", 0, TableBox::Step,
            "Шаг таблицы должен быть больше нуля: x идёт от «от» к «до»." },
        { "5", "1,5", "1", 0, TableBox::From,
            "Начало таблицы «от» (5) больше её конца «до» (1,5)." },
        { "0", "100000", "1", 0, TableBox::Step,
            "С таким шагом в таблице было бы больше 100 000 строк, а можно не более 100 000. "
            "Увеличьте шаг или сузьте промежуток от «от» до «до»." },
        { "-1E300", "1E300", "1E-300", 0, TableBox::Step,
            "С таким шагом в таблице было бы больше 100 000 строк, а можно не более 100 000. "
            "Увеличьте шаг или сузьте промежуток от «от» до «до»." },
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " | " + c.to + " | " + c.step);
        const auto read = plotter::ReadTableRange(c.from, c.to, c.step, ",");
        if (c.rows) {
            ASSERT_TRUE(read.ok()) << read.error().message;
            EXPECT_EQ(read.value().rows, c.rows);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(int(read.error().box), int(c.box));
            EXPECT_EQ(read.error().message, c.message);
        }
    }
}

TEST(TableAbscissa, RowsFallOnTheDecimalGrid)
{
    const auto range = plotter::ReadTableRange("-1", "1", "0.1", ".").value();
    ASSERT_EQ(range.rows, 21u);
    EXPECT_EQ(plotter::TableAbscissa(range, 0), -1.0);
    EXPECT_EQ(plotter::TableAbscissa(range, 3), -0.7);
    EXPECT_EQ(plotter::TableAbscissa(range, 10), 0.0);
    EXPECT_EQ(plotter::TableAbscissa(range, 13), 0.3);
    EXPECT_EQ(plotter::TableAbscissa(range, 20), 1.0);
}

plotter::TableRange rangeOf(const char *from, const char *to, const char *step)
{
    return plotter::ReadTableRange(from, to, step, ".").value();
}

TEST(ComputeValueTable, EachValueIsTheFormulasOwnAndAFailureLeavesTheRestStanding)
{
    script::ScriptControl engine;
    const std::vector<std::string> formulas
        = { "sin(x)", "1/x", "sqr(x)", "cos(x", "pi*x+E", "a*x^2", "x>0" };
    const std::vector<plotter::Parameter> parameters = { { "a", 2.5 } };
    const plotter::TableRange range = rangeOf("-2", "2", "0.5");
    const plotter::ValueTable table = plotter::ComputeValueTable(
        engine, formulas, parameters, range, plotter::ClickBudget(engine.Timeout));
    ASSERT_EQ(table.abscissae.size(), 9u);
    ASSERT_EQ(table.columns.size(), formulas.size());
    EXPECT_FALSE(table.cutShort);
    EXPECT_EQ(table.computed, 9 * formulas.size());

    const auto number = [&](std::size_t column, std::size_t row) {
        const TableCell &cell = table.columns[column].cells[row];
        EXPECT_EQ(cell.failure, TableCell::Number) << formulas[column] << " row " << row;
        return cell.y;
    };
    const auto failure = [&](std::size_t column, std::size_t row) {
        const plotter::ValueColumn &values = table.columns[column];
        const TableCell &cell = values.cells[row];
        EXPECT_GE(cell.failure, 0) << formulas[column] << " row " << row;
        return cell.failure >= 0 ? values.failures[std::size_t(cell.failure)].number : 0;
    };
    for (std::size_t row = 0; row < 9; ++row) {
        const double x = -2 + 0.5 * double(row);
        EXPECT_EQ(table.abscissae[row], x);
        EXPECT_DOUBLE_EQ(number(0, row), std::sin(x));
        if (x == 0)
            EXPECT_EQ(failure(1, row), script::err::DivisionByZero);
        else
            EXPECT_DOUBLE_EQ(number(1, row), 1 / x);
        if (x < 0)
            EXPECT_EQ(failure(2, row), script::err::InvalidCall);
        else
            EXPECT_DOUBLE_EQ(number(2, row), std::sqrt(x));
        EXPECT_EQ(failure(3, row), script::err::ExpectedRightParen);
        EXPECT_DOUBLE_EQ(number(4, row), std::numbers::pi * x + std::numbers::e);
        EXPECT_DOUBLE_EQ(number(5, row), 2.5 * x * x);
        EXPECT_EQ(number(6, row), x > 0 ? -1.0 : 0.0);
    }
    // One failure of a kind is kept once for its column.
    EXPECT_EQ(table.columns[2].failures.size(), 1u);

    EXPECT_EQ(plotter::TableHeaderText(table, 0), "x");
    EXPECT_EQ(plotter::TableHeaderText(table, 1), "y=sin(x)");
    EXPECT_EQ(plotter::TableCellText(table, 1, 0, ","), "-1,5");
    EXPECT_EQ(plotter::TableCellText(table, 1, 1, ","), "-0,997495");
    EXPECT_EQ(plotter::TableCellText(table, 4, 2, ","), "—");
}

using namespace std::chrono_literals;

TEST(ComputeValueTable, TheBudgetEndsTheTableAndKeepsWhatWasComputed)
{
    script::ScriptControl engine;
    const std::vector<std::string> formulas = { "x", "2*x" };
    // Every value seems to take 10 ms: a budget of 1 s computes the first 99 of them, row by row.
    const script::Deadline start = std::chrono::steady_clock::now();
    int readings = 0;
    plotter::SamplingBudget budget;
    budget.now = [&] { return start + 10ms * ++readings; };
    budget.deadline = start + 1s;
    const plotter::ValueTable table
        = plotter::ComputeValueTable(engine, formulas, {}, rangeOf("0", "99", "1"), budget);
    EXPECT_TRUE(table.cutShort);
    EXPECT_EQ(table.computed, 99u);
    EXPECT_EQ(table.columns[0].cells[49].failure, TableCell::Number);
    EXPECT_EQ(table.columns[0].cells[49].y, 49);
    EXPECT_EQ(table.columns[1].cells[48].y, 96);
    EXPECT_EQ(table.columns[1].cells[49].failure, TableCell::NotComputed);
    EXPECT_EQ(table.columns[0].cells[50].failure, TableCell::NotComputed);
    EXPECT_EQ(plotter::TableCellText(table, 50, 1, ","), "—");
    EXPECT_EQ(plotter::TableCutShortMessage(table.computed, 200, 10000),
        "Таблица значений прервана: истекло отведённое время (10 с). Вычислено значений: 99 из "
        "200.");
}

} // namespace
