#pragma once

#include "plotter/abscissae.h"
#include "plotter/plotview.h"
#include "plotter/sampling.h"
#include "plotter/toolwindows.h"
#include "script/scriptcontrol.h"
#include "shell/busyinput.h"
#include "shell/designform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;

namespace plotter {

class PlotCanvas;

// "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ" (Forma): a click on the canvas Pic draws the axes and the graphs of
// the formulas in T, separated by «;». The wheel, a drag and the canvas's keys move the window's
// own view, which starts as the design's; the canvas's menu copies the picture, saves it as PNG
// or SVG, returns to the design's view and turns the grid on and off.
class PlotWindow : public shell::DesignSurface {
public:
    // Asks for the file to save into, with the arguments of QFileDialog::getSaveFileName, which it
    // is unless replaced: the empty text when the user cancels.
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &caption,
        const QString &proposed, const QString &filters, QString *selectedFilter)>;

    explicit PlotWindow(QWidget *parent = nullptr);

    // The whole plot of one click on Pic: the axes, then the samples of each formula, all within
    // one budget of the engine's Timeout. A message says when the budget cut the plot short, or,
    // for each formula of which no sample could be plotted and one failed, names the first
    // failure. More than MostGraphs formulas are refused with a message. The wait cursor shows
    // while a plot runs long; input that reached Pic or T during a plot is dropped.
    void plot();

    const plotter::PlotView &view() const { return m_view; }

    // ScriptControl1, whose settings are the window's to keep.
    script::ScriptControl &scriptControl() { return m_scriptControl; }

    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }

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
    QAction *m_table = nullptr;
    SaveFileChooser m_chooseSaveFile;
    QString m_plotted; // T's text at the last click, which T no longer holds once it is edited
    QStringList m_formulas; // the formulas of the last click
    std::vector<Graph> m_graphs; // of the picture
    plotter::PlotView m_view; // the window's own, never stored
    bool m_redrawPending = false;
    std::vector<plotter::Abscissa> m_spread; // the abscissae of a view off the design's x range
    double m_spreadLeft = 0, m_spreadRight = 0;
    QString m_saveFolder; // where the last plot was saved, offered for the next
    script::ScriptControl m_scriptControl; // ScriptControl1, the window's own engine
    shell::BusyInputFilter m_busyInput;
    // The table of values and the parameters' sliders, which compute with ScriptControl1.
    ToolWindows m_tools;
};

} // namespace plotter
