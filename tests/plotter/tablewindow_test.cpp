// The table of values through the real windows: «Таблица значений…» in the canvas's menu, the
// boxes «от», «до», «шаг», the values against the formulas' own, the refusals, and Copy.

#include "plotter/readoutnumber.h"
#include "plotter/tablewindow.h"
#include "plotter/valuetablemodel.h"
#include "script/error.h"
#include "texts/engineerror.h"

#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace {

// Opens the table of values from the canvas's menu, types ranges into its boxes and compares the
// grid's cells, tooltips, spoken names and copied text with values worked out in C++. In a test
// openTable() comes first: it plots the formulas and fills the widget pointers that computeFrom(),
// cell() and spoken() rely on. The Russian locale holds throughout, so numbers are typed and
// expected with a decimal comma. Refusals and cut-offs appear as message boxes, which a
// MessageBoxCatcher in scope collects for the test to read.
class TableWindowTest : public ::testing::Test, protected PlotFixture {
protected:
    // A fatal failure inside showPlotter() ends just that helper. The macro passes it on to
    // SetUp(), and GoogleTest then skips the test body, which needs the widgets.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // Plots the formulas and opens the table from the canvas's menu.
    void openTable(const QString &formulas)
    {
        plot(formulas);
        control<QAction>(form, "mnuTable")->trigger();
        table = main.findChild<plotter::TableWindow *>(QStringLiteral("frmTable"));
        ASSERT_NE(table, nullptr);
        from = control<QLineEdit>(table, "txtFrom");
        to = control<QLineEdit>(table, "txtTo");
        step = control<QLineEdit>(table, "txtStep");
        grid = control<QTableView>(table, "grdValues");
        ASSERT_TRUE(from && to && step && grid);
    }

    // Types the range into the boxes and presses Enter in «шаг».
    void computeFrom(const char *first, const char *last, const char *by)
    {
        from->setText(QString::fromUtf8(first));
        to->setText(QString::fromUtf8(last));
        step->setText(QString::fromUtf8(by));
        // The focus starts in «шаг», so a refusal that blames «от» or «до» shows as a move of the
        // focus to that box.
        step->setFocus();
        QTest::keyClick(step, Qt::Key_Return);
    }

    // A role without data gives an empty string, so a missing text fails the comparison instead of
    // stopping the test.
    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return grid->model()->index(row, column).data(role).toString();
    }

    // What a screen reader reads for the cell: its accessible name.
    QString spoken(int row, int column) const
    {
        // Asks the view's accessible table rather than the model, with the same zero-based row and
        // column as cell(). An empty string means that the view offers no table or no such cell.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(grid);
        if (!view || !view->tableInterface())
            return {};
        QAccessibleInterface *item = view->tableInterface()->cellAt(row, column);
        return item ? item->text(QAccessible::Name) : QString();
    }

    // Members are built in this order and destroyed in reverse, so the Russian locale is set
    // before the main window exists and outlasts it.
    testsupport::LocaleGuard russian { QLocale(QLocale::Russian, QLocale::Russia) };
    MainWindow main;
    // Null until openTable() runs. The widgets belong to the window tree, so these pointers dangle
    // once the plotter is closed and the deferred deletion has run.
    plotter::TableWindow *table = nullptr;
    QLineEdit *from = nullptr, *to = nullptr, *step = nullptr;
    QTableView *grid = nullptr;
};

QString message(int number)
{
    // Position 0 leaves the message without a «(позиция …)» ending, as fits an error of the
    // evaluation such as a division by zero.
    return QString::fromStdString(
        texts::EngineErrorMessage({ number, script::ErrorDescription(number), 0 }));
}

