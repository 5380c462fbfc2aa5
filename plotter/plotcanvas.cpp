#include "plotter/plotcanvas.h"

#include "plotter/plotview.h"
#include "shell/twips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace plotter {

namespace {

// Pixel coordinates far outside the area are held here, so that a huge or infinite user value
// never overflows an int and a clipped line keeps its direction well enough.
constexpr double PixelLimit = 1 << 20;

// The pixel whose cell holds the coordinate (rounding down), without a call into the library's
// floor: it runs once for every sample of a plot.
int toPixel(double value)
{
    if (!(value > -PixelLimit))
        return int(-PixelLimit);
    if (value > PixelLimit)
        return int(PixelLimit);
    const int truncated = int(value);
    return value < truncated ? truncated - 1 : truncated;
}

// The arrow keys move the view by this part of it.
constexpr double PanStep = 0.1;

bool isActivationKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isMenuKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

PlotCanvas::PlotCanvas(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Pic"));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    m_foreground = palette.color(QPalette::ButtonText).rgb();
    m_ink = m_foreground;
    setMouseTracking(true);
}

void PlotCanvas::clear()
{
    fitImage();
    m_image.fill(palette().color(QPalette::Window));
    m_strokes.clear();
    m_points.clear();
    m_labels.clear();
    m_ink = m_foreground;
    m_hasPicture = true;
    changed();
}

void PlotCanvas::setScale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_scaleSet = true;
    fitImage();
    fitScale();
}

void PlotCanvas::fitScale()
{
    m_xFactor = m_image.width() / (m_right - m_left);
    m_yFactor = m_image.height() / (m_bottom - m_top);
}

QPoint PlotCanvas::pixelOf(double x, double y) const
{
    return { toPixel((x - m_left) * m_xFactor), toPixel((y - m_top) * m_yFactor) };
}

QPointF PlotCanvas::userOf(QPointF imagePixel) const
{
    return { m_left + imagePixel.x() / m_xFactor, m_top + imagePixel.y() / m_yFactor };
}

void PlotCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    m_currentX = x2;
    m_currentY = y2;
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    // The ends are image pixels, like the points: the painter works in image pixels, and the
    // cosmetic pen is one of them wide at every ratio.
    const qreal ratio = m_image.devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setPen(QPen(QColor(m_ink), 0, Qt::SolidLine));
    const QLine line(pixelOf(x1, y1), pixelOf(x2, y2));
    painter.drawLine(line);
    m_strokes.push_back({ StrokeKind::Line, m_ink, line });
    changed();
}

void PlotCanvas::setPoint(double x, double y)
{
    m_currentX = x;
    m_currentY = y;
    const QPoint p = pixelOf(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_image.width() || p.y() >= m_image.height())
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(p.y()))[p.x()] = m_ink;
    if (m_strokes.empty() || m_strokes.back().kind != StrokeKind::Points
        || m_strokes.back().ink != m_ink)
        m_strokes.push_back({ StrokeKind::Points, m_ink, {}, m_points.size() });
    ++m_strokes.back().count;
    m_points.push_back(p);
    changed();
}

void PlotCanvas::moveTo(double x, double y)
{
    m_currentX = x;
    m_currentY = y;
}

void PlotCanvas::fillBox(double x1, double y1, double x2, double y2)
{
    if (m_image.isNull())
        return;
    const QLine corners(pixelOf(x1, y1), pixelOf(x2, y2));
    QPainter painter(&m_image);
    const qreal ratio = m_image.devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.fillRect(QRect(corners.p1(), corners.p2()).normalized(), QColor(m_ink));
    m_strokes.push_back({ StrokeKind::Box, m_ink, corners });
    changed();
}

