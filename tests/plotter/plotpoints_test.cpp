// «Особые точки» through the real window: the rings on the canvas with their tooltips, and the
// list frmPoints in the main window, whose coordinates are held against their exact values.

#include "plotter/graphcolours.h"

#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using std::numbers::pi;

struct Row {
    QString graph, kind;
    double x, y;
};

// Every k·period + offset within the design's x range.
std::vector<double> periodic(double offset, double period)
{
    std::vector<double> xs;
    for (int k = -10; k <= 10; ++k) {
        if (const double x = offset + k * period; x >= -10 && x <= 10)
            xs.push_back(x);
    }
    return xs;
}

class PlotPointsTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showPlotter(main));
        points = control<QAction>(form, "mnuPoints");
        pointsList = control<QAction>(form, "mnuPointsList");
        marks = control<QWidget>(form, "PicMarks");
        ASSERT_TRUE(points && pointsList && marks);
    }

    testsupport::LocaleGuard locale { QLocale(QLocale::Russian) };

    void key(Qt::Key key)
    {
        canvas->setFocus();
        QTest::keyClick(canvas, key);
        QApplication::processEvents();
    }

    // Opens the list; its table then follows the plot.
    QTableWidget *openList()
    {
        pointsList->trigger();
        QApplication::processEvents();
        list = main.mdiArea()->findChild<QWidget *>(QStringLiteral("frmPoints"));
        return list ? control<QTableWidget>(list, "grdPoints") : nullptr;
    }

    void plotAndWait(const QString &text)
    {
        plot(text);
        QApplication::processEvents();
    }

    static std::vector<Row> rowsOf(const QTableWidget *table)
    {
        std::vector<Row> rows;
        for (int r = 0; r < table->rowCount(); ++r)
            rows.push_back({ table->item(r, 0)->text(), table->item(r, 1)->text(),
                QLocale().toDouble(table->item(r, 2)->text()),
                QLocale().toDouble(table->item(r, 3)->text()) });
        return rows;
    }

    // The widget position of the user point by the canvas's scale.
    QPoint at(double x, double y) const
    {
        return canvas->contentsRect().topLeft()
            + (QPointF(canvas->pixelOf(x, y)) / image().devicePixelRatio()).toPoint();
    }

    QString tooltipAt(QPoint pos)
    {
        QToolTip::hideText();
        QMouseEvent move(QEvent::MouseMove, pos, canvas->mapToGlobal(pos), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        return QToolTip::text();
    }

    MainWindow main;
    QAction *points = nullptr;
    QAction *pointsList = nullptr;
    QWidget *marks = nullptr;
    QWidget *list = nullptr;
};

// Each point as the list gives it, 15 significant digits, against its exact place: a zero and an
// intersection to the doubles' resolution, an extremum to 1e-13.
TEST_F(PlotPointsTest, TheListHoldsEachPointAtItsExactPlace)
{
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    const QString zero = QStringLiteral("нуль"), max = QStringLiteral("максимум"),
                  min = QStringLiteral("минимум"), axis = QStringLiteral("пересечение с осью y"),
                  crossing = QStringLiteral("пересечение");
    std::vector<Row> sine { { "y=sin(x)", axis, 0, 0 } };
    for (const double x : periodic(0, pi))
        sine.push_back({ "y=sin(x)", zero, x, 0 });
    for (const double x : periodic(pi / 2, pi))
        sine.push_back({ "y=sin(x)", std::sin(x) > 0 ? max : min, x, std::sin(x) });
    std::vector<Row> tangent { { "y=tan(x)", axis, 0, 0 } };
    for (const double x : periodic(0, pi))
        tangent.push_back({ "y=tan(x)", zero, x, 0 });
    std::vector<Row> sineAndCosine;
    for (const double x : periodic(pi / 4, pi))
        sineAndCosine.push_back({ "y=sin(x) и y=cos(x)", crossing, x, std::sin(x) });
    struct Case {
        const char *formulas;
        std::vector<Row> rows;
        bool crossingsOnly = false;
    };
    const Case cases[] = {
        { "sin(x)", sine },
        { "x^3-3*x",
            { { "y=x^3-3*x", zero, -r3, 0 }, { "y=x^3-3*x", max, -1, 2 },
                { "y=x^3-3*x", zero, 0, 0 }, { "y=x^3-3*x", axis, 0, 0 },
                { "y=x^3-3*x", min, 1, -2 }, { "y=x^3-3*x", zero, r3, 0 } } },
        { "sin(x); cos(x)", sineAndCosine, true },
        { "x^2-2",
            { { "y=x^2-2", zero, -r2, 0 }, { "y=x^2-2", min, 0, -2 }, { "y=x^2-2", axis, 0, -2 },
                { "y=x^2-2", zero, r2, 0 } } },
        // A pole is no zero, nor does it cross the y axis.
        { "1/x", {} },
        { "tan(x)", tangent },
        // Where the graph only touches the axis.
        { "x^2", { { "y=x^2", zero, 0, 0 }, { "y=x^2", min, 0, 0 }, { "y=x^2", axis, 0, 0 } } },
        { "(x-1)^2",
            { { "y=(x-1)^2", axis, 0, 1 }, { "y=(x-1)^2", zero, 1, 0 },
                { "y=(x-1)^2", min, 1, 0 } } },
    };
    QTableWidget *table = openList();
    ASSERT_NE(table, nullptr);
    const auto byPlace
        = [](const Row &a, const Row &b) { return a.x != b.x ? a.x < b.x : a.kind < b.kind; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formulas);
        plotAndWait(QString::fromUtf8(c.formulas));
        std::vector<Row> rows = rowsOf(table);
        if (c.crossingsOnly)
            std::erase_if(rows, [&](const Row &row) { return row.kind != crossing; });
        std::vector<Row> expected = c.rows;
        std::sort(rows.begin(), rows.end(), byPlace);
        std::sort(expected.begin(), expected.end(), byPlace);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i], &e = expected[i];
            SCOPED_TRACE(e.kind.toStdString() + " at " + std::to_string(e.x));
            EXPECT_EQ(row.graph, e.graph);
            EXPECT_EQ(row.kind, e.kind);
            const bool extremum = e.kind == max || e.kind == min;
            EXPECT_NEAR(row.x, e.x, (extremum ? 1e-13 : 1e-14) * std::max(1.0, std::fabs(e.x)));
            EXPECT_NEAR(row.y, e.y, 1e-13 * std::max(1.0, std::fabs(e.y)));
        }
    }
}

