#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace plotter {

class PlotCanvas;

// What is marked over the canvas's picture without becoming part of it: the rings of the points
// of interest and the traced point with its readout. It lies over the drawing area, follows the
// canvas's scale and size, and takes no mouse and no focus, so that the canvas works as before.
class PlotMarks : public QWidget {
public:
    struct Ring {
        double x, y;
        QRgb ink;
        QString kind; // «максимум»
    };
    struct TracedPoint {
        double x;
        std::optional<double> y; // none where the formula has no value
        QRgb ink;
        QString readout;
    };

    explicit PlotMarks(PlotCanvas *canvas);

    void setRings(std::vector<Ring> rings);
    void setTracedPoint(std::optional<TracedPoint> point);

    // What the tooltip says over the rings under a position of the canvas, one a line:
    // «максимум: x = 1,5708; y = 1». Empty over none.
    QString tipAt(QPoint canvasPos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The middle of the image pixel that holds the user point, in this widget's coordinates.
    QPointF placeOf(double x, double y) const;
    void paintReadout(QPainter &painter, const TracedPoint &point) const;
    void showIfMarked();

    PlotCanvas *m_canvas;
    std::vector<Ring> m_rings;
    std::optional<TracedPoint> m_traced;
};

} // namespace plotter
