#pragma once

#include "plotter/abscissae.h"
#include "plotter/formulafunction.h"
#include "plotter/plotview.h"
#include "plotter/pointsofinterest.h"
#include "plotter/sampling.h"
#include "plotter/toolwindows.h"
#include "plotter/trace.h"
#include "script/scriptcontrol.h"
#include "shell/busyinput.h"
#include "shell/designform.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;

namespace plotter {

class PlotCanvas;
class PlotMarks;
class PointsWindow;

// "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ" (Forma): a click on the canvas Pic draws the axes and the graphs of
// the formulas in T, separated by «;». The wheel, a drag and the canvas's keys move the window's
// own view, which starts as the design's; the canvas's menu copies the picture, saves it as PNG
// or SVG, returns to the design's view and turns the grid on and off, traces a graph and marks and
// lists the points of interest. The window opens at the design's size and grows from there: the
// canvas takes the growth, the view keeps its ranges.
class PlotWindow : public shell::DesignSurface, private Trace::Graphs {
public:
    // Asks for the file to save into, with the arguments of QFileDialog::getSaveFileName, which it
    // is unless replaced: the empty text when the user cancels.
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &caption,
        const QString &proposed, const QString &filters, QString *selectedFilter)>;

    explicit PlotWindow(QWidget *parent = nullptr);
    ~PlotWindow() override;

    // The whole plot of one click on Pic: the axes, then the samples of each formula, all within
    // one budget of the engine's Timeout. A message says when the budget cut the plot short, or,
    // for each formula of which no sample could be plotted and one failed, names the first
    // failure. More than MostGraphs formulas are refused with a message. The wait cursor shows
    // while a plot runs long, and Esc stops it, keeping what it drew; input that reached the
    // program during a plot is dropped.
    void plot();

    const plotter::PlotView &view() const { return m_view; }

    // ScriptControl1, whose settings are the window's to keep.
    script::ScriptControl &scriptControl() { return m_scriptControl; }

    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }
    // The clock that a plot's budget reads, the steady clock unless replaced.
    void setSteadyClock(plotter::SamplingBudget::SteadyClock clock)
    {
        m_steadyClock = std::move(clock);
    }

    // The points of interest of the last drawing, while «Особые точки» or their list is on.
    const plotter::PointSearch &pointsOfInterest() const { return m_points; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Graph {
        QString formula;
        QRgb ink;
        plotter::Sampling sampling;
    };

    // Draws the view, the grid and the graphs of the plotted formulas from nothing, within one
    // budget, and describes the outcome on the canvas.
    void draw();
    // The view changes, and a redraw is asked for; it runs once the input that waits is handled,
    // so that however slow a drawing is, at most one waits and the last view is drawn.
    void changeView(const plotter::PlotView &view);
    // The design's places, with the canvas and the frame around it grown by the window's growth
    // beyond the design's size, and T and the labels below moved down by its height.
    void placeControls(QSize grown);
    void redrawPending();
    void zoom(double x, double y, double xFactor, double yFactor);
    void pan(double dx, double dy);
    void showDesignView();
    void toggleGrid();
    // «Таблица значений…»: the table of the plotted formulas, after a plot when there is none.
    void openTable();
    void showCoordinates(double x, const QPoint &globalPos);
    std::span<const plotter::Abscissa> abscissaeOf(const plotter::PlotView &view);
    void describe();
    void showMenu(const QPoint &globalPos);
    void enableMenu();
    // The graph's formula as a function of a double x, parsed once per drawing.
    plotter::FormulaFunction &functionOf(std::size_t graph);
    int tracedGraphs() const override { return int(m_graphs.size()); }
    QString tracedTitle(int graph) const override;
    QRgb tracedInk(int graph) const override { return m_graphs[std::size_t(graph)].ink; }
    // One evaluation with the engine's Timeout, input that came meanwhile dropped; within a
    // drawing, part of it.
    script::Result<double> tracedValue(int graph, double x) override;
    bool pointsWanted() const;
    void findPoints(const plotter::SamplingBudget &budget, shell::BusyStretch &busy);
    // The rings of the points on the canvas, while «Особые точки» is on, and their list.
    void showPoints();
    // «Список особых точек…»: the window frmPoints beside the plot, in the main window's area.
    void openPointsList();
    // «Копировать график»: the canvas's image onto the clipboard.
    void copyPlot();
    // «Сохранить график…»: asks for a file, offered under the name of the plotted formula, and
    // writes the picture into it; a message says why when it cannot.
    void savePlot();

    PlotCanvas *m_canvas = nullptr; // Pic
    QLineEdit *m_formula = nullptr; // T
    QMenu *m_menu = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_save = nullptr;
    QAction *m_designView = nullptr;
    QAction *m_grid = nullptr;
    QAction *m_traceAction = nullptr;
    QAction *m_pointsAction = nullptr;
    QAction *m_pointsListAction = nullptr;
    PlotMarks *m_marks = nullptr;
    Trace *m_trace = nullptr;
    QPointer<PointsWindow> m_pointsWindow;
    QPointer<QWidget> m_pointsFrame; // its frame in the main window's area, or itself
    std::vector<plotter::FormulaFunction> m_functions; // of m_graphs, made when first needed
    plotter::PointSearch m_points;
    std::optional<script::Deadline> m_drawingUntil; // while a drawing runs, its deadline
    QAction *m_table = nullptr;
    SaveFileChooser m_chooseSaveFile;
    plotter::SamplingBudget::SteadyClock m_steadyClock = plotter::SamplingBudget().now;
    QString m_plotted; // T's text at the last click, which T no longer holds once it is edited
    QStringList m_formulas; // the formulas of the last click
    std::vector<Graph> m_graphs; // of the picture
    plotter::PlotView m_view; // the window's own, never stored
    bool m_redrawPending = false;
    bool m_drawAgain = false; // a drawing was asked for while one ran
    bool m_stopped = false; // Esc stopped the last drawing
    std::vector<plotter::Abscissa> m_spread; // the abscissae of a view off the design's x range
    double m_spreadLeft = 0, m_spreadRight = 0;
    QString m_saveFolder; // where the last plot was saved, offered for the next
    script::ScriptControl m_scriptControl; // ScriptControl1, the window's own engine
    shell::BusyInputFilter m_busyInput;
    // The table of values and the parameters' sliders, which compute with ScriptControl1.
    ToolWindows m_tools;
};

} // namespace plotter
