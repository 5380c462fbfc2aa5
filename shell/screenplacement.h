#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Top-level windows open at their design place on the screen, unless that would leave a part of
// them off the screen (a small screen, or a large scale factor): then they move just enough.
namespace shell {

// The rectangle moved just enough to lie wholly within area; along an axis on which it is larger
// than area it is centred on area instead.
QRect keptWithin(const QRect &rect, const QRect &area);

enum class Sizing { Fixed, ShrinkToFit };

// The client rectangle at which a top-level window opens: clientRect, given relative to the top
// left of the screen, as it is where the window with its frame lies wholly within available;
// otherwise moved by keptWithin, after a resizable window has shrunk to fit.
QRect placedWithin(const QRect &clientRect, const QMargins &frame, const QRect &screen,
    const QRect &available, Sizing sizing);

// Gives window its first geometry by placedWithin on the screen that holds anchor (the window's
// own screen without one). The frame is the window's own where the window system tells it before
// the window is shown, else that of anchor, which the same window system decorates.
void placeOnScreen(
    QWidget *window, const QRect &clientRect, const QWidget *anchor, Sizing sizing = Sizing::Fixed);

} // namespace shell
