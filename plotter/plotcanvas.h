#pragma once

#include <QFrame>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPointF>

#include <vector>

// The plotter's drawing canvas Pic: a white drawing area inside a sunken border, drawn on in a
// user scale of single-precision coordinates. Whatever falls outside the area is clipped. The
// picture lives in an image of the drawing area at the screen's device pixel ratio, so that lines,
// points and labels stay sharp on a high-density screen, and covering, uncovering or moving the
// window shows it again; only the next drawing changes it. What was drawn since the last clear is
// also kept as operations, so that the picture can be painted again as shapes onto any painter.
class PlotCanvas : public QFrame {
    Q_OBJECT

public:
    explicit PlotCanvas(QWidget *parent = nullptr);

    // Fills the drawing area with the background colour.
    void clear();
    // Makes the given values the coordinates of the edges of the drawing area.
    void setScale(float left, float top, float right, float bottom);
    // A line one device pixel wide in the foreground colour; its end becomes the current position.
    void drawLine(float x1, float y1, float x2, float y2);
    // The one device pixel at (x, y) in the foreground colour; (x, y) becomes the current position.
    void setPoint(float x, float y);
    // The text with its top-left corner at the current position, only its glyphs painted.
    void printText(const QString &text);

    // The drawing area's picture, one image pixel to a device pixel of the area; its device pixel
    // ratio is the screen's, so that its device-independent size is the area's.
    const QImage &image() const { return m_image; }
    // The image pixel that holds the user point (x, y); it may lie outside the area.
    QPoint pixelOf(float x, float y) const;

    // Whether the image holds a drawing: it has been cleared since it was made for the area.
    bool hasPicture() const { return m_hasPicture; }
    // Paints the picture again onto painter, in device-independent pixels of the drawing area
    // from (0, 0): the ground, then every line, label and point of the drawing as a shape that
    // covers the image pixels it covers in the image. What falls outside the area is left for
    // the painter's device to clip.
    void paintPicture(QPainter &painter) const;

signals:
    // A click of the left mouse button on the canvas, or Space or Enter while it has the focus.
    void activated();
    // The right mouse button on the canvas, or the Menu key (or Shift+F10) while it has the
    // focus, asks for the canvas's menu at this point of the screen.
    void menuRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Label {
        QPointF baseline; // the left end of the text's baseline, device-independent
        QString text;
    };

    void fitImage();
    void changed();
    void paintFocusCue(QPainter &painter) const;

    QImage m_image;
    bool m_hasPicture = false;
    // The drawing since the last clear, in image pixels: what paintPicture paints again.
    QList<QLine> m_lines;
    std::vector<QPoint> m_points; // inside the area only
    QList<Label> m_labels;
    QRgb m_foreground = 0;
    float m_left = 0, m_top = 0;
    // Image pixels per user unit, computed once per scale; until a drawing sets its own scale the
    // unit is the twip, 15 to the device-independent pixel.
    double m_xFactor = 1.0 / 15, m_yFactor = 1.0 / 15;
    bool m_scaleSet = false;
    float m_currentX = 0, m_currentY = 0;
    bool m_pressed = false;
    bool m_updatePending = false;
    // The focus rectangle shows while the canvas is used from the keyboard; a click hides it, as
    // the desktop hides focus cues from mouse users, until a key or a keyboard focus change.
    bool m_focusCue = true;
};
