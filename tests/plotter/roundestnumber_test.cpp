/*
 * Checks which number is picked to stand for a stretch between two bounds, and with how many
 * decimals it is to be written.
 */
#include "plotter/roundestnumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
    double low, high;
    double x;
    int decimals;
};

TEST(RoundestBetween, TakesTheNumberOfFewestDecimalsWithoutTrailingZeros)
{
    // Where several equally short numbers fit, the lowest is expected: 1.24 to 1.27 all lie in the
    // fourth stretch. Bounds count as inside, as with -3.3.
    const Case cases[] = {
        { -0.0188, 0.0188, 0, 0 }, // a pixel column across the origin
        { 0.95, 1.05, 1, 0 },
        { 1.2375, 1.275, 1.24, 2 },
        { 0.0995, 0.1005, 0.1, 1 }, // 0.10 is written 0.1
        { 1234, 1290, 1240, 0 },
        { -3.3, -3.2, -3.3, 1 },
        { 1.5707963267946, 1.5707963267952, 1.570796326795, 12 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        const auto [x, decimals] = plotter::RoundestBetween(c.low, c.high);
        EXPECT_EQ(x, c.x);
        EXPECT_FALSE(x == 0 && std::signbit(x)) << "no «-0»";
        EXPECT_EQ(decimals, c.decimals);
    }
}

TEST(RoundestBetween, AnEmptyOrEndlessStretchGivesItsMiddle)
{
    EXPECT_EQ(plotter::RoundestBetween(5, 5).first, 5);
    const double endless = std::numeric_limits<double>::infinity();
    // The middle of both infinities is NaN.
    EXPECT_FALSE(std::isfinite(plotter::RoundestBetween(-endless, endless).first));
}

} // namespace
