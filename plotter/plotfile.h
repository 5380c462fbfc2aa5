#pragma once

#include "plotter/plotfilename.h"

#include <QString>

class PlotCanvas;

// Writes the canvas's picture into the file at path, whole or not at all: into a temporary file
// beside it, which takes the file's name only once it is complete. PNG holds the canvas's image
// pixel for pixel; SVG holds the same drawing as shapes, in device-independent pixels of the
// drawing area, titled with title. Gives the empty text on success, else the system's reason.
QString SavePlotFile(const PlotCanvas &canvas, const QString &path, plotter::PlotFileFormat format,
    const QString &title);
