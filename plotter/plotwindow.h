#pragma once

#include "plotter/busyinput.h"
#include "script/scriptcontrol.h"
#include "shell/designform.h"

class PlotCanvas;
class QLineEdit;

// "МАСТЕР ПОСТРОЕНИЯ ГРАФИКОВ" (Forma): a click on the canvas Pic draws the axes and the graph of
// the formula in T.
class PlotWindow : public design::DesignSurface {
public:
    explicit PlotWindow(QWidget *parent = nullptr);

    // The whole plot of one click on Pic: the axes, then the samples of the formula, all within
    // one budget of the engine's Timeout. A message says when the budget cut the plot short, or
    // when no sample could be plotted and one failed, naming the first failure. The wait cursor
    // shows while a plot runs long; input that reached Pic or T during a plot is dropped.
    void plot();

    // ScriptControl1, whose settings are the window's to keep.
    script::ScriptControl &scriptControl() { return m_scriptControl; }

private:
    PlotCanvas *m_canvas = nullptr; // Pic
    QLineEdit *m_formula = nullptr; // T
    script::ScriptControl m_scriptControl; // ScriptControl1, the window's own engine
    BusyInputFilter m_busyInput;
};