TEST_F(PlotPointsTest, TheListFollowsTheViewAndCopiesForASpreadsheet)
{
    plotAndWait(QStringLiteral("sin(x)"));
    QTableWidget *table = openList();
    ASSERT_NE(table, nullptr);
    const auto *frame = qobject_cast<QMdiSubWindow *>(list->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->mdiArea(), main.mdiArea());
    EXPECT_EQ(list->windowTitle(), "Особые точки");
    EXPECT_EQ(table->accessibleName(), "Особые точки");
    EXPECT_TRUE(points->isChecked()) << "the list's points are marked";
    EXPECT_EQ(table->rowCount(), 14);
    EXPECT_EQ(control<QLabel>(list, "lblPointsNote")->text(), "Найдено точек: 14");

    // Panned right by two tenths: x from -6 to 14, where sin has six zeros and six extrema.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(table->rowCount(), 13);
    EXPECT_GE(rowsOf(table).front().x, -6);

    plotAndWait(QStringLiteral("x^2-2"));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(list, "cmdCopyPoints"), Qt::LeftButton);
    // √2 lies between two neighbouring doubles whose squares round alike, 2 ± 4.4e-16: the zero is
    // the even one, 1.41421356237309492, one unit of the last place below the nearest.
    const QString expected = QStringLiteral("График\tВид\tx\ty\n"
                                            "y=x^2-2\tнуль\t-1,41421356237309\t0\n"
                                            "y=x^2-2\tминимум\t0\t-2\n"
                                            "y=x^2-2\tпересечение с осью y\t0\t-2\n"
                                            "y=x^2-2\tнуль\t1,41421356237309\t0\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());

    // From the keyboard: Ctrl+C in the table copies the same; the cells are read one by one.
    QGuiApplication::clipboard()->clear();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_TRUE(accessible && accessible->tableInterface());
    QAccessibleInterface *cell = accessible->tableInterface()->cellAt(3, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "1,41421356237309");

    // The regional separator at the moment of the copy.
    locale.set(QLocale::c());
    QTest::mouseClick(control<QPushButton>(list, "cmdCopyPoints"), Qt::LeftButton);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\t-1.41421356237309\t"));

    // The list belongs to the plot.
    const QPointer<QWidget> listed(list);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(listed.isNull());
}

TEST_F(PlotPointsTest, RingsMarkThePointsAndTheirTooltipsSayWhatTheyAre)
{
    plotAndWait(QStringLiteral("sin(x); 0.5"));
    EXPECT_FALSE(marks->isVisible());
    key(Qt::Key_P);
    ASSERT_TRUE(points->isChecked());
    ASSERT_TRUE(marks->isVisible());
    EXPECT_EQ(tooltipAt(at(pi / 2, 1)).toStdString(), "максимум: x = 1,5708; y = 1");
    EXPECT_EQ(tooltipAt(at(0, 0)).toStdString(),
        "нуль: x = 0; y = 0\nпересечение с осью y: x = 0; y = 0");
    EXPECT_EQ(tooltipAt(at(pi / 6, 0.5)).toStdString(), "пересечение: x = 0,523599; y = 0,5");
    EXPECT_TRUE(tooltipAt(at(1, -1)).startsWith("x = ")) << "away from the marks, the coordinates";

    // The ring of the second graph's crossing with the y axis, at (0; 0.5), in its colour.
    const QImage drawn = marks->grab().toImage();
    const QPoint ring = at(0, 0.5) - marks->geometry().topLeft() + QPoint(0, -4);
    const QColor ink(plotter::GraphColour(1, canvas->foreground()));
    int near = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor seen = drawn.pixelColor(ring + QPoint(dx, dy) * drawn.devicePixelRatio());
            near += std::abs(seen.red() - ink.red()) + std::abs(seen.green() - ink.green())
                    + std::abs(seen.blue() - ink.blue())
                < 60;
        }
    EXPECT_GT(near, 0);

    key(Qt::Key_P);
    EXPECT_FALSE(points->isChecked());
    EXPECT_FALSE(marks->isVisible());
    EXPECT_TRUE(tooltipAt(at(pi / 2, 1)).startsWith("x = "));
}

// The search runs within the click's budget: a plot that ran out of time finds what it can and
// the list says that it was cut short.
TEST_F(PlotPointsTest, TheSearchStopsWhenTheClickRunsOutOfTime)
{
    QTableWidget *table = openList();
    ASSERT_NE(table, nullptr);
    plotter->scriptControl().Timeout = 200;
    MessageBoxCatcher catcher;
    plotAndWait(QStringLiteral("Len(Space(2097152)) * 0 + sin(x)"));
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_TRUE(control<QLabel>(list, "lblPointsNote")
                    ->text()
                    .endsWith(QStringLiteral("; поиск прерван: истекло отведённое время")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
