#pragma once

#include <QFrame>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPointF>

#include <cstddef>
#include <vector>

namespace plotter {

// The plotter's drawing canvas Pic: a white drawing area inside a sunken border, drawn on in a
// user scale of single-precision coordinates. Whatever falls outside the area is clipped. The
// picture lives in an image of the drawing area at the screen's device pixel ratio, so that lines,
// points and labels stay sharp on a high-density screen, and covering, uncovering or moving the
// window shows it again; only the next drawing changes it. What was drawn since the last clear is
// also kept as operations, so that the picture can be painted again as shapes onto any painter.
// Beyond the design, the canvas turns the wheel, a drag and its keys into requests to change the
// view, in the units of the scale it holds, once a drawing has set one; the window decides what
// they do.
class PlotCanvas : public QFrame {
    Q_OBJECT

public:
    explicit PlotCanvas(QWidget *parent = nullptr);

    // Fills the drawing area with the background colour; the ink becomes the foreground again.
    void clear();
    // Makes the given values the coordinates of the edges of the drawing area, whatever size it
    // takes later.
    void setScale(double left, double top, double right, double bottom);
    // The colour of what is drawn from now on.
    void setInk(QRgb ink) { m_ink = ink; }
    // The palette's button text colour, in which the design draws everything.
    QRgb foreground() const { return m_foreground; }
    // A line one device pixel wide in the ink; its end becomes the current position.
    void drawLine(double x1, double y1, double x2, double y2);
    // The one device pixel at (x, y) in the ink; (x, y) becomes the current position.
    void setPoint(double x, double y);
    // Makes (x, y) the current position without drawing.
    void moveTo(double x, double y);
    // Fills the pixels from that of (x1, y1) to that of (x2, y2), both included, with the ink.
    void fillBox(double x1, double y1, double x2, double y2);
    // The text with its top-left corner at the current position, only its glyphs painted.
    void printText(const QString &text);

    // The drawing area's picture, one image pixel to a device pixel of the area; its device pixel
    // ratio is the screen's, so that its device-independent size is the area's.
    const QImage &image() const { return m_image; }
    // The image pixel that holds the user point (x, y); it may lie outside the area.
    QPoint pixelOf(double x, double y) const;
    // The user point at a position given in image pixels: pixelOf's inverse.
    QPointF userOf(QPointF imagePixel) const;

    // Whether the image holds a drawing: it has been cleared since it was made for the area.
    bool hasPicture() const { return m_hasPicture; }
    // Paints the picture again onto painter, in device-independent pixels of the drawing area
    // from (0, 0): the ground, then every line, label and point of the drawing as a shape that
    // covers the image pixels it covers in the image. What falls outside the area is left for
    // the painter's device to clip.
    void paintPicture(QPainter &painter) const;

signals:
    // A click of the left mouse button on the canvas (a press released where it was, no drag), or
    // Space or Enter while it has the focus.
    void activated();
    // The right mouse button on the canvas, or the Menu key (or Shift+F10) while it has the
    // focus, asks for the canvas's menu at this point of the screen.
    void menuRequested(const QPoint &globalPos);
    // The wheel, + or - ask to scale the view about the user point (x, y), by a factor on each
    // axis (below 1 zooms in).
    void zoomRequested(double x, double y, double xFactor, double yFactor);
    // A drag or an arrow key asks to move the view by dx and dy units.
    void panRequested(double dx, double dy);
    // Home, G, P, Ctrl+C and Ctrl+S on the focused canvas.
    void homeRequested();
    void gridRequested();
    void pointsRequested();
    void copyRequested();
    void saveRequested();
    // The mouse moved over the canvas without a button, to the user abscissa x.
    void hovered(double x, const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Label {
        QPointF baseline; // the left end of the text's baseline, device-independent
        QString text;
    };
    enum class StrokeKind { Line, Box, Text, Points };
    // One drawing operation in the ink it was drawn in; consecutive points of one ink share one.
    struct Stroke {
        StrokeKind kind;
        QRgb ink;
        QLine ends; // a line's ends, a box's corners, in image pixels
        std::size_t first = 0; // the label, or the first of the points in m_points
        std::size_t count = 0; // the points
    };

    void fitImage();
    void fitScale();
    void changed();
    void paintFocusCue(QPainter &painter) const;
    QPointF userAt(QPointF widgetPos) const;
    bool requestByKey(const QKeyEvent *event);

    QImage m_image;
    bool m_hasPicture = false;
    // The drawing since the last clear, in image pixels: what paintPicture paints again.
    std::vector<Stroke> m_strokes;
    std::vector<QPoint> m_points; // inside the area only
    QList<Label> m_labels;
    QRgb m_foreground = 0;
    QRgb m_ink = 0;
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    // Image pixels per user unit, computed once per scale; until a drawing sets its own scale the
    // unit is the twip, 15 to the device-independent pixel.
    double m_xFactor = 1.0 / 15, m_yFactor = 1.0 / 15;
    bool m_scaleSet = false;
    double m_currentX = 0, m_currentY = 0;
    bool m_pressed = false;
    bool m_dragging = false; // the press has moved far enough to be a drag, and is no click
    QPointF m_pressedAt, m_draggedTo;
    bool m_updatePending = false;
    // The focus rectangle shows while the canvas is used from the keyboard; a click hides it, as
    // the desktop hides focus cues from mouse users, until a key or a keyboard focus change.
    bool m_focusCue = true;
};

} // namespace plotter
