#include "plotter/plotcanvas.h"

#include "shell/twips.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
}

void PlotCanvas::clear()
{
    fitImage();
    m_image.fill(palette().color(QPalette::Window));
    m_lines.clear();
    m_points.clear();
    m_labels.clear();
    m_hasPicture = true;
    changed();
}

void PlotCanvas::setScale(float left, float top, float right, float bottom)
{
    fitImage();
    m_left = left;
    m_top = top;
    m_xFactor = m_image.width() / (double(right) - double(left));
    m_yFactor = m_image.height() / (double(bottom) - double(top));
    m_scaleSet = true;
}

QPoint PlotCanvas::pixelOf(float x, float y) const
{
    return { toPixel((double(x) - m_left) * m_xFactor), toPixel((double(y) - m_top) * m_yFactor) };
}

void PlotCanvas::drawLine(float x1, float y1, float x2, float y2)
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
    painter.setPen(QPen(QColor(m_foreground), 0, Qt::SolidLine));
    const QLine line(pixelOf(x1, y1), pixelOf(x2, y2));
    painter.drawLine(line);
    m_lines.append(line);
    changed();
}

void PlotCanvas::setPoint(float x, float y)
{
    m_currentX = x;
    m_currentY = y;
    const QPoint p = pixelOf(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_image.width() || p.y() >= m_image.height())
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(p.y()))[p.x()] = m_foreground;
    m_points.push_back(p);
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
    painter.setPen(QColor(m_foreground));
    const QPointF corner = QPointF(pixelOf(m_currentX, m_currentY)) / m_image.devicePixelRatio();
    const QPointF baseline = corner + QPointF(0, painter.fontMetrics().ascent());
    painter.drawText(baseline, text);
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
    m_lines.clear();
    m_points.clear();
    m_labels.clear();
    if (!m_scaleSet)
        m_xFactor = m_yFactor = ratio / design::TwipsPerPixel;
}

void PlotCanvas::paintPicture(QPainter &painter) const
{
    const QColor ink(m_foreground);
    const qreal ratio = m_image.devicePixelRatio();
    painter.save();
    painter.fillRect(
        QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), palette().color(QPalette::Window));
    painter.setFont(font());
    painter.setPen(ink);
    for (const Label &label : m_labels)
        painter.drawText(label.baseline, label.text);

    // In image pixels: a line runs from the middle of its first pixel to the middle of its last
    // with square caps, one pixel wide, and a point fills its pixel.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::SquareCap));
    const QPointF middle(0.5, 0.5);
    for (const QLine &line : m_lines)
        painter.drawLine(QPointF(line.p1()) + middle, QPointF(line.p2()) + middle);
    QList<QRectF> pixels;
    pixels.reserve(qsizetype(m_points.size()));
    for (const QPoint &p : m_points)
        pixels.append(QRectF(p, QSizeF(1, 1)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRects(pixels);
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

void PlotCanvas::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_focusCue) {
        m_focusCue = false;
        update();
    }
    QFrame::mousePressEvent(event);
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit activated();
}

void PlotCanvas::keyPressEvent(QKeyEvent *event)
{
    const bool menu = isMenuKey(event);
    if (!menu && !isActivationKey(event)) {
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
    if (!event->isAutoRepeat())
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