TEST_F(TableWindowTest, OpensInTheMainWindowOverTheViewWithTheFormulasOwnValues)
{
    // The catcher is in place before openTable() plots, so the check for no messages further down
    // covers the plot as well as the table.
    MessageBoxCatcher catcher;
    openTable(QStringLiteral("sin(x); 1/x; sqr(x)"));
    auto *frame = qobject_cast<QMdiSubWindow *>(table->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->mdiArea(), main.mdiArea());
    EXPECT_EQ(table->windowTitle(), "Таблица значений");
    EXPECT_EQ(from->text(), "-10");
    EXPECT_EQ(to->text(), "10");
    EXPECT_EQ(step->text(), "1");

    // From -10 to 10 by 1, with both ends counted, gives 20 + 1 = 21 rows. The columns are x and
    // one for each of the three formulas.
    ASSERT_EQ(grid->model()->rowCount(), 21);
    ASSERT_EQ(grid->model()->columnCount(), 4);
    const char *const titles[] = { "x", "y=sin(x)", "y=1/x", "y=sqr(x)" };
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(),
            QString::fromUtf8(titles[column]));
    for (int row = 0; row < 21; ++row) {
        // Row 0 is -10, row 10 is 0 and row 20 is 10. Whole numbers this small are exact in a
        // double, so comparing with 0 picks exactly row 10.
        const double x = row - 10;
        SCOPED_TRACE(x);
        EXPECT_EQ(cell(row, 0), QLocale().toString(x));
        EXPECT_EQ(cell(row, 1), QString::fromStdString(plotter::ReadoutNumber(std::sin(x), ",")));
        EXPECT_EQ(spoken(row, 1), cell(row, 1));
        if (x == 0) {
            EXPECT_EQ(cell(row, 2), "—");
            EXPECT_EQ(cell(row, 2, Qt::ToolTipRole), message(script::err::DivisionByZero));
            EXPECT_EQ(spoken(row, 2),
                QStringLiteral("нет значения: ") + message(script::err::DivisionByZero));
        } else {
            EXPECT_EQ(cell(row, 2), QString::fromStdString(plotter::ReadoutNumber(1 / x, ",")));
        }
        // sqr(x) fails in rows 0 to 9. Row 10 already has a value, since the root of 0 is 0.
        if (x < 0) {
            EXPECT_EQ(cell(row, 3), "—");
            EXPECT_EQ(cell(row, 3, Qt::ToolTipRole), message(script::err::InvalidCall));
        } else {
            EXPECT_EQ(
                cell(row, 3), QString::fromStdString(plotter::ReadoutNumber(std::sqrt(x), ",")));
        }
    }
    // Literal texts pin the number format itself, which the loop takes from ReadoutNumber(): row
    // 11 is x = 1 with sin(1) to six digits, row 14 is x = 4 with the root 2.
    EXPECT_EQ(cell(11, 1), "0,841471");
    EXPECT_EQ(cell(14, 3), "2");
    // The plot's own messages for sqr(x) and 1/x name no failure: each drew some points.
    EXPECT_TRUE(catcher.messages.isEmpty());

    // The menu brings the same window back, not a second one; it closes with the plotter.
    control<QAction>(form, "mnuTable")->trigger();
    EXPECT_EQ(main.findChildren<QWidget *>(QStringLiteral("frmTable")).size(), 1);
    sub->close();
    // No event loop runs here to carry out deletions put off by deleteLater(), so they are flushed
    // by hand. Until then a closed window can still be found by its name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.findChild<QWidget *>(QStringLiteral("frmTable")), nullptr);
}

