#pragma once

#include <optional>

// The part of the plane the canvas shows. The design fixes x from -10 to 10 and y from -2 to 2;
// the wheel, a drag and the canvas's keys move the window's own view from there.
namespace plotter {

struct PlotView {
    double left = -10, right = 10, bottom = -2, top = 2;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool operator==(const PlotView &) const = default;
};

inline constexpr PlotView DesignView {};

// The view's change for one notch of the wheel and for + and -.
inline constexpr double ZoomStep = 1.25;

// How far a view may zoom: the units across it, on either axis, and how far from the origin an
// edge may lie, so that every label keeps its plain digits.
inline constexpr double NarrowestSpan = 1e-6;
inline constexpr double WidestSpan = 1e6;
inline constexpr double FarthestEdge = 1e15;

// The view scaled about the point (x, y), which stays where it is; a factor below 1 zooms in.
// Nothing when the view would leave the limits above: the gesture then does nothing.
std::optional<PlotView> ZoomedView(
    const PlotView &view, double x, double y, double xFactor, double yFactor);

// The view moved by dx and dy units. Nothing when an edge would lie beyond FarthestEdge.
std::optional<PlotView> PannedView(const PlotView &view, double dx, double dy);

} // namespace plotter
