// «Трассировка» through the real window: the keys and the mouse move the point along the graphs,
// and its readout, computed by the formula at the point's x, is what the canvas says.

#include "plotter/plotview.h"
#include "plotter/regionalnumber.h"
#include "script/error.h"
#include "texts/engineerror.h"

#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

using plotter::DesignView;

// Turns tracing on and off by key and menu, moves the point with keys and mouse, and checks what
// the canvas then gives as its accessible description. key() sends a key to the canvas and lets
// pending events run; readout() takes the description apart; columnOf() turns the x read there
// back into an image column. Expected y values are computed in C++ from the x as written in the
// readout, so rounding of x affects both sides alike. A plot has to exist before tracing can
// start.
class TraceTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showPlotter(main));
        trace = control<QAction>(form, "mnuTrace");
        marks = control<QWidget>(form, "PicMarks");
        ASSERT_TRUE(trace && marks);
    }

    // Declared before the main window, so the locale is in force when the window is built and is
    // restored after it is gone.
    testsupport::LocaleGuard locale { QLocale(QLocale::Russian) };

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        canvas->setFocus();
        QTest::keyClick(canvas, key, modifiers);
        QApplication::processEvents();
    }

    // The traced graph, x and the text of y in the readout «y=sin(x): x = 1,25; y = 0,948985».
    struct Readout {
        QString graph;
        // Stays NaN when the description is no readout with a value. NaN equals nothing, so an
        // equality check on it fails.
        double x = NAN;
        // Holds the text after the semicolon with its prefix, as in "y = 0,948985", so expected
        // texts start with "y = " too.
        QString y;
    };
    Readout readout() const
    {
        // The number must have the Russian form: an optional minus, digits and an optional decimal
        // comma, with no exponent. The wording of a failure also matches, since the last group
        // takes whatever follows the semicolon.
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^(y=.+): x = (-?\\d+(?:,\\d+)?); (.+)$"))
                  .match(canvas->accessibleDescription());
        if (!match.hasMatch())
            return {};
        return { match.captured(1), QLocale().toDouble(match.captured(2)), match.captured(3) };
    }

    // The 0 is just a filler for y, because the column depends on x alone.
    int columnOf(double x) const { return canvas->pixelOf(x, 0).x(); }

    // The widget position in the middle of the image column.
    QPoint atColumn(int column) const
    {
        // Columns count device pixels while mouse positions are in logical ones. At a ratio of 2,
        // column 30 becomes 30,5 / 2 = 15,25, so position 15; at a ratio of 1 it stays 30.
        const qreal ratio = image().devicePixelRatio();
        return canvas->contentsRect().topLeft()
            + QPoint(int((column + 0.5) / ratio), canvas->contentsRect().height() / 2);
    }

    MainWindow main;
    QAction *trace = nullptr;
    QWidget *marks = nullptr;
};

TEST_F(TraceTest, TheKeysMoveThePointByColumnsAndTheFormulaGivesItsY)
{
    plot(QStringLiteral("sin(x)"));
    // Kept from before the trace, because Escape has to bring this very text back.
    const QString plotDescription = canvas->accessibleDescription();
    key(Qt::Key_T);
    ASSERT_TRUE(trace->isChecked());
    EXPECT_TRUE(marks->isVisible());
    // The design's view has an odd number of columns: the middle one holds 0.
    ASSERT_EQ(image().width() % 2, 1);
    EXPECT_EQ(canvas->accessibleDescription(), "y=sin(x): x = 0; y = 0");

    // With an odd width the integer division gives the central column: 401 columns would give 200,
    // with 200 on either side.
    const int middle = image().width() / 2;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int column;
    };
    // The columns add up from step to step: an arrow moves by 1 and Shift with an arrow by 10, so
    // the offsets from the middle are 1, 11, 10, 0 and -10.
    const Step steps[] = {
        { Qt::Key_Right, Qt::NoModifier, middle + 1 },
        { Qt::Key_Right, Qt::ShiftModifier, middle + 11 },
        { Qt::Key_Left, Qt::NoModifier, middle + 10 },
        { Qt::Key_Left, Qt::ShiftModifier, middle },
        { Qt::Key_Left, Qt::ShiftModifier, middle - 10 },
    };
    for (const Step &step : steps) {
        key(step.key, step.modifiers);
        const Readout said = readout();
        ASSERT_EQ(said.graph, "y=sin(x)") << canvas->accessibleDescription().toStdString();
        EXPECT_EQ(columnOf(said.x), step.column);
        // y is the formula's at the x written, not a sample's.
        EXPECT_EQ(
            said.y, QStringLiteral("y = ") + plotter::RegionalNumber(std::sin(said.x), 'g', 6));
    }
    EXPECT_EQ(plotter->view(), DesignView) << "the arrows do not pan while tracing";

    key(Qt::Key_Escape);
    EXPECT_FALSE(trace->isChecked());
    EXPECT_FALSE(marks->isVisible());
    EXPECT_EQ(canvas->accessibleDescription(), plotDescription);
    key(Qt::Key_Right);
    EXPECT_EQ(plotter->view().left, DesignView.left + 2) << "after the trace the arrows pan again";
}

