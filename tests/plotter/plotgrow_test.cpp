// The plotter's window resized and maximized, through the real window: the canvas grows with it,
// T and the labels stay below it, the view keeps its ranges; at the design's size everything is
// as designed.

#include "plotter/plotview.h"
#include "shell/twips.h"

#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QLabel>
#include <QMdiArea>

namespace {

using shell::twipsRect;

class PlotGrowTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // The frame made larger by the given pixels, and the events of the change handled.
    void grow(int dx, int dy)
    {
        sub->resize(sub->size() + QSize(dx, dy));
        QApplication::processEvents();
    }

    // Where the design puts each control, moved down by dy pixels; the canvas widened and
    // heightened by dx and dy.
    void expectLayout(int dx, int dy)
    {
        EXPECT_EQ(form->size(), shell::twipsSize(8295, 5400) + QSize(dx, dy));
        EXPECT_EQ(canvas->geometry(), twipsRect(120, 120, 8055, 4215).adjusted(0, 0, dx, dy));
        EXPECT_EQ(image().size(), canvas->contentsRect().size() * canvas->devicePixelRatio());
        EXPECT_EQ(formula->geometry(), twipsRect(480, 4560, 4215, 375).translated(0, dy));
        EXPECT_EQ(control<QLabel>(form, "Label1")->geometry(),
            twipsRect(120, 4560, 255, 255).translated(0, dy));
        EXPECT_EQ(control<QLabel>(form, "Label2")->geometry(),
            twipsRect(0, 4920, 7455, 495).translated(0, dy));
    }

    MainWindow main;
};

TEST_F(PlotGrowTest, TheWindowCanBeResizedAndMaximizedFromTheDesignsSize)
{
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_NE(sub->minimumSize(), sub->maximumSize());
    expectLayout(0, 0);
    // The design's size is the smallest: everything designed keeps its place.
    const QSize designed = sub->size();
    sub->resize(designed - QSize(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), designed);

    grow(150, 90);
    expectLayout(150, 90);
    sub->showMaximized();
    QApplication::processEvents();
    const QSize grown = form->size() - shell::twipsSize(8295, 5400);
    EXPECT_GT(grown.width(), 0);
    EXPECT_GT(grown.height(), 0);
    expectLayout(grown.width(), grown.height());
    sub->showNormal();
    QApplication::processEvents();
    expectLayout(150, 90);
}

// The frame around the canvas follows it.
TEST_F(PlotGrowTest, TheFrameOutlinesTheGrownCanvas)
{
    grow(120, 60);
    const QImage shot = form->grab().toImage();
    const int ratio = int(shot.devicePixelRatio());
    const auto pixel = [&](int x, int y) { return shot.pixel(x * ratio, y * ratio); };
    const QRgb line = form->palette().color(QPalette::WindowText).rgb();
    const int right = shell::twips(8280) + 120, bottom = shell::twips(4440) + 60;
    for (int x = 0; x <= right; x += 23) {
        EXPECT_EQ(pixel(x, 0), line) << x;
        EXPECT_EQ(pixel(x, bottom), line) << x;
    }
    for (int y = 0; y <= bottom; y += 17) {
        EXPECT_EQ(pixel(0, y), line) << y;
        EXPECT_EQ(pixel(right, y), line) << y;
    }
    EXPECT_NE(pixel(shell::twips(8280), 10), line) << "the design's right edge moved";
}

// A resize redraws the last plot at the new size in the same view: the axes stay at the view's
// zero, the curve at its values; back at the design's size the picture is the designed one.
TEST_F(PlotGrowTest, TheViewKeepsItsRangesAndOnlyTheScaleChanges)
{
    plot(QStringLiteral("cos(x)"));
    const QImage designed = image().copy();
    grow(200, 100);
    expectLayout(200, 100);
    EXPECT_EQ(plotter->view(), plotter::DesignView);
    ASSERT_TRUE(canvas->hasPicture());
    EXPECT_EQ(row(0), image().height() / 2);
    EXPECT_EQ(column(0), image().width() / 2);
    for (int x = 0; x < image().width(); ++x)
        ASSERT_TRUE(inked(x, row(0))) << "x axis at column " << x;
    EXPECT_TRUE(inked(column(3.14159), row(-1)));
    EXPECT_TRUE(inked(column(0.001), row(1)));

    // Another view: after the resize it still spans the same ranges.
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Plus);
    QApplication::processEvents();
    const plotter::PlotView view = plotter->view();
    grow(-80, 40);
    EXPECT_EQ(plotter->view(), view);
    EXPECT_EQ(canvas->pixelOf(view.right, view.bottom), QPoint(image().width(), image().height()));

    QTest::keyClick(canvas, Qt::Key_Home);
    grow(-120, -140);
    expectLayout(0, 0);
    EXPECT_EQ(image(), designed);
}

// Before the first click there is nothing to redraw: the grown canvas stays blank.
TEST_F(PlotGrowTest, ABlankCanvasStaysBlank)
{
    grow(100, 100);
    expectLayout(100, 100);
    for (int y = 0; y < image().height(); y += 3)
        for (int x = 0; x < image().width(); x += 3)
            ASSERT_FALSE(inked(x, y)) << x << ", " << y;
    EXPECT_FALSE(canvas->hasPicture());
}

} // namespace
