#pragma once

#include <QRgb>

#include <array>

namespace plotter {

// The colours of the graphs of one plot. The first graph takes the canvas's foreground, as the
// design draws its one graph; the others come from palettes made to stay distinct for
// colour-blind eyes (Okabe and Ito's vermillion, blue, bluish green and reddish purple, Tol's
// muted wine, olive and indigo), each at least 3 : 1 against the white canvas.
inline constexpr std::array<QRgb, 7> FurtherGraphColours = {
    0xFFD55E00,
    0xFF0072B2,
    0xFF009E73,
    0xFFCC79A7,
    0xFF882255,
    0xFF999933,
    0xFF332288,
};

// The most graphs one plot draws: the first and one for each further colour.
inline constexpr int MostGraphs = int(FurtherGraphColours.size()) + 1;

// The colour of the graph at index (from 0) of a plot drawn in the foreground.
inline QRgb GraphColour(int index, QRgb foreground)
{
    return index == 0 ? foreground : FurtherGraphColours[std::size_t(index - 1)];
}

} // namespace plotter
