#include "plotter/plotaxes.h"

#include "plotter/plotcanvas.h"
#include "plotter/plotticks.h"
#include "texts/numtext.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace plotter {

namespace {

constexpr int FirstTick = -10;
constexpr int LastTick = 10;

// Device-independent pixels left free between two labels of the x axis and of the y axis.
constexpr double LabelGapX = 8;
constexpr double LabelGapY = 2;

struct AxisTicks {
    plotter::TickStep step;
    std::vector<double> at;
};

AxisTicks designTicks()
{
    AxisTicks ticks;
    for (int i = FirstTick; i <= LastTick; ++i)
        ticks.at.push_back(i);
    return ticks;
}

// The designed axes: the tick point lies on the axis and leaves no mark, it puts the current
// position where the label goes. The y axis takes the same 21 ticks although only -2..2 is shown.
void drawDesignAxes(PlotCanvas &canvas)
{
    canvas.drawLine(-10, 0, 10, 0);
    for (int i = FirstTick; i <= LastTick; ++i) {
        canvas.setPoint(float(i), 0);
        canvas.printText(TickLabel(i));
    }
    canvas.drawLine(0, 2, 0, -2);
    for (int i = FirstTick; i <= LastTick; ++i) {
        canvas.setPoint(0, float(i));
        canvas.printText(TickLabel(i));
    }
}

class AxisLabels {
public:
    explicit AxisLabels(const PlotCanvas &canvas)
        : m_metrics(canvas.font())
        , m_separator(QLocale().decimalPoint().toStdString())
    {
    }

    QString text(double value, const plotter::TickStep &step) const
    {
        return QString::fromStdString(plotter::TickText(value, step, m_separator));
    }

    int width(const QString &text) const { return m_metrics.horizontalAdvance(text); }
    int height() const { return m_metrics.height(); }

    // The widest label of the ticks from low to high: that of one of the ends, which carry the
    // most digits.
    int widest(double low, double high, const plotter::TickStep &step) const
    {
        const std::vector<double> ticks = plotter::TicksBetween(low, high, step);
        if (ticks.empty())
            return 0;
        return std::max(width(text(ticks.front(), step)), width(text(ticks.back(), step)));
    }

private:
    QFontMetrics m_metrics;
    std::string m_separator;
};

// Far from the origin the doubles lie further apart than a pixel of a narrow view: a step spans
// at least this many of their spacings, so that the ticks are distinct doubles and their labels,
// whose last digit stands for a fifth of the step or more, say them exactly.
constexpr double LeastDoublesPerStep = 16;

// The smallest step whose labels keep apart along an axis from low to high of the given length.
template <typename Room>
plotter::TickStep stepFor(double low, double high, double pixels, Room room)
{
    const double span = high - low;
    const double far = std::max(std::fabs(low), std::fabs(high));
    const double spacing = std::nextafter(far, std::numeric_limits<double>::infinity()) - far;
    plotter::TickStep step
        = plotter::SmallestTickStep(std::max(span / pixels, LeastDoublesPerStep * spacing));
    while (step.size() * pixels / span < room(step))
        step = step.next();
    return step;
}

void drawGrid(
    PlotCanvas &canvas, const plotter::PlotView &view, const AxisTicks &x, const AxisTicks &y)
{
    canvas.setInk(GridColour);
    for (const double t : x.at)
        canvas.drawLine(t, view.top, t, view.bottom);
    for (const double t : y.at)
        canvas.drawLine(view.left, t, view.right, t);
    canvas.setInk(canvas.foreground());
}

// An axis is drawn where the view holds it; its labels stand beside it, or at the canvas's edge
// when it lies outside, always whole inside the drawing area: a label that would reach past the
// edge is left out.
void drawViewAxes(PlotCanvas &canvas, const plotter::PlotView &view, const AxisLabels &labels,
    const AxisTicks &x, const AxisTicks &y)
{
    const QSize area = canvas.image().size();
    const qreal ratio = canvas.image().devicePixelRatio();
    const QPoint origin = canvas.pixelOf(0, 0);
    const bool xAxisShown = view.bottom <= 0 && 0 <= view.top;
    const bool yAxisShown = view.left <= 0 && 0 <= view.right;
    if (xAxisShown)
        canvas.drawLine(view.left, 0, view.right, 0);
    if (yAxisShown)
        canvas.drawLine(0, view.top, 0, view.bottom);

    const int labelHeight = int(labels.height() * ratio);
    const int labelRow = std::clamp(origin.y(), 0, std::max(0, area.height() - labelHeight));
    const double rowY = canvas.userOf({ 0, labelRow + 0.5 }).y();
    for (const double t : x.at) {
        const QString text = labels.text(t, x.step);
        // The labels stand further apart than the widest of them is wide: only the last can
        // reach past the edge.
        if (t == x.at.back()
            && canvas.pixelOf(t, rowY).x() + int(labels.width(text) * ratio) > area.width())
            continue;
        canvas.moveTo(t, rowY);
        canvas.printText(text);
    }
    const int widest = labels.widest(view.bottom, view.top, y.step);
    const int labelColumn
        = std::clamp(origin.x(), 0, std::max(0, area.width() - int(widest * ratio)));
    const double columnX = canvas.userOf({ labelColumn + 0.5, 0 }).x();
    for (const double t : y.at) {
        // A label of the y axis gives way to the x axis's labels where it would cross them; the
        // two labels of the origin coincide, as in the design.
        const bool atOrigin = t == 0 && xAxisShown && yAxisShown;
        const int tickRow = canvas.pixelOf(0, t).y();
        if ((!atOrigin && std::abs(tickRow - labelRow) < labelHeight)
            || tickRow + labelHeight > area.height())
            continue;
        canvas.moveTo(columnX, t);
        canvas.printText(labels.text(t, y.step));
    }
}

} // namespace

QString TickLabel(int i)
{
    return QString::fromStdString(texts::PlainTextFromSingle(float(i))) + QLatin1Char(' ');
}

void DrawAxes(PlotCanvas &canvas, const plotter::PlotView &view, bool grid)
{
    if (view == plotter::DesignView) {
        if (grid)
            drawGrid(canvas, view, designTicks(), designTicks());
        drawDesignAxes(canvas);
        return;
    }
    const AxisLabels labels(canvas);
    const QSizeF area = canvas.image().deviceIndependentSize();
    AxisTicks x, y;
    x.step = stepFor(view.left, view.right, area.width(), [&](const plotter::TickStep &step) {
        return labels.widest(view.left, view.right, step) + LabelGapX;
    });
    y.step = stepFor(view.bottom, view.top, area.height(),
        [&](const plotter::TickStep &) { return labels.height() + LabelGapY; });
    x.at = plotter::TicksBetween(view.left, view.right, x.step);
    y.at = plotter::TicksBetween(view.bottom, view.top, y.step);
    if (grid)
        drawGrid(canvas, view, x, y);
    drawViewAxes(canvas, view, labels, x, y);
}

} // namespace plotter
