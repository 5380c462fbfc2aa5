// The plotter's view beyond the design: the wheel, a drag and the canvas's keys, the labels of
// any view, several graphs in their colours, the grid, the coordinates under the cursor and the
// canvas's description of its plot.

#include "plotter/graphcolours.h"
#include "plotter/plotaxes.h"
#include "plotter/plotview.h"

#include "tests/support/contrast.h"
#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/svgfile.h"
#include "tests/support/widgettest.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

using plotter::DesignView;
using plotter::PlotView;

class PlotViewTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // The widget position of the user point (x, y) in the current view.
    QPoint at(double x, double y) const
    {
        const PlotView &view = plotter->view();
        const QRect area = canvas->contentsRect();
        return area.topLeft()
            + QPoint(int((x - view.left) / view.width() * area.width()),
                int((view.top - y) / view.height() * area.height()));
    }

    // The wheel turned by notches (positive: away from the user) over the widget position.
    void wheel(QPoint pos, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, notches * 120),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
        QApplication::processEvents();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        canvas->setFocus();
        QTest::keyClick(canvas, key, modifiers);
        QApplication::processEvents();
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }

    int count(QRgb colour) const
    {
        int found = 0;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                found += image().pixel(x, y) == colour;
        return found;
    }

    testsupport::LocaleGuard regional;
    MainWindow main;
};

void expectView(const PlotView &view, const PlotView &expected, double within = 1e-9)
{
    EXPECT_NEAR(view.left, expected.left, within);
    EXPECT_NEAR(view.right, expected.right, within);
    EXPECT_NEAR(view.bottom, expected.bottom, within);
    EXPECT_NEAR(view.top, expected.top, within);
}

TEST_F(PlotViewTest, TheWheelZoomsAroundThePointUnderTheCursor)
{
    plot(QStringLiteral("cos(x)"));
    const QPoint pos = at(5, 1);
    const QPointF under = canvas->userOf(QPointF(pos - canvas->contentsRect().topLeft()));
    wheel(pos, 1);
    const PlotView &view = plotter->view();
    EXPECT_NEAR(view.width(), 20 / 1.25, 1e-9);
    EXPECT_NEAR(view.height(), 4 / 1.25, 1e-9);
    // The point under the cursor stays where it was.
    EXPECT_NEAR((under.x() - view.left) / view.width(), (under.x() + 10) / 20, 1e-9);
    EXPECT_NEAR((view.top - under.y()) / view.height(), (2 - under.y()) / 4, 1e-9);

    struct Case {
        Qt::KeyboardModifiers modifiers;
        double xFactor, yFactor;
    };
    for (const Case &c : { Case { Qt::ControlModifier, 1.25, 1 },
             Case { Qt::ShiftModifier, 1, 1.25 }, Case { Qt::NoModifier, 1.25, 1.25 } }) {
        const PlotView before = plotter->view();
        wheel(at(0, 0), -1, c.modifiers);
        EXPECT_NEAR(plotter->view().width(), before.width() * c.xFactor, 1e-9) << c.modifiers;
        EXPECT_NEAR(plotter->view().height(), before.height() * c.yFactor, 1e-9) << c.modifiers;
    }
}

// Until the first click there is no view on the canvas to move: it stays blank.
TEST_F(PlotViewTest, BeforeTheFirstPlotTheGesturesDoNothing)
{
    wheel(at(5, 1), 3);
    key(Qt::Key_Right);
    key(Qt::Key_Minus);
    EXPECT_EQ(plotter->view(), DesignView);
    EXPECT_EQ(count(White), image().width() * image().height());
}

TEST_F(PlotViewTest, AViewZoomsNoFurtherThanItsLimits)
{
    plot(QStringLiteral("cos(x)"));
    for (int i = 0; i < 100; ++i)
        wheel(at(0, 0), 1);
    EXPECT_GE(plotter->view().width(), plotter::NarrowestSpan);
    EXPECT_GE(plotter->view().height(), plotter::NarrowestSpan);
    EXPECT_LT(plotter->view().height(), plotter::NarrowestSpan * 1.25);
    key(Qt::Key_Home);
    for (int i = 0; i < 100; ++i)
        wheel(at(0, 0), -1);
    EXPECT_LE(plotter->view().width(), plotter::WidestSpan);
    EXPECT_GT(plotter->view().width(), plotter::WidestSpan / 1.25);
}

