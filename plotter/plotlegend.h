#pragma once

#include <QRgb>
#include <QString>

#include <span>

namespace plotter {

class PlotCanvas;

struct LegendEntry {
    QString text; // «y=» and the formula
    QRgb ink; // the graph's colour
};

// A small box in the top right corner of the drawing area, over the graphs, that gives each
// colour its formula: a stroke of the colour and beside it the text in the canvas's foreground,
// since the lighter graph colours are too faint for text, one entry a line. A formula too long for
// a third of the area's width is cut short with an ellipsis. Nothing for no entries.
void DrawLegend(PlotCanvas &canvas, std::span<const LegendEntry> entries);

} // namespace plotter
