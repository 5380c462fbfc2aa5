// The labels of the axes away from the design's view: every view within the limits is labelled,
// a label stands whole inside the canvas or not at all, and the canvas's description tells the
// edges of a narrow view apart.

#include "plotter/plotaxes.h"
#include "plotter/plotcanvas.h"
#include "plotter/plotview.h"

#include "tests/support/localeguard.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using plotter::PlotView;

// The narrowest span from at that the doubles there can hold: NarrowestSpan, or the distance to
// the next double where that is wider.
std::pair<double, double> narrowestFrom(double at)
{
    double far = at + plotter::NarrowestSpan;
    if (far - at < plotter::NarrowestSpan)
        far = std::nextafter(far, std::numeric_limits<double>::infinity());
    return { at, far };
}

int inkIn(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

// Far out along either axis and at the narrowest span the labels are counted and drawn like
// anywhere else; the grid, which runs at every label, too.
TEST(PlotLabels, EveryViewWithinTheLimitsIsLabelled)
{
    plotter::PlotCanvas canvas;
    canvas.setGeometry(0, 0, 537, 281);
    for (const double at : { 1e8, -1e8, 2e8, 1e14, -1e14, 1e15 - 1, -1e15 }) {
        const auto [low, high] = narrowestFrom(at);
        for (const PlotView &view :
            { PlotView { low, high, -2, 2 }, PlotView { -10, 10, low, high } }) {
            SCOPED_TRACE(testing::Message() << view.left << " " << view.bottom);
            ASSERT_TRUE(plotter::PannedView(view, 0, 0)) << "within the limits";
            canvas.clear();
            canvas.setScale(view.left, view.top, view.right, view.bottom);
            plotter::DrawAxes(canvas, view, true);
            EXPECT_GT(inkIn(canvas.image()), 0);
        }
    }
}

class PlotLabelsTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    testsupport::LocaleGuard locale { QLocale(QLocale::Russian) };

    // One notch of the wheel over the widget position of the user point (x, y).
    void zoomInAt(double x, double y)
    {
        const PlotView &view = plotter->view();
        const QRect area = canvas->contentsRect();
        const QPointF pos = QPointF(area.topLeft())
            + QPointF((x - view.left) / view.width() * area.width(),
                (view.top - y) / view.height() * area.height());
        QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
        QApplication::processEvents();
    }

    MainWindow main;
};

// As a user found it: the view zoomed out, panned far along x with the arrow keys, then zoomed in
// on x alone with Ctrl and the wheel as far as it goes; every step is drawn and labelled.
TEST_F(PlotLabelsTest, APanFarOutAndAZoomInOnXAreDrawn)
{
    plot(QStringLiteral("cos(x)"));
    const QPointF centre = QRectF(canvas->contentsRect()).center();
    const auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(centre, canvas->mapToGlobal(centre), QPoint(),
                QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                false);
            QApplication::sendEvent(canvas, &event);
        }
        QApplication::processEvents();
    };
    turn(-70, Qt::NoModifier);
    ASSERT_GT(plotter->view().width(), 5e5);
    canvas->setFocus();
    for (int i = 0; i < 2000; ++i)
        QCoreApplication::postEvent(canvas, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    ASSERT_GT(plotter->view().left, 1e8);
    turn(140, Qt::ControlModifier);
    EXPECT_LT(plotter->view().width(), 2e-6);
    EXPECT_GT(plotter->view().left, 1e8);
    EXPECT_TRUE(canvas->accessibleDescription().endsWith(QStringLiteral("4000 точек из 4000")))
        << canvas->accessibleDescription().toStdString();
    int labelled = 0;
    const int axis = canvas->pixelOf(0, 0).y();
    for (int x = 0; x < image().width(); ++x)
        labelled += inked(x, axis + 5);
    EXPECT_GT(labelled, 5) << "the x axis's labels";
}

// The x axis's labels hang below it from their ticks: near the right edge a label that would not
// fit is left out, so no ink of a label reaches the last columns. Zoomed in step by step around
// 5,98124 the labels grow long and their ticks fall anywhere.
TEST_F(PlotLabelsTest, ALabelIsShownWholeOrNotAtAll)
{
    plot(QStringLiteral("100"));
    const int band = QFontMetrics(canvas->font()).height();
    for (int notch = 0; notch < 80; ++notch) {
        zoomInAt(5.98124, 0);
        const int axis = canvas->pixelOf(0, 0).y();
        for (int y = axis + 1; y <= axis + band && y < image().height(); ++y) {
            for (int x = image().width() - 2; x < image().width(); ++x)
                ASSERT_FALSE(inked(x, y))
                    << "notch " << notch << ", view from " << plotter->view().left << " to "
                    << plotter->view().right << ": ink at " << x << ", " << y;
        }
    }
}

// At the narrowest span the description gives as many digits as tell the edges apart, with the
// regional separator; a wide view keeps its short figures.
TEST_F(PlotLabelsTest, TheDescriptionTellsTheEdgesOfANarrowViewApart)
{
    plot(QStringLiteral("100"));
    for (int notch = 0; notch < 80; ++notch)
        zoomInAt(5.98124, 0.5);
    const PlotView &view = plotter->view();
    ASSERT_LT(view.height(), 2e-6);
    const QRegularExpressionMatch said
        = QRegularExpression(QStringLiteral("^x от (\\S+) до (\\S+), y от (\\S+) до (\\S+);"))
              .match(canvas->accessibleDescription());
    ASSERT_TRUE(said.hasMatch()) << canvas->accessibleDescription().toStdString();
    const double edges[] = { view.left, view.right, view.bottom, view.top };
    for (int i = 0; i < 4; ++i) {
        const QString text = said.captured(i + 1);
        EXPECT_TRUE(text.contains(QLatin1Char(','))) << text.toStdString();
        bool read = false;
        EXPECT_NEAR(QLocale().toDouble(text, &read), edges[i], view.width() / 10)
            << text.toStdString();
        EXPECT_TRUE(read) << text.toStdString();
    }
    EXPECT_NE(said.captured(1), said.captured(2));
    EXPECT_NE(said.captured(3), said.captured(4));

    QTest::keyClick(canvas, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_TRUE(canvas->accessibleDescription().startsWith(
        QStringLiteral("x от -10 до 10, y от -2 до 2;")));
}

} // namespace