TEST_F(PlotViewTest, ADragPansAndAPressWithoutMovementIsTheDesignedClick)
{
    plot(QStringLiteral("cos(x)"));
    const QImage designed = image().copy();
    drag(at(0, 0), at(2, 1));
    // Within a pixel: the drag moves by whole pixels.
    expectView(plotter->view(), { -12, 8, -3, 1 }, 0.04);
    EXPECT_NE(image(), designed);
    // A click redraws in the current view; Home returns to the designed picture.
    formula->setText(QStringLiteral("1"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 0) + QPoint(1, 1));
    expectView(plotter->view(), { -12, 8, -3, 1 }, 0.04);
    plot(QStringLiteral("cos(x)"));
    key(Qt::Key_Home);
    EXPECT_EQ(plotter->view(), DesignView);
    EXPECT_EQ(image(), designed);
}

// A hand that trembles during a click moves the mouse by a pixel or two: that is the designed
// click, not a pan. From the desktop's drag distance on, the press pans.
TEST_F(PlotViewTest, APressThatMovesLessThanTheDragDistanceIsTheDesignedClick)
{
    plot(QStringLiteral("cos(x)"));
    const QImage designed = image().copy();
    const int distance = QApplication::startDragDistance();
    ASSERT_GT(distance, 2);
    struct Case {
        QPoint moved;
        bool pans;
    };
    const Case cases[] = {
        { { 1, 0 }, false },
        { { 0, 2 }, false },
        { { 1, 1 }, false },
        { { -2, 0 }, false },
        { { distance - 1, 0 }, false },
        { { distance, 0 }, true },
        { { 0, -distance }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved.x() << ", " << c.moved.y());
        key(Qt::Key_Home);
        plot(QStringLiteral("1"));
        formula->setText(QStringLiteral("cos(x)"));
        QSignalSpy clicks(canvas, &plotter::PlotCanvas::activated);
        drag(at(0, 0), at(0, 0) + c.moved);
        EXPECT_EQ(clicks.count(), c.pans ? 0 : 1);
        EXPECT_EQ(plotter->view() != DesignView, c.pans);
        if (!c.pans) {
            EXPECT_EQ(image(), designed);
        }
    }
}

TEST_F(PlotViewTest, TheKeysZoomAroundTheCentreAndPanByATenth)
{
    plot(QStringLiteral("cos(x)"));
    struct Case {
        Qt::Key key;
        PlotView expected;
    };
    const Case cases[] = {
        { Qt::Key_Right, { -8, 12, -2, 2 } },
        { Qt::Key_Left, { -12, 8, -2, 2 } },
        { Qt::Key_Up, { -10, 10, -1.6, 2.4 } },
        { Qt::Key_Down, { -10, 10, -2.4, 1.6 } },
        { Qt::Key_Plus, { -8, 8, -1.6, 1.6 } },
        { Qt::Key_Minus, { -12.5, 12.5, -2.5, 2.5 } },
    };
    for (const Case &c : cases) {
        key(Qt::Key_Home);
        key(c.key);
        SCOPED_TRACE(c.key);
        expectView(plotter->view(), c.expected);
    }
    key(Qt::Key_Home);
    EXPECT_EQ(plotter->view(), DesignView);

    // Off the origin, + and - keep the view's centre where it is.
    for (const Qt::Key zoomKey : { Qt::Key_Plus, Qt::Key_Minus }) {
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(Qt::Key_Up);
        key(zoomKey);
        SCOPED_TRACE(zoomKey);
        const PlotView &view = plotter->view();
        EXPECT_NEAR((view.left + view.right) / 2, 2, 1e-9);
        EXPECT_NEAR((view.bottom + view.top) / 2, 0.4, 1e-9);
        EXPECT_NEAR(view.width(), zoomKey == Qt::Key_Plus ? 16 : 25, 1e-9);
    }
}