void PlotCanvas::printText(const QString &text)
{
    if (m_image.isNull())
        return;
    // In device-independent coordinates, so that the font keeps its size and its glyphs are
    // drawn at the image's full resolution.
    QPainter painter(&m_image);
    painter.setFont(font());
    painter.setPen(QColor(m_ink));
    const QPointF corner = QPointF(pixelOf(m_currentX, m_currentY)) / m_image.devicePixelRatio();
    const QPointF baseline = corner + QPointF(0, painter.fontMetrics().ascent());
    painter.drawText(baseline, text);
    m_strokes.push_back({ StrokeKind::Text, m_ink, {}, std::size_t(m_labels.size()) });
    m_labels.append({ baseline, text });
    changed();
}

void PlotCanvas::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

void PlotCanvas::fitImage()
{
    // A hidden canvas gets no resize event, yet a plot into it must still draw.
    const qreal ratio = devicePixelRatio();
    const QSize pixels = (QSizeF(contentsRect().size()) * ratio).toSize();
    if (m_image.size() == pixels && m_image.devicePixelRatio() == ratio)
        return;
    m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(palette().color(QPalette::Window));
    m_hasPicture = false;
    m_strokes.clear();
    m_points.clear();
    m_labels.clear();
    // The edges of a scale stay where they are on an image of another size.
    if (m_scaleSet)
        fitScale();
    else
        m_xFactor = m_yFactor = ratio / shell::TwipsPerPixel;
}

void PlotCanvas::paintPicture(QPainter &painter) const
{
    const qreal ratio = m_image.devicePixelRatio();
    painter.save();
    painter.fillRect(
        QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), palette().color(QPalette::Window));
    painter.setFont(font());
    // Labels in device-independent pixels; the rest in image pixels, where a line runs from the
    // middle of its first pixel to the middle of its last with square caps, one pixel wide, and
    // a point or a box fills its pixels.
    const QTransform labels = painter.transform();
    const QTransform pixels = QTransform::fromScale(1 / ratio, 1 / ratio) * labels;
    const QPointF middle(0.5, 0.5);
    for (const Stroke &stroke : m_strokes) {
        const QColor ink(stroke.ink);
        switch (stroke.kind) {
        case StrokeKind::Text:
            painter.setTransform(labels);
            painter.setPen(ink);
            painter.drawText(
                m_labels[qsizetype(stroke.first)].baseline, m_labels[qsizetype(stroke.first)].text);
            break;
        case StrokeKind::Line:
            painter.setTransform(pixels);
            painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(
                QPointF(stroke.ends.p1()) + middle, QPointF(stroke.ends.p2()) + middle);
            break;
        case StrokeKind::Box:
            painter.setTransform(pixels);
            painter.fillRect(QRect(stroke.ends.p1(), stroke.ends.p2()).normalized(), ink);
            break;
        case StrokeKind::Points: {
            painter.setTransform(pixels);
            QList<QRectF> squares;
            squares.reserve(qsizetype(stroke.count));
            for (std::size_t i = stroke.first; i < stroke.first + stroke.count; ++i)
                squares.append(QRectF(m_points[i], QSizeF(1, 1)));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawRects(squares);
            break;
        }
        }
    }
    painter.restore();
}

void PlotCanvas::changed()
{
    // One repaint for a whole plot: the points of a click are painted when it returns.
    if (!m_updatePending) {
        m_updatePending = true;
        update();
    }
}

void PlotCanvas::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    m_updatePending = false;
    QPainter painter(this);
    // At a fractional ratio the image may reach a part of a pixel beyond the area.
    painter.setClipRect(contentsRect());
    if (!m_image.isNull())
        painter.drawImage(contentsRect().topLeft(), m_image);
    if (hasFocus() && m_focusCue)
        paintFocusCue(painter);
}

