// The legend of several graphs, through the real window: one line for each graph drawn, its
// text readable on the white canvas beside a stroke of the graph's colour.

#include "plotter/graphcolours.h"

#include "tests/support/contrast.h"
#include "tests/support/plotfixture.h"
#include "tests/support/widgettest.h"

#include <QStringList>

namespace {

class PlotLegendTest : public ::testing::Test, protected PlotFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showPlotter(main)); }

    // The legend's box in the top right corner, border included: its border is the only ink of
    // the foreground colour in the columns near the area's right edge above the x axis.
    QRect legendBox() const
    {
        const QRgb border = canvas->foreground();
        const int probe = image().width() - 6;
        int top = -1, bottom = -1;
        for (int y = 0; y < row(0); ++y) {
            if (image().pixel(probe, y) == border) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0)
            return {};
        int left = probe;
        while (left > 0 && image().pixel(left - 1, top) == border)
            --left;
        int right = probe;
        while (right + 1 < image().width() && image().pixel(right + 1, top) == border)
            ++right;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Constants far above the band, so that the legend is the only ink in the top right corner.
    static QString constants(int count)
    {
        QStringList formulas;
        for (int i = 0; i < count; ++i)
            formulas.append(QString::number(10 + i));
        return formulas.join(QStringLiteral("; "));
    }

    MainWindow main;
};

// Each further graph adds one line of text to the box.
TEST_F(PlotLegendTest, TheBoxHoldsOneLineForEachGraph)
{
    const int line = QFontMetrics(canvas->font()).height();
    plot(constants(2));
    const QRect two = legendBox();
    ASSERT_FALSE(two.isEmpty());
    EXPECT_GT(two.height(), 2 * line);
    for (int count = 3; count <= plotter::MostGraphs; ++count) {
        plot(constants(count));
        const QRect box = legendBox();
        EXPECT_EQ(box.top(), two.top()) << count;
        EXPECT_EQ(box.height() - two.height(), (count - 2) * line) << count;
    }
}

// The stroke beside each text carries the graph's colour; the text itself reaches 4.5 : 1 on the
// white canvas, which the lighter graph colours do not.
TEST_F(PlotLegendTest, EveryTextIsReadableOnTheCanvas)
{
    plot(constants(plotter::MostGraphs));
    const QRect box = legendBox();
    ASSERT_FALSE(box.isEmpty());
    const QRect inside = box.adjusted(1, 1, -1, -1);
    const int line = QFontMetrics(canvas->font()).height();
    const int padding = (inside.height() - plotter::MostGraphs * line) / 2;
    for (int entry = 0; entry < plotter::MostGraphs; ++entry) {
        SCOPED_TRACE(entry);
        const int top = inside.top() + padding + entry * line;
        // The stroke: the first ink of the line, a run of the graph's colour.
        const QRgb colour = plotter::GraphColour(entry, canvas->foreground());
        int strokeEnd = -1;
        for (int y = top; y < top + line && strokeEnd < 0; ++y) {
            int x = inside.left();
            while (x <= inside.right() && image().pixel(x, y) == White)
                ++x;
            if (x > inside.right() || image().pixel(x, y) != colour)
                continue;
            while (x <= inside.right() && image().pixel(x, y) == colour)
                ++x;
            strokeEnd = x;
        }
        ASSERT_GT(strokeEnd, inside.left()) << "a stroke of the graph's colour";
        double darkest = 1;
        for (int y = top; y < top + line; ++y)
            for (int x = strokeEnd + 1; x <= inside.right(); ++x)
                darkest = std::max(darkest, Contrast(image().pixel(x, y), White));
        EXPECT_GE(darkest, 4.5);
    }
}

// A formula of which no sample could be plotted is not listed beside the graphs that were drawn;
// the message names it.
TEST_F(PlotLegendTest, AFormulaThatDrewNothingIsNotListed)
{
    plot(constants(2));
    const QRect two = legendBox();
    MessageBoxCatcher catcher;
    plot(QStringLiteral("10; 1/(x-x); 11"));
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0].text, "y=1/(x-x): Деление на ноль");
    EXPECT_EQ(legendBox(), two);
}

} // namespace
