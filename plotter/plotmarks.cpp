#include "plotter/plotmarks.h"

#include "plotter/plotcanvas.h"
#include "plotter/regionalnumber.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace plotter {

namespace {

// In device-independent pixels: a ring's radius and how near the mouse must come to it.
constexpr double RingRadius = 4;
constexpr double TipReach = RingRadius + 2;
constexpr double PointRadius = 3.5;
// The readout's box: its distance from the point and its margin around the text.
constexpr int ReadoutOffset = 8;
constexpr int ReadoutMargin = 3;

} // namespace

PlotMarks::PlotMarks(PlotCanvas *canvas)
    : QWidget(canvas)
    , m_canvas(canvas)
{
    setObjectName(QStringLiteral("PicMarks"));
    setAccessibleName(QStringLiteral("Отметки на графике"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(canvas->contentsRect());
    canvas->installEventFilter(this);
    hide();
}

void PlotMarks::setRings(std::vector<Ring> rings)
{
    m_rings = std::move(rings);
    showIfMarked();
}

void PlotMarks::setTracedPoint(std::optional<TracedPoint> point)
{
    m_traced = std::move(point);
    showIfMarked();
}

void PlotMarks::showIfMarked()
{
    setVisible(!m_rings.empty() || m_traced);
    update();
}

QPointF PlotMarks::placeOf(double x, double y) const
{
    const qreal ratio = m_canvas->image().devicePixelRatio();
    return (QPointF(m_canvas->pixelOf(x, y)) + QPointF(0.5, 0.5)) / ratio;
}

QString PlotMarks::tipAt(QPoint canvasPos) const
{
    const QPointF at = QPointF(canvasPos - geometry().topLeft());
    QStringList tips;
    for (const Ring &ring : m_rings) {
        const QPointF d = placeOf(ring.x, ring.y) - at;
        if (std::hypot(d.x(), d.y()) > TipReach)
            continue;
        const QString tip = QStringLiteral("%1: x = %2; y = %3")
                                .arg(ring.kind, ReadoutText(ring.x), ReadoutText(ring.y));
        if (!tips.contains(tip))
            tips.append(tip);
    }
    return tips.join(QLatin1Char('\n'));
}

bool PlotMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::Resize)
        setGeometry(m_canvas->contentsRect());
    return QWidget::eventFilter(watched, event);
}

void PlotMarks::paintEvent(QPaintEvent *)
{
    if (!m_canvas->hasPicture())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Ring &ring : m_rings) {
        painter.setPen(QPen(QColor(ring.ink), 1.5));
        painter.drawEllipse(placeOf(ring.x, ring.y), RingRadius, RingRadius);
    }
    if (m_traced)
        paintReadout(painter, *m_traced);
}

// The point as a disc in its graph's colour, and the readout in a box of the canvas's colours
// beside it, turned to whichever side keeps it inside the area.
void PlotMarks::paintReadout(QPainter &painter, const TracedPoint &point) const
{
    const QColor ground = m_canvas->palette().color(QPalette::Window);
    const QColor text(m_canvas->foreground());
    const QRectF area = rect();
    QPointF at(placeOf(point.x, 0).x(), area.center().y());
    if (point.y && std::isfinite(*point.y)) {
        const QPointF place = placeOf(point.x, *point.y);
        if (area.contains(place)) {
            at = place;
            painter.setPen(QPen(ground, 1));
            painter.setBrush(QColor(point.ink));
            painter.drawEllipse(at, PointRadius, PointRadius);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(m_canvas->font());
    const QFontMetrics metrics(m_canvas->font());
    const QSize size = metrics.size(Qt::TextSingleLine, point.readout)
        + QSize(2 * ReadoutMargin, 2 * ReadoutMargin);
    QRect box(
        QPoint(int(at.x()) + ReadoutOffset, int(at.y()) - ReadoutOffset - size.height()), size);
    if (box.right() > area.right())
        box.moveRight(int(at.x()) - ReadoutOffset);
    if (box.top() < 0)
        box.moveTop(int(at.y()) + ReadoutOffset);
    box.moveLeft(std::max(0, std::min(box.left(), int(area.right()) - box.width())));
    box.moveTop(std::max(0, std::min(box.top(), int(area.bottom()) - box.height())));
    painter.setPen(QPen(QColor(point.ink), 1));
    painter.setBrush(ground);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(text);
    painter.drawText(box.adjusted(ReadoutMargin, ReadoutMargin, -ReadoutMargin, -ReadoutMargin),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, point.readout);
}

} // namespace plotter
