#pragma once

#include "script/scriptcontrol.h"

#include <optional>

#include <QObject>
#include <QRgb>
#include <QString>

class QKeyEvent;
class QWidget;

namespace plotter {

class PlotCanvas;
class PlotMarks;

// «Трассировка»: a point on one graph of the plot that the keys and the mouse move along it, with
// a readout of the graph and its coordinates, y computed by the formula at that x. Left and Right
// move it a pixel column (with Shift ten), Up and Down to the next and the previous graph, Esc or
// T end it; the mouse over the canvas takes it to the cursor's column. While it runs, the arrows
// do not pan and + and - zoom around the point. The point stands on the roundest number of its
// pixel column, so that its x is written whole. Each readout is announced where the focus is and
// becomes the canvas's accessible description.
class Trace : public QObject {
    Q_OBJECT

public:
    // What the trace reads of the plot.
    class Graphs {
    public:
        virtual int tracedGraphs() const = 0;
        virtual QString tracedTitle(int graph) const = 0; // «y=sin(x)»
        virtual QRgb tracedInk(int graph) const = 0;
        // The formula of the graph at x, or why it has no value there.
        virtual script::Result<double> tracedValue(int graph, double x) = 0;

    protected:
        ~Graphs() = default;
    };

    // Watches the canvas's keys and mouse; window is where the readout is announced.
    Trace(PlotCanvas *canvas, PlotMarks *marks, Graphs &graphs, QWidget *window);

    bool isActive() const { return m_active; }
    // Starts on the first graph at the view's centre, once a plot has been drawn.
    void start();
    void stop();
    // After the plot was drawn again: the point keeps its graph and its x where they remain, or
    // goes back to the view's centre, and its readout follows the formulas, without a word.
    void follow();
    const QString &readout() const { return m_readout; }

signals:
    void activeChanged(bool active);
    // + and - around the point, as the canvas asks for a zoom.
    void zoomRequested(double x, double y, double xFactor, double yFactor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(const QKeyEvent *event);
    void placeAtColumn(int column);
    void moveToColumn(int column);
    int columnOf(double x) const;
    int columns() const;
    // Computes the readout at the point and shows it; says it when announce is set.
    void show(bool announce);

    PlotCanvas *m_canvas;
    PlotMarks *m_marks;
    Graphs &m_graphs;
    QWidget *m_window;
    bool m_active = false;
    int m_graph = 0;
    double m_x = 0;
    int m_decimals = 0; // of m_x, which is written with exactly these
    std::optional<double> m_y;
    QString m_readout;
};

} // namespace plotter
