#pragma once

#include "plotter/plotfilename.h"
#include "script/result.h"

#include <QString>

namespace plotter {

class PlotCanvas;

// Whether the picture was saved, or the reason why not, worded for the user.
using PlotFileSaved = script::Result<void, QString>;

// Writes the canvas's picture into the file at path, whole or not at all: into a temporary file
// beside it, which takes the file's name only once it holds every byte, so that a failed write
// (a full disk) leaves the folder as it was. A name too long to leave room for the temporary
// file, and an existing target that is no regular file (a folder, a pipe, a device, a socket),
// are refused and left alone; a link to a regular file is written through. PNG holds the
// canvas's image pixel for pixel; SVG holds the same drawing as shapes, in device-independent
// pixels of the drawing area, titled with title; every text in it is escaped, and characters
// that XML does not allow are left out. Gives the reason when the file was not written.
PlotFileSaved SavePlotFile(const PlotCanvas &canvas, const QString &path,
    plotter::PlotFileFormat format, const QString &title);

} // namespace plotter
