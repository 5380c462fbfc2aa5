#pragma once

#include "plotter/plotview.h"

#include <QRgb>
#include <QString>

namespace plotter {

class PlotCanvas;

// The first half of every plot, on a canvas cleared and set to the scale of the view: the grid
// when asked, then the x axis and the y axis with their labels. On the design's view these are
// the designed ones: the labels of the whole numbers -10 to 10 hanging from their ticks on both
// axes (those outside the drawing area are clipped). Elsewhere the labels are the multiples of
// a step of 1, 2 or 5 × 10^k that keeps them apart, written with the regional decimal separator;
// an axis outside the view is not drawn and its labels stand at the edge of the canvas.
void DrawAxes(PlotCanvas &canvas, const plotter::PlotView &view, bool grid);

// The label of the tick i: its plain single-precision text and one blank («-1 », « 0 », « 7 »).
QString TickLabel(int i);

// The colour of the grid's lines, lighter than anything drawn over them.
inline constexpr QRgb GridColour = 0xFFDCDCDC;

} // namespace plotter