// Away from the design's view the labels are multiples of 1, 2 or 5 × 10^k in the regional form,
// and an axis outside the view leaves its labels at the canvas's edge.
TEST_F(PlotViewTest, AxesOutsideTheViewLeaveTheirLabelsAtTheEdge)
{
    plot(QStringLiteral("100"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Up);
    // x from -4 to 16, y from 2.8 to 6.8: the x axis lies below the view, the y axis within.
    const PlotView &view = plotter->view();
    ASSERT_GT(view.bottom, 0);
    const int axisColumn = int((0 - view.left) / view.width() * image().width());
    for (int y = 0; y < image().height(); ++y)
        ASSERT_TRUE(inked(axisColumn, y)) << y;
    int bottomInk = 0, middleRowInk = 0;
    const QFontMetrics metrics(canvas->font());
    for (int x = 0; x < image().width(); ++x) {
        bottomInk += inked(x, image().height() - metrics.height() / 2);
        middleRowInk += inked(x, image().height() / 2);
    }
    EXPECT_GT(bottomInk, 10) << "the x axis's labels stand at the bottom edge";
    EXPECT_LT(middleRowInk, 15) << "no x axis across the middle";
}

TEST_F(PlotViewTest, SeveralFormulasDrawInTheirColoursWithALegend)
{
    plot(QStringLiteral("cos(x); 1; -1"));
    const QRgb foreground = canvas->foreground();
    EXPECT_NE(image().pixel(column(5), row(1)), foreground);
    EXPECT_EQ(image().pixel(column(5), row(1)), plotter::GraphColour(1, foreground));
    EXPECT_EQ(image().pixel(column(5), row(-1)), plotter::GraphColour(2, foreground));
    EXPECT_EQ(image().pixel(column(0.2), row(std::cos(0.2))), foreground);
    // The graph of -1 lies far below: its colour at the top is the legend's stroke and text.
    int legendInk = 0;
    for (int y = 0; y < row(0); ++y)
        for (int x = image().width() / 2; x < image().width(); ++x)
            legendInk += image().pixel(x, y) == plotter::GraphColour(2, foreground);
    EXPECT_GE(legendInk, 14 * 2) << "the legend shows the third colour in its stroke";
    EXPECT_EQ(canvas->accessibleDescription(),
        "x от -10 до 10, y от -2 до 2; y=cos(x): 4000 точек из 4000; y=1: 4000 точек из 4000; "
        "y=-1: 4000 точек из 4000");

    // One formula and empty parts draw no legend: the designed picture.
    plot(QStringLiteral("cos(x)"));
    const QImage designed = image().copy();
    plot(QStringLiteral("cos(x);;  "));
    EXPECT_EQ(image(), designed);
}

TEST_F(PlotViewTest, MoreThanEightFormulasAreRefused)
{
    plot(QStringLiteral("cos(x)"));
    const QImage before = image().copy();
    MessageBoxCatcher catcher;
    plot(QStringLiteral("1;2;3;4;5;6;7;8;9"));
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text,
        "Можно построить не более 8 графиков сразу, а в поле 9 формул, разделённых «;».");
    EXPECT_EQ(image(), before);
    plot(QStringLiteral("1;2;3;4;5;6;7;8"));
    EXPECT_EQ(catcher.messages.size(), 1);
    EXPECT_NE(image(), before);
}

TEST_F(PlotViewTest, EachFailingGraphIsNamedInOneMessage)
{
    MessageBoxCatcher catcher;
    plot(QStringLiteral("cos(x; cos(x); 1/(x-x)"));
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text,
        "y=cos(x: Ожидается \")\" (позиция 6)\ny=1/(x-x): Деление на ноль");
    EXPECT_EQ(canvas->accessibleDescription(),
        "x от -10 до 10, y от -2 до 2; y=cos(x: 0 точек из 4000, ошибка: Ожидается \")\" "
        "(позиция 6); y=cos(x): 4000 точек из 4000; y=1/(x-x): 0 точек из 4000, ошибка: Деление "
        "на ноль");
}