TEST_F(TableWindowTest, ALongFormulasTitleIsCutAndItsTooltipHoldsItWhole)
{
    const QString formula = QStringLiteral("x") + QStringLiteral("+x").repeated(100);
    openTable(formula);
    const QString title = grid->model()->headerData(1, Qt::Horizontal).toString();
    // The 40 characters include "y=", so 38 characters of the formula stand before the ellipsis.
    EXPECT_EQ(title, (QStringLiteral("y=") + formula).left(40) + QStringLiteral("…"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
        QStringLiteral("y=") + formula);
    // Row 11 is x = 1, and one x plus a hundred more make 101. The whole formula is computed, not
    // the part left in the title.
    EXPECT_EQ(cell(11, 1), "101");
}

TEST_F(TableWindowTest, ComputesTheRangeTypedAndRefusesWhatItCannotUse)
{
    openTable(QStringLiteral("x^2"));
    computeFrom("0", "1", "0,25");
    // 1 / 0,25 + 1 = 5 rows. The refusals below must leave these same rows in place.
    ASSERT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(cell(1, 0), "0,25");
    EXPECT_EQ(cell(1, 1), "0,0625");
    EXPECT_EQ(cell(4, 0), "1");

    struct Refusal {
        const char *from, *to, *step;
        const char *message;
        const char *box;
    };
    // The fourth case is a single row over the limit: 0 to 100000 by 1, both ends counted, is
    // 100001 rows.
    const Refusal refusals[] = {
        { "0", "1", "0", "Шаг таблицы не может быть равен нулю.", "txtStep" },
        { "0", "1", "-0,5", "Шаг таблицы должен быть больше нуля: x идёт от «от» к «до».",
            "txtStep" },
        { "3", "1", "1", "Начало таблицы «от» (3) больше её конца «до» (1).", "txtFrom" },
        { "0", "100000", "1",
            "С таким шагом в таблице было бы больше 100 000 строк, а можно не более 100 000. "
            "Увеличьте шаг или сузьте промежуток от «от» до «до».",
            "txtStep" },
        { "0", "два", "1", "В поле «до» нужно число, а введено «два».", "txtTo" },
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.message);
        // A fresh catcher for each case, so that the count of 1 belongs to this refusal alone.
        MessageBoxCatcher catcher;
        computeFrom(r.from, r.to, r.step);
        ASSERT_EQ(catcher.messages.size(), 1);
        EXPECT_EQ(catcher.messages.front().text, QString::fromUtf8(r.message));
        EXPECT_EQ(from->text(), QString::fromUtf8(r.from));
        EXPECT_EQ(to->text(), QString::fromUtf8(r.to));
        EXPECT_EQ(step->text(), QString::fromUtf8(r.step));
        // QWidget::focusWidget() gives the child that last took the focus within this window, even
        // when the window is not the active one.
        ASSERT_NE(main.focusWidget(), nullptr);
        EXPECT_EQ(main.focusWidget()->objectName(), r.box) << "the box to correct has the focus";
        EXPECT_EQ(grid->model()->rowCount(), 5) << "the table keeps its rows";
    }

    // The largest table there may be.
    computeFrom("0", "99999", "1");
    EXPECT_EQ(grid->model()->rowCount(), 100000);
    // The square of 99999 is 9999800001, which in six digits reads 9,9998E+09.
    EXPECT_EQ(cell(99999, 1), "9,9998E+09");
}

TEST_F(TableWindowTest, CopyPutsTheSelectionOrTheWholeTableAsTabSeparatedText)
{
    openTable(QStringLiteral("x^2; 1/x"));
    computeFrom("-1", "1", "0,5");
    // Emptied first, so that text left on the clipboard by something else cannot pass for the
    // copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(table, "cmdCopy"), Qt::LeftButton);
    // With nothing selected, a line of titles comes before the five rows from -1 to 1. The failed
    // 1/0 is copied as its dash.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        "x\ty=x^2\ty=1/x\n-1\t1\t-1\n-0,5\t0,25\t-2\n0\t0\t—\n0,5\t0,25\t2\n1\t1\t1\n");

    const QAbstractItemModel *model = grid->model();
    // Rows 1 and 2 are x = -0,5 and x = 0. A selection is copied without the line of titles.
    grid->selectionModel()->select(
        QItemSelection(model->index(1, 0), model->index(2, 2)), QItemSelectionModel::Select);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-0,5\t0,25\t-2\n0\t0\t—\n");
}

