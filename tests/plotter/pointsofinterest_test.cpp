// The points of interest of formulas sampled as a click samples them on the design's view, against
// their exact places.

#include "plotter/abscissae.h"
#include "plotter/formulafunction.h"
#include "plotter/pointsofinterest.h"
#include "plotter/sampling.h"
#include "script/scriptcontrol.h"

#include "tests/support/plotsampling.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using plotter::PointKind;
using plotter::PointOfInterest;

constexpr double Spacing = 20.0 / 4000;

struct Expected {
    PointKind kind;
    double x, y;
    std::size_t graph = 0, other = 0;
    double within = 0; // how near x must come, if not as near as its kind reaches
};

// How near a point's x must come to the exact one: a sign change is refined to neighbouring
// doubles, an extremum, placed by the slope's sign, to the rounding of its five-point derivative.
double reach(PointKind kind)
{
    return kind == PointKind::Maximum || kind == PointKind::Minimum ? 1e-13 : 4e-15;
}

// The formulas' points on the design's view, found as the window finds them.
class PointsOfInterestTest : public ::testing::Test {
protected:
    plotter::PointSearch search(
        const std::vector<std::string> &formulas,
        const std::function<bool()> &spent = [] { return false; })
    {
        samplings.clear();
        functions.clear();
        for (const std::string &formula : formulas) {
            samplings.push_back(SampleAtClick(engine, formula));
            functions.emplace_back(engine, formula);
        }
        std::vector<plotter::SearchedGraph> graphs;
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            graphs.push_back({ [this, i](double x) -> std::optional<double> {
                                  const script::Result<double> y
                                      = functions[i].valueAt(x, script::Deadline::max());
                                  if (!y.ok())
                                      return std::nullopt;
                                  return y.value();
                              },
                samplings[i].points });
        }
        return plotter::FindPointsOfInterest(graphs, -10, 10, Spacing, spent);
    }

    static void expectPoints(
        const std::vector<PointOfInterest> &found, std::vector<Expected> expected)
    {
        std::sort(expected.begin(), expected.end(), [](const Expected &a, const Expected &b) {
            const bool ai = a.kind == PointKind::Intersection,
                       bi = b.kind == PointKind::Intersection;
            if (ai != bi)
                return bi;
            if (a.graph != b.graph)
                return a.graph < b.graph;
            if (a.other != b.other)
                return a.other < b.other;
            if (a.x != b.x)
                return a.x < b.x;
            return a.kind < b.kind;
        });
        ASSERT_EQ(found.size(), expected.size()) << listed(found);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const PointOfInterest &p = found[i];
            const Expected &e = expected[i];
            SCOPED_TRACE(
                std::string(plotter::PointKindName(e.kind)) + " at " + std::to_string(e.x));
            EXPECT_EQ(p.kind, e.kind) << listed(found);
            EXPECT_EQ(p.graph, e.graph);
            EXPECT_EQ(p.other, e.other);
            EXPECT_NEAR(p.x, e.x,
                (e.within > 0 ? e.within : reach(e.kind)) * std::max(1.0, std::fabs(e.x)));
            EXPECT_NEAR(p.y, e.y, 1e-12 * std::max(1.0, std::fabs(e.y)));
        }
    }

    static std::string listed(const std::vector<PointOfInterest> &points)
    {
        std::string text;
        char line[160];
        for (const PointOfInterest &p : points) {
            std::snprintf(line, sizeof line, "\n%s (%zu, %zu): %.17g; %.17g",
                plotter::PointKindName(p.kind), p.graph, p.other, p.x, p.y);
            text += line;
        }
        return text;
    }

    script::ScriptControl engine;
    std::vector<plotter::Sampling> samplings;
    std::vector<plotter::FormulaFunction> functions;
};

// Beside the cases the window's tests hold: a minimum just above the axis, a zero where the graph
// turns flat, poles, steps and levels.
TEST_F(PointsOfInterestTest, OnlyWhereTheFormulaBecomesZeroIsThereAZero)
{
    struct Case {
        const char *formula;
        std::vector<Expected> points;
    };
    const Case cases[] = {
        { "(x-1)^2+1E-9",
            { { PointKind::YAxisCrossing, 0, 1 + 1e-9 }, { PointKind::Minimum, 1, 1e-9 } } },
        { "x^3", { { PointKind::YAxisCrossing, 0, 0 }, { PointKind::Zero, 0, 0 } } },
        { "1/(x-1)", { { PointKind::YAxisCrossing, 0, -1 } } },
        // A step from -1 to 1 passes through 0 at one point only; levels have no extremum.
        { "Sgn(x-0.5)", { { PointKind::YAxisCrossing, 0, -1 } } },
        { "Int(x)", { { PointKind::YAxisCrossing, 0, 0 } } },
        { "Abs(Int(x))", { { PointKind::YAxisCrossing, 0, 0 } } },
        { "1", { { PointKind::YAxisCrossing, 0, 1 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        expectPoints(search({ c.formula }).points, c.points);
    }
}

TEST_F(PointsOfInterestTest, AGraphTouchingAnotherIntersectsIt)
{
    // A tangent touches the parabola at (1; 1), where the hyperbola crosses both. The touching is
    // placed as an extremum of the difference, whose rounding is that of x^2 near 1.
    std::vector<PointOfInterest> crossings;
    for (const PointOfInterest &p : search({ "x^2", "2*x-1", "1/x" }).points)
        if (p.kind == PointKind::Intersection)
            crossings.push_back(p);
    expectPoints(crossings,
        { { PointKind::Intersection, 1, 1, 0, 1, 1e-13 }, { PointKind::Intersection, 1, 1, 0, 2 },
            { PointKind::Intersection, -0.5, -2, 1, 2 }, { PointKind::Intersection, 1, 1, 1, 2 } });
}

// A formula without a value in part of the view keeps the points of the part where it has one.
TEST_F(PointsOfInterestTest, WhereTheFormulaFailsTheRestStands)
{
    expectPoints(search({ "sqr(x-1)-1" }).points, { { PointKind::Zero, 2, 0 } });
    expectPoints(search({ "Log(x)" }).points, { { PointKind::Zero, 1, 0 } });
}

TEST_F(PointsOfInterestTest, TheSearchEndsWhenTheTimeIsUp)
{
    int asked = 0;
    const plotter::PointSearch found = search({ "sin(x)" }, [&] { return ++asked > 3; });
    EXPECT_TRUE(found.cutShort);
    EXPECT_GE(asked, 4);
    EXPECT_LT(found.points.size(), 14u);
    EXPECT_FALSE(found.points.empty());
}

} // namespace