TEST_F(TraceTest, UpAndDownGoFromGraphToGraphAndAFailureIsWorded)
{
    plot(QStringLiteral("sin(x); cos(x); 1/x"));
    key(Qt::Key_T);
    const script::ScriptError division { script::err::DivisionByZero,
        script::ErrorDescription(script::err::DivisionByZero), 0 };
    // Up goes forward through the formulas as typed and Down goes back, and both wrap round: after
    // 1/x comes sin(x) again, and Down from sin(x) leads to 1/x. x stays 0 throughout.
    const struct {
        Qt::Key key;
        QString said;
    } steps[] = {
        { Qt::Key_Up, QStringLiteral("y=cos(x): x = 0; y = 1") },
        { Qt::Key_Up,
            QStringLiteral("y=1/x: x = 0; нет значения (%1)")
                .arg(QString::fromStdString(texts::EngineErrorMessage(division))) },
        { Qt::Key_Up, QStringLiteral("y=sin(x): x = 0; y = 0") },
        { Qt::Key_Down,
            QStringLiteral("y=1/x: x = 0; нет значения (%1)")
                .arg(QString::fromStdString(texts::EngineErrorMessage(division))) },
        { Qt::Key_Down, QStringLiteral("y=cos(x): x = 0; y = 1") },
    };
    for (const auto &step : steps) {
        key(step.key);
        EXPECT_EQ(canvas->accessibleDescription(), step.said);
    }
    // Past the failure the graph reads on.
    key(Qt::Key_Up);
    // The loop ended on cos(x), so the Up before this reaches 1/x at x = 0, and one column to the
    // right the division has a value again.
    key(Qt::Key_Right);
    const Readout said = readout();
    EXPECT_EQ(said.graph, "y=1/x");
    EXPECT_EQ(said.y, QStringLiteral("y = ") + plotter::RegionalNumber(1 / said.x, 'g', 6));
}

TEST_F(TraceTest, PlusAndMinusZoomAroundThePoint)
{
    plot(QStringLiteral("sin(x)"));
    key(Qt::Key_T);
    // Forty columns off the middle. At the middle, zooming around the view's centre and zooming
    // around the point would look the same.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Right, Qt::ShiftModifier);
    const double x = readout().x;
    // The point's place as a fraction of the view's width. Zooming around the point must leave
    // this fraction unchanged while the width shrinks.
    const double share = (x - DesignView.left) / DesignView.width();
    key(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(plotter->view().width(), DesignView.width() / plotter::ZoomStep);
    EXPECT_NEAR((x - plotter->view().left) / plotter->view().width(), share, 1e-12);
    EXPECT_EQ(readout().x, x) << "the point stays where it was";
    key(Qt::Key_Minus);
    EXPECT_NEAR(plotter->view().width(), DesignView.width(), 1e-12);
    EXPECT_TRUE(trace->isChecked());
}

TEST_F(TraceTest, TheMouseTakesThePointToItsColumn)
{
    plot(QStringLiteral("x^2"));
    QTest::mouseMove(canvas, atColumn(30));
    EXPECT_FALSE(trace->isChecked()) << "the mouse alone starts no trace";
    key(Qt::Key_T);
    for (const int column : { 400, 30 }) {
        const QPoint pos = atColumn(column);
        // A move with no button held, so it is a hover and not a drag. sendEvent() delivers it at
        // once, and the readout can be checked right after.
        QMouseEvent move(QEvent::MouseMove, pos, canvas->mapToGlobal(pos), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        const Readout said = readout();
        EXPECT_EQ(columnOf(said.x), column);
        EXPECT_EQ(
            said.y, QStringLiteral("y = ") + plotter::RegionalNumber(said.x * said.x, 'g', 6));
    }
}

// A key that came while a plot was busy is dropped before the trace sees it, as every input that
// waited behind a plot is.
TEST_F(TraceTest, AKeyThatWaitedBehindAPlotIsDropped)
{
    plot(QStringLiteral("cos(x)"));
    key(Qt::Key_T);
    // The short limit and the slow formula come after the trace has started, so it is the replot
    // by Return that runs out of time. The formula's value is still cos(x), since the length is
    // multiplied by 0.
    plotter->scriptControl().Timeout = 200;
    formula->setText(QStringLiteral("Len(Space(2097152)) * 0 + cos(x)"));
    const auto post = [this](QEvent *event, quint64 timestamp) {
        // The cast requires an input event, as a plain QEvent has no timestamp. postEvent() takes
        // ownership of what is passed in.
        static_cast<QInputEvent *>(event)->setTimestamp(timestamp);
        QCoreApplication::postEvent(canvas, event);
    };
    const quint64 start = 5'000'000;
    MessageBoxCatcher catcher;
    canvas->setFocus();
    // Posted events arrive in order: Return starts the plot, and the Right stamped 20 ms later is
    // already waiting behind it.
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier), start);
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier), start + 20);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(catcher.messages.size(), 1) << "the plot was cut short";

    // The next step starts from where the point stood before the plot.
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier), start + 60'000);
    QCoreApplication::sendPostedEvents();
    const Readout said = readout();
    EXPECT_EQ(said.graph, "y=Len(Space(2097152)) * 0 + cos(x)");
    // One column from the middle, for the late key alone. Had the waiting Right counted as well,
    // the point would stand two columns away.
    EXPECT_EQ(columnOf(said.x), image().width() / 2 + 1);
}

TEST_F(TraceTest, TheMenuStartsAndEndsTheTraceOnceThereIsAPlot)
{
    // With nothing plotted the key has no effect, and the menu's action is disabled.
    key(Qt::Key_T);
    EXPECT_FALSE(trace->isChecked());
    EXPECT_FALSE(trace->isEnabled());
    EXPECT_FALSE(marks->isVisible());

    plot(QStringLiteral("cos(x)"));
    ASSERT_TRUE(trace->isEnabled());
    trace->trigger();
    EXPECT_TRUE(trace->isChecked());
    EXPECT_TRUE(marks->isVisible());
    EXPECT_EQ(canvas->accessibleDescription(), "y=cos(x): x = 0; y = 1");
    trace->trigger();
    EXPECT_FALSE(trace->isChecked());
    EXPECT_FALSE(marks->isVisible());
}

} // namespace
