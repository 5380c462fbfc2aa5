#pragma once

#include "plotter/sampling.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The points a student looks for on a graph: its zeros, its local maxima and minima, where it
// crosses the y axis and where two graphs intersect. Each is found from the plotted samples and
// then refined with the formula itself in double precision.
namespace plotter {

enum class PointKind { Zero, Maximum, Minimum, YAxisCrossing, Intersection };

// «нуль», «максимум», «минимум», «пересечение с осью y», «пересечение» (UTF-8).
const char *PointKindName(PointKind kind);

struct PointOfInterest {
    PointKind kind;
    double x;
    double y;
    std::size_t graph; // for an intersection the first of its two graphs
    std::size_t other = 0; // the second graph of an intersection
};

// A graph's formula at x, or nothing where it has no value there.
using GraphFunction = std::function<std::optional<double>(double x)>;

struct SearchedGraph {
    GraphFunction function;
    std::span<const PlotPoint> samples; // ascending in x: the samples of the walk that gave a y
};

struct PointSearch {
    std::vector<PointOfInterest> points; // each graph's by x, then the intersections by pair and x
    bool cutShort = false; // spent() said that the time was up before every point was refined
};

// The points of interest of the graphs between left and right, whose samples follow each other
// `spacing` apart where none failed. A sign change between two neighbouring samples is refined by
// bisection down to two neighbouring doubles, and is a zero (or, of the difference of two graphs,
// an intersection) only when the formula becomes small on both sides, so that a pole or a jump is
// none; the zero is the neighbour nearer to the chord's crossing. Three samples that rise and fall
// (or fall and rise) are refined by bisecting on the sign of a five-point derivative a quarter of
// the spacing wide, and the extremum stands on the roundest number within the rounding of that
// sign: on the design's view some 13 significant digits. One whose value is zero within the
// rounding of the graph's values is a zero too, where the graph only touches the axis. spent() is
// asked before each refinement; once it says yes the search ends with the points found so far.
PointSearch FindPointsOfInterest(std::span<const SearchedGraph> graphs, double left, double right,
    double spacing, const std::function<bool()> &spent);

} // namespace plotter
