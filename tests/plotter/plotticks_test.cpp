#include "plotter/plotticks.h"
#include "texts/numtext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plotter::TickStep;

TEST(TickSteps, TheSmallestStepOfTheSeriesThatIsLargeEnough)
{
    struct Case {
        double least;
        int mantissa, exponent;
    };
    const Case cases[] = {
        { 1, 1, 0 },
        { 1.5, 2, 0 },
        { 2, 2, 0 },
        { 3, 5, 0 },
        { 7, 1, 1 },
        { 0.3, 5, -1 },
        { 0.1, 1, -1 },
        { 0.001, 1, -3 },
        { 1e5, 1, 5 },
        { 2.0000001e-6, 5, -6 },
    };
    for (const Case &c : cases) {
        const TickStep step = plotter::SmallestTickStep(c.least);
        EXPECT_EQ(step.mantissa, c.mantissa) << c.least;
        EXPECT_EQ(step.exponent, c.exponent) << c.least;
        EXPECT_GE(step.size(), c.least);
    }
    EXPECT_EQ((TickStep { 5, -1 }.next().size()), 1);
    EXPECT_EQ((TickStep { 2, 3 }.next().size()), 5000);
}

TEST(TickSteps, TicksAreTheWholeMultiplesWithinTheRange)
{
    EXPECT_EQ(
        plotter::TicksBetween(-1, 1, { 5, -1 }), (std::vector<double> { -1, -0.5, 0, 0.5, 1 }));
    EXPECT_EQ(plotter::TicksBetween(0.1, 0.9, { 5, -1 }), (std::vector<double> { 0.5 }));
    EXPECT_EQ(plotter::TicksBetween(-25, 47, { 2, 1 }), (std::vector<double> { -20, 0, 20, 40 }));
    EXPECT_TRUE(plotter::TicksBetween(0.1, 0.4, { 5, -1 }).empty());
}

TEST(TickTexts, TheDesignsRuleWithTheRegionalSeparatorAndNoExponent)
{
    struct Case {
        double value;
        TickStep step;
        const char *separator;
        const char *text;
    };
    const Case cases[] = {
        { 0.5, { 5, -1 }, ",", " ,5 " },
        { -0.5, { 5, -1 }, ",", "-,5 " },
        { -1.5, { 5, -1 }, ",", "-1,5 " },
        { 3, { 5, -1 }, ".", " 3.0 " },
        { 0.25, { 5, -2 }, ",", " ,25 " },
        { 3 * 0.1, { 1, -1 }, ",", " ,3 " },
        { 0, { 2, -6 }, ",", " 0 " },
        { 2e-6, { 2, -6 }, ",", " ,000002 " },
        { -40, { 2, 1 }, ",", "-40 " },
        { 1e7, { 1, 6 }, ",", " 10000000 " },
        { -5e14, { 1, 14 }, ",", "-500000000000000 " },
    };
    for (const Case &c : cases)
        EXPECT_EQ(plotter::TickText(c.value, c.step, c.separator), c.text) << c.value;
    // Whole numbers read as the designed labels.
    for (int i = -10; i <= 10; ++i)
        EXPECT_EQ(plotter::TickText(i, { 1, 0 }, ","), texts::PlainTextFromSingle(float(i)) + " ")
            << i;
}

} // namespace
