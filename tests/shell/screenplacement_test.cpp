#include "shell/screenplacement.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
// Readable rectangles in the failures.
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
}
QT_END_NAMESPACE

namespace {

using shell::placedWithin;
using shell::Sizing;

const QRect Screen(0, 0, 640, 512);
const QMargins NoFrame;
const QMargins Frame(4, 30, 4, 4);

struct Case {
    const char *what;
    QRect client; // relative to the screen's top left
    QMargins frame;
    QRect screen, available;
    Sizing sizing;
    QRect expected;
};

const Case Cases[] = {
    { "fits: the design place", { 333, 179, 300, 300 }, NoFrame, Screen, Screen, Sizing::Fixed,
        { 333, 179, 300, 300 } },
    { "touches the edges: still fits", { 340, 212, 300, 300 }, NoFrame, Screen, Screen,
        Sizing::Fixed, { 340, 212, 300, 300 } },
    { "beyond the right edge: moved left just enough", { 400, 100, 300, 200 }, NoFrame, Screen,
        Screen, Sizing::Fixed, { 340, 100, 300, 200 } },
    { "beyond the bottom: moved up just enough", { 100, 400, 200, 300 }, NoFrame, Screen, Screen,
        Sizing::Fixed, { 100, 212, 200, 300 } },
    { "beyond both: moved into the corner", { 600, 500, 100, 100 }, NoFrame, Screen, Screen,
        Sizing::Fixed, { 540, 412, 100, 100 } },
    { "the frame counts", { 10, 10, 300, 300 }, Frame, Screen, Screen, Sizing::Fixed,
        { 10, 30, 300, 300 } },
    { "the frame counts at the far edges", { 336, 208, 300, 300 }, Frame, Screen, Screen,
        Sizing::Fixed, { 336, 208, 300, 300 } },
    { "the frame pushes it back", { 340, 212, 300, 300 }, Frame, Screen, Screen, Sizing::Fixed,
        { 336, 208, 300, 300 } },
    { "higher than the screen: centred vertically", { 100, 50, 300, 612 }, NoFrame, Screen, Screen,
        Sizing::Fixed, { 100, -50, 300, 612 } },
    { "larger both ways: centred", { 333, 179, 840, 712 }, NoFrame, Screen, Screen, Sizing::Fixed,
        { -100, -100, 840, 712 } },
    { "a second screen: the design place is relative to it", { 333, 179, 300, 300 }, NoFrame,
        { 640, 0, 800, 600 }, { 640, 0, 800, 600 }, Sizing::Fixed, { 973, 179, 300, 300 } },
    { "a second screen: kept on it", { 700, 179, 300, 300 }, NoFrame, { 640, 0, 800, 600 },
        { 640, 0, 800, 600 }, Sizing::Fixed, { 1140, 179, 300, 300 } },
    { "a panel takes the top of the screen", { 100, 0, 300, 300 }, NoFrame, Screen,
        { 0, 40, 640, 472 }, Sizing::Fixed, { 100, 40, 300, 300 } },
    { "resizable and fits: unchanged", { 204, 118, 300, 300 }, Frame, Screen, Screen,
        Sizing::ShrinkToFit, { 204, 118, 300, 300 } },
    { "resizable and too wide: as wide as the screen, at its left edge", { 204, 118, 654, 300 },
        Frame, Screen, Screen, Sizing::ShrinkToFit, { 4, 118, 632, 300 } },
    { "resizable and too large: fills the screen", { 204, 118, 654, 640 }, Frame, Screen, Screen,
        Sizing::ShrinkToFit, { 4, 30, 632, 478 } },
};

TEST(ScreenPlacement, KeepsTheDesignPlaceWhereTheWindowFitsAndMovesItJustEnoughElse)
{
    for (const Case &c : Cases)
        EXPECT_EQ(placedWithin(c.client, c.frame, c.screen, c.available, c.sizing), c.expected)
            << c.what;
}

TEST(ScreenPlacement, AWindowThatFitsEndsWhollyWithinTheArea)
{
    // Every place of a window that fits, from far off one side to far off the other.
    const QRect area(-100, 20, 500, 400);
    for (int x = -1000; x <= 1000; x += 37) {
        for (int y = -1000; y <= 1000; y += 41) {
            const QRect kept = shell::keptWithin({ x, y, 200, 150 }, area);
            ASSERT_TRUE(area.contains(kept)) << x << ", " << y;
            // Moved only along the axes where it stood out.
            const bool xFits = x >= area.left() && x + 200 <= area.left() + area.width();
            const bool yFits = y >= area.top() && y + 150 <= area.top() + area.height();
            EXPECT_EQ(kept.x() == x, xFits) << x << ", " << y;
            EXPECT_EQ(kept.y() == y, yFits) << x << ", " << y;
        }
    }
}

} // namespace