// Drawn over the picture on the screen only: the image, and so the picture, never holds it.
void PlotCanvas::paintFocusCue(QPainter &painter) const
{
    painter.setPen(QPen(QColor(m_foreground), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}

QPointF PlotCanvas::userAt(QPointF widgetPos) const
{
    return userOf((widgetPos - contentsRect().topLeft()) * m_image.devicePixelRatio());
}

void PlotCanvas::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_dragging = false;
    m_pressedAt = m_draggedTo = event->position();
    if (m_focusCue) {
        m_focusCue = false;
        update();
    }
    QFrame::mousePressEvent(event);
}

void PlotCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // A release dropped while the window was busy ends the press as well.
    if (!(event->buttons() & Qt::LeftButton))
        m_pressed = m_dragging = false;
    const QPointF at = event->position();
    if (!m_pressed) {
        emit hovered(userAt(at).x(), event->globalPosition().toPoint());
        QFrame::mouseMoveEvent(event);
        return;
    }
    // A hand that trembles during a click moves the mouse a little: that is still a click. Until
    // a drawing sets the scale, there is no view to move.
    if (!m_scaleSet)
        return;
    if (!m_dragging && (at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const QPointF from = userAt(m_draggedTo), to = userAt(at);
    m_draggedTo = at;
    emit panRequested(from.x() - to.x(), from.y() - to.y());
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && !m_dragging && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = m_dragging = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit activated();
}

void PlotCanvas::wheelEvent(QWheelEvent *event)
{
    // Some systems turn the wheel with Shift into a horizontal one.
    const QPoint turned = event->angleDelta();
    const int eighths = turned.y() != 0 ? turned.y() : turned.x();
    if (eighths == 0 || !m_scaleSet) {
        QFrame::wheelEvent(event);
        return;
    }
    event->accept();
    const double factor = std::pow(ZoomStep, -eighths / 120.0);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPointF at = userAt(event->position());
    emit zoomRequested(at.x(), at.y(), modifiers & Qt::ShiftModifier ? 1 : factor,
        modifiers & Qt::ControlModifier ? 1 : factor);
}

// The keys that change the view or copy and save; whether the key was one of them.
bool PlotCanvas::requestByKey(const QKeyEvent *event)
{
    if (!m_scaleSet)
        return false;
    const Qt::KeyboardModifiers modifiers
        = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_S)) {
        if (event->isAutoRepeat())
            return true;
        if (key == Qt::Key_C)
            emit copyRequested();
        else
            emit saveRequested();
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    const QPointF corner = userOf({ 0, 0 });
    const QPointF far = userOf(QPointF(m_image.width(), m_image.height()));
    const double width = far.x() - corner.x(), height = corner.y() - far.y();
    const QPointF centre = (corner + far) / 2;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        emit zoomRequested(centre.x(), centre.y(), 1 / ZoomStep, 1 / ZoomStep);
        return true;
    case Qt::Key_Minus:
        emit zoomRequested(centre.x(), centre.y(), ZoomStep, ZoomStep);
        return true;
    case Qt::Key_Left:
        emit panRequested(-width * PanStep, 0);
        return true;
    case Qt::Key_Right:
        emit panRequested(width * PanStep, 0);
        return true;
    case Qt::Key_Up:
        emit panRequested(0, height * PanStep);
        return true;
    case Qt::Key_Down:
        emit panRequested(0, -height * PanStep);
        return true;
    case Qt::Key_Home:
        emit homeRequested();
        return true;
    case Qt::Key_G:
        if (!event->isAutoRepeat())
            emit gridRequested();
        return true;
    case Qt::Key_P:
        if (!event->isAutoRepeat())
            emit pointsRequested();
        return true;
    default:
        return false;
    }
}

void PlotCanvas::keyPressEvent(QKeyEvent *event)
{
    const bool menu = isMenuKey(event);
    if (!menu && !isActivationKey(event) && !requestByKey(event)) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_focusCue) {
        m_focusCue = true;
        update();
    }
    if (menu) {
        emit menuRequested(mapToGlobal(contentsRect().center()));
        return;
    }
    // A held key plots once, not once for every repeat that piles up behind a long plot.
    if (isActivationKey(event) && !event->isAutoRepeat())
        emit activated();
}

void PlotCanvas::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        m_focusCue = true;
    QFrame::focusInEvent(event);
}

// The Menu key opens the menu by its own press, on every platform: the press carries the time by
// which a key that waited behind a plot is dropped, and the menu event that some platforms make of
// it does not; that event is taken here so that it reaches no other window.
void PlotCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard)
        emit menuRequested(event->globalPos());
}

} // namespace plotter