TEST_F(PlotViewTest, TheGridLiesUnderTheGraphsAndStaysUntilTurnedOff)
{
    plot(QStringLiteral("cos(x)"));
    const QImage designed = image().copy();
    // The labels' smoothed edges may hold a pixel or two of the grid's grey.
    const int withoutGrid = count(plotter::GridColour);
    key(Qt::Key_G);
    auto *grid = control<QAction>(form, "mnuGrid");
    EXPECT_TRUE(grid->isChecked());
    // The lines of the grid run at the labels: the columns of x = -5 and 5, the rows of y = ±1.
    for (const int x : { column(-5), column(5) })
        EXPECT_EQ(image().pixel(x, 3), plotter::GridColour) << x;
    EXPECT_EQ(image().pixel(7, row(-1)), plotter::GridColour);
    EXPECT_EQ(image().pixel(column(0.2), row(std::cos(0.2))), canvas->foreground())
        << "the graph lies over the grid";
    plot(QStringLiteral("cos(x)"));
    EXPECT_GT(count(plotter::GridColour), withoutGrid + 1000) << "a click keeps the grid";
    grid->trigger();
    QApplication::processEvents();
    EXPECT_EQ(image(), designed);
}

TEST_F(PlotViewTest, TheTooltipGivesTheCoordinatesUnderTheCursor)
{
    regional.set(QLocale(QLocale::Russian));
    plot(QStringLiteral("cos(x)"));
    const QPoint pos = at(1.25, 0);
    QTest::mouseMove(canvas, pos);
    QMouseEvent move(QEvent::MouseMove, pos, canvas->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    const QRegularExpressionMatch said
        = QRegularExpression(QStringLiteral("^x = (\\d,\\d\\d)   y = (0,\\d{4})$"))
              .match(QToolTip::text());
    ASSERT_TRUE(said.hasMatch()) << QToolTip::text().toStdString();
    const double x = QLocale().toDouble(said.captured(1));
    EXPECT_NEAR(x, 1.25, 0.04);
    EXPECT_NEAR(QLocale().toDouble(said.captured(2)), std::cos(x), 0.02);

    plot(QStringLiteral("cos(x); 1"));
    QApplication::sendEvent(canvas, &move);
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("\ny=1: 1")))
        << QToolTip::text().toStdString();
}

TEST_F(PlotViewTest, TheDescriptionNamesTheViewAndEachGraph)
{
    regional.set(QLocale(QLocale::Russian));
    plot(QStringLiteral("cos(x)"));
    EXPECT_EQ(canvas->accessibleDescription(),
        "x от -10 до 10, y от -2 до 2; y=cos(x): 4000 точек из 4000");
    key(Qt::Key_Minus);
    EXPECT_EQ(canvas->accessibleDescription(),
        "x от -12,5 до 12,5, y от -2,5 до 2,5; y=cos(x): 4000 точек из 4000");
    plot(QStringLiteral("sqr(x)"));
    EXPECT_TRUE(canvas->accessibleDescription().endsWith("; y=sqr(x): 2000 точек из 4000"))
        << canvas->accessibleDescription().toStdString();
}

// However many view changes wait, one redraw follows them, of the last view.
TEST_F(PlotViewTest, ViewChangesThatWaitAreDrawnOnce)
{
    plot(QStringLiteral("cos(x)"));
    int redraws = 0;
    struct Counter : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::MetaCall;
            return false;
        }
    } counter;
    counter.count = &redraws;
    form->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent *press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::postEvent(canvas, press);
    }
    canvas->setFocus();
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(redraws, 1);
    expectView(plotter->view(), { 0, 20, -2, 2 });
    const QImage redrawn = image().copy();
    plot(QStringLiteral("cos(x)"));
    EXPECT_EQ(image(), redrawn) << "the redraw is the click's picture of the view";
}

// Ctrl+C and Ctrl+S on the focused canvas copy and save what it shows: the view, the grid, every
// graph and the legend; the SVG's title lists the formulas.
TEST_F(PlotViewTest, CopyAndSaveTakeTheWholeView)
{
    plot(QStringLiteral("cos(x); 1"));
    key(Qt::Key_G);
    key(Qt::Key_Plus);
    const QImage shown = image().convertToFormat(QImage::Format_RGB32);
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("plot.svg"));
    int asked = 0;
    plotter->setSaveFileChooser(
        [&](QWidget *, const QString &, const QString &, const QString &, QString *) {
            ++asked;
            return path;
        });
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked, 1);
    const SvgFile svg = ReadSvgFile(path);
    ASSERT_EQ(svg.error, QString());
    EXPECT_EQ(svg.title, "y=cos(x); y=1");
    const QImage painted = PaintSvgLike(path, image());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += (painted.pixel(x, y) == White) != (shown.pixel(x, y) == White);
    EXPECT_LT(differing, shown.width() * shown.height() / 100);
}