TEST_F(TableWindowTest, TheKeyboardMovesThroughTheCellsAndTabLeavesTheTable)
{
    openTable(QStringLiteral("x"));
    from->setFocus();
    const char *const order[] = { "txtTo", "txtStep", "cmdCompute", "grdValues", "cmdCopy" };
    for (const char *next : order) {
        // Each Tab goes to the widget that the previous one focused, so the order is checked as a
        // chain. One Tab must leave the grid, although a QTableView by default uses Tab to step
        // between its cells.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    EXPECT_FALSE(grid->accessibleName().isEmpty());
    for (const QLineEdit *box : { from, to, step })
        EXPECT_FALSE(box->accessibleName().isEmpty());
}

// The table runs under the budget of a click: a slow formula is cut short with a message, the
// values computed stand, and the keys typed meanwhile are dropped.
TEST_F(TableWindowTest, ASlowTableIsCutShortAndTheKeysTypedMeanwhileAreDropped)
{
    // The window opens on a quick formula under the normal timeout. The limit of 200 ms and the
    // slow formula come afterwards, so they bear on the recomputed table and not on the opening.
    openTable(QStringLiteral("x"));
    plotter->scriptControl().Timeout = 200;
    // Each value takes tens of milliseconds on any machine, so the hundred of them cannot fit.
    formula->setText(QStringLiteral("Len(Replace(Space(4000000), \" \", \"ab\")) * 0 + x"));
    {
        // Takes whatever message the slow plot gives, so that the outer catcher counts the table's
        // message alone.
        MessageBoxCatcher catcher;
        plot(formula->text());
    }
    MessageBoxCatcher catcher;
    from->setText(QStringLiteral("0"));
    to->setText(QStringLiteral("99"));
    step->setText(QStringLiteral("1"));
    // An invented time line in milliseconds. The 5 is stamped 20 ms after the Enter, inside the
    // 200 ms the table may take, which marks it as typed during the computation.
    const quint64 start = 7'000'000;
    auto *typed = new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    typed->setTimestamp(start + 20);
    // postEvent() takes ownership of the event, so this one is on the heap; the Enter goes through
    // sendEvent(), which does not, and can live on the stack.
    QCoreApplication::postEvent(from, typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.setTimestamp(start);
    step->setFocus();
    QApplication::sendEvent(step, &enter);
    // Delivers the 5 if it is still queued. Without this, «от» could keep its "0" merely because
    // the key had never arrived.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_TRUE(catcher.messages.front().text.startsWith(
        QStringLiteral("Таблица значений прервана: истекло отведённое время (200 мс).")))
        << catcher.messages.front().text.toStdString();
    EXPECT_EQ(from->text(), "0") << "the key typed during the table was dropped";
    const plotter::ValueTableModel &model = table->model();
    // Rows that were not reached still exist: the last one shows a dash, and its tooltip names the
    // time that ran out rather than an error of the formula.
    ASSERT_EQ(model.rowCount(), 100);
    EXPECT_EQ(cell(99, 1), "—");
    EXPECT_EQ(cell(99, 1, Qt::ToolTipRole), "Не вычислено: истекло отведённое время.");
}

// Over a view too wide for a table of 1, the first step is the power of ten that keeps the table
// within 100 000 rows.
TEST_F(TableWindowTest, AWideViewStartsWithAStepThatFitsTheTable)
{
    plot(QStringLiteral("x"));
    canvas->setFocus();
    // Ends at the first width of 2e5 or more. At a step of 1 such a view would need over 200000
    // rows, twice the limit.
    while (plotter->view().width() < 2e5) {
        QTest::keyClick(canvas, Qt::Key_Minus);
        QApplication::processEvents();
    }
    openTable(QStringLiteral("x"));
    // The expected ends are read from the view after openTable() has plotted again, and go through
    // ReadoutNumber() because the boxes hold the rounded text.
    EXPECT_EQ(
        from->text(), QString::fromStdString(plotter::ReadoutNumber(plotter->view().left, ",")));
    EXPECT_EQ(
        to->text(), QString::fromStdString(plotter::ReadoutNumber(plotter->view().right, ",")));
    EXPECT_EQ(step->text(), "10");
    // A width of at least 2e5 divided by the step of 10 gives the lower bound of 20000 rows.
    EXPECT_GT(grid->model()->rowCount(), 20000);
    EXPECT_LE(grid->model()->rowCount(), 100000);
}

} // namespace
