/*
 * Moves a point along the plotted graphs by keys or mouse and reports its x and y. m_x is the
 * state that lasts; columns are worked out from it through the canvas, so the point keeps its x
 * while that stays in view. A move goes through moveToColumn, which picks x, then show, which
 * computes y and updates the mark, the readout and the accessible description. After a change of
 * picture or graphs, follow has to run to bring the state back into range.
 */
#include "plotter/trace.h"

#include "plotter/plotcanvas.h"
#include "plotter/plotmarks.h"
#include "plotter/plotview.h"
#include "plotter/regionalnumber.h"
#include "plotter/roundestnumber.h"
#include "shell/accessibletext.h"
#include "texts/engineerror.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

// Shift moves the point this many columns at a time.
constexpr int LongStep = 10;

} // namespace

Trace::Trace(PlotCanvas *canvas, PlotMarks *marks, Graphs &graphs, QWidget *window)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_marks(marks)
    , m_graphs(graphs)
    , m_window(window)
{
    canvas->installEventFilter(this);
}

int Trace::columns() const
{
    return m_canvas->image().width();
}

int Trace::columnOf(double x) const
{
    // The inner max keeps the upper bound at 0 or more without a picture, since std::clamp needs
    // its bounds in order.
    return std::clamp(m_canvas->pixelOf(x, 0).x(), 0, std::max(0, columns() - 1));
}

void Trace::start()
{
    if (!m_active && m_canvas->hasPicture() && m_graphs.tracedGraphs() > 0) {
        m_active = true;
        m_graph = 0;
        m_canvas->setFocus();
        moveToColumn(columns() / 2);
    }
    // Sent even when nothing started, so a listener that took the trace for active learns the true
    // state.
    emit activeChanged(m_active);
}

void Trace::stop()
{
    const bool was = m_active;
    m_active = false;
    m_marks->setTracedPoint(std::nullopt);
    if (was)
        emit activeChanged(false);
}

void Trace::follow()
{
    if (!m_active)
        return;
    if (!m_canvas->hasPicture() || m_graphs.tracedGraphs() == 0) {
        stop();
        return;
    }
    m_graph = std::min(m_graph, m_graphs.tracedGraphs() - 1);
    const double left = m_canvas->userOf({ 0, 0 }).x();
    const double right = m_canvas->userOf({ double(columns()), 0 }).x();
    // Written as a negation so that a NaN also moves the point to the middle.
    if (!(m_x >= left && m_x < right))
        placeAtColumn(columns() / 2);
    show(false);
}

void Trace::placeAtColumn(int column)
{
    column = std::clamp(column, 0, std::max(0, columns() - 1));
    // Any x between the column's two edges lies on the same pixel, so a round one can stand for
    // it: a column from 1.2371 to 1.2468 holds 1.24, which needs two decimals.
    const auto [x, decimals] = RoundestBetween(
        m_canvas->userOf({ double(column), 0 }).x(), m_canvas->userOf({ column + 1.0, 0 }).x());
    m_x = x;
    m_decimals = decimals;
}

void Trace::moveToColumn(int column)
{
    placeAtColumn(column);
    show(true);
}

void Trace::show(bool announce)
{
    const QString title = m_graphs.tracedTitle(m_graph);
    const script::Result<double> y = m_graphs.tracedValue(m_graph, m_x);
    const QString x = RegionalNumber(m_x, 'f', m_decimals);
    if (y.ok()) {
        m_y = y.value();
        // One arg call takes all three texts, so a % sequence inside a title is not replaced in
        // turn.
        m_readout = QStringLiteral("%1: x = %2; y = %3").arg(title, x, ReadoutText(*m_y));
    } else {
        m_y.reset();
        m_readout
            = QStringLiteral("%1: x = %2; нет значения (%3)")
                  .arg(title, x, QString::fromStdString(texts::EngineErrorMessage(y.error())));
    }
    m_marks->setTracedPoint(
        PlotMarks::TracedPoint { m_x, m_y, m_graphs.tracedInk(m_graph), m_readout });
    if (announce)
        shell::announceAtFocus(m_window, m_readout);
    m_canvas->setAccessibleDescription(m_readout);
}

bool Trace::handleKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_T && modifiers == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            m_active ? stop() : start();
        return m_active || m_canvas->hasPicture();
    }
    if (!m_active)
        return false;
    // Shift is how some keyboards reach +, and what moves the point ten columns.
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return false;
    const int count = m_graphs.tracedGraphs();
    switch (key) {
    case Qt::Key_Escape:
        stop();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = (shift ? LongStep : 1) * (key == Qt::Key_Left ? -1 : 1);
        moveToColumn(columnOf(m_x) + step);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // count - 1 steps back without going negative: of 3 graphs, Down from 0 gives (0 + 2) % 3
        // = 2. The remainder needs a count above 0, which start and follow check.
        m_graph = (m_graph + (key == Qt::Key_Up ? 1 : count - 1)) % count;
        show(true);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        const double top = m_canvas->userOf({ 0, 0 }).y();
        const double bottom = m_canvas->userOf({ 0, double(m_canvas->image().height()) }).y();
        // Zooms about the point while it is in view, else about the middle: between -1 and 3, a y
        // of 7 gives 1.
        const double y = m_y && *m_y <= top && *m_y >= bottom ? *m_y : (top + bottom) / 2;
        const double factor = key == Qt::Key_Minus ? ZoomStep : 1 / ZoomStep;
        emit zoomRequested(m_x, y, factor, factor);
        return true;
    }
    default:
        return false;
    }
}

bool Trace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_canvas)
        return false;
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent *>(event));
    if (event->type() == QEvent::MouseMove && m_active) {
        const auto *move = static_cast<const QMouseEvent *>(event);
        if (move->buttons() == Qt::NoButton) {
            // Widget units become image pixels: at ratio 2 and a contents edge of 10, position 150
            // is pixel 280.
            const QPointF at = (move->position() - m_canvas->contentsRect().topLeft())
                * m_canvas->image().devicePixelRatio();
            // floor turns -0.5 into -1, which the test below rejects; a plain cast would give
            // column 0.
            const int column = int(std::floor(at.x()));
            if (column != columnOf(m_x) && column >= 0 && column < columns())
                moveToColumn(column);
        }
    }
    return false;
}

} // namespace plotter