// A redraw has the click's budget: a slow formula is cut short where the time ran out, which the
// description says; no message interrupts the gesture.
TEST_F(PlotViewTest, ARedrawHasTheBudgetOfAClick)
{
    plotter->scriptControl().Timeout = 200;
    MessageBoxCatcher catcher;
    plot(QStringLiteral("Len(Space(2097152)) * 0 + cos(x); x"));
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_TRUE(catcher.messages[0].text.endsWith(QStringLiteral(" из 8000.")))
        << catcher.messages[0].text.toStdString();
    key(Qt::Key_Right);
    EXPECT_EQ(catcher.messages.size(), 1);
    const QString said = canvas->accessibleDescription();
    EXPECT_TRUE(said.startsWith(QStringLiteral("x от -8 до 12, y от -2 до 2; ")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(
        ", построение прервано: истекло отведённое время; y=x: 0 точек из 4000, построение "
        "прервано: истекло отведённое время")))
        << said.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A click that waited behind a redraw caused by the wheel is dropped, as behind a click's plot.
TEST_F(PlotViewTest, InputThatArrivedDuringARedrawIsDropped)
{
    plot(QStringLiteral("cos(x)"));
    formula->setText(QStringLiteral("1"));
    plotter->scriptControl().Timeout = 200;
    const QImage cosine = image().copy();
    // The redraw of the last click's slow formula takes the whole Timeout.
    MessageBoxCatcher catcher;
    plot(QStringLiteral("Len(Space(2097152)) * 0 + cos(x)"));
    ASSERT_EQ(catcher.messages.size(), 1);
    formula->setText(QStringLiteral("1"));
    QSignalSpy clicks(canvas, &plotter::PlotCanvas::activated);
    const quint64 start = 3'000'000;
    const QPoint pos = at(0, 0);
    QWheelEvent turn(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    turn.setTimestamp(start);
    QApplication::sendEvent(canvas, &turn);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        auto *event = new QMouseEvent(type, pos, canvas->mapToGlobal(pos), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event->setTimestamp(start + 20);
        QCoreApplication::postEvent(canvas, event);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(canvas->accessibleDescription().contains(QStringLiteral("прервано")));
    EXPECT_NE(image(), cosine);
}

TEST(PlotViewLimits, GesturesBeyondTheLimitsDoNothing)
{
    EXPECT_FALSE(plotter::ZoomedView(DesignView, 0, 0, 1e-8, 1));
    EXPECT_FALSE(plotter::ZoomedView(DesignView, 0, 0, 1, 1e6));
    EXPECT_TRUE(plotter::ZoomedView(DesignView, 0, 0, 1e-6 / 4, 1e-6 / 4));
    EXPECT_FALSE(plotter::PannedView(DesignView, 1e15, 0));
    EXPECT_TRUE(plotter::PannedView(DesignView, 0, 1e15 - 2));
}

} // namespace

TEST(GraphColours, TheFirstIsTheForegroundAndTheOthersStandOutOnWhite)
{
    const QRgb foreground = qRgb(0, 0, 0);
    EXPECT_EQ(plotter::GraphColour(0, foreground), foreground);
    QSet<QRgb> seen { foreground };
    for (int i = 1; i < plotter::MostGraphs; ++i) {
        const QRgb colour = plotter::GraphColour(i, foreground);
        EXPECT_GE(Contrast(colour, qRgb(255, 255, 255)), 3.0) << i;
        EXPECT_FALSE(seen.contains(colour)) << i;
        seen.insert(colour);
    }
    EXPECT_EQ(plotter::MostGraphs, 8);
    EXPECT_NEAR(Contrast(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)), 4.54, 0.01)
        << "the formula is WCAG's";
}
