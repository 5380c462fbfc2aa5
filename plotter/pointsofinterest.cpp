#include "plotter/pointsofinterest.h"

#include "plotter/roundestnumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace plotter {

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// How small the formula must become at a refined sign change, against its values at the two
// samples around it, to be a zero rather than a pole or a jump: a pole grows as it is approached
// and a jump keeps its height, while even a root as steep as a cube root's falls by far more.
constexpr double ZeroShrink = 1e-3;

// How far a refined extremum may rise beyond the samples around it, in their own spread: a
// parabola through three samples rises above them by an eighth of it at most, a pole without bound.
constexpr double ExtremumRise = 1;

// The doubles in their order as 64-bit whole numbers, so that a bisection halves the doubles
// between its ends rather than the distance: it ends in at most 64 steps at two neighbours,
// however near to 0 the ends are.
std::int64_t orderOf(double x)
{
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}

double doubleOf(std::int64_t order)
{
    return order < 0 ? -std::bit_cast<double>(-order) : std::bit_cast<double>(order);
}

bool opposite(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// What one search works with: the view, the clock, and whether the time ran out.
class Search {
public:
    Search(double left, double right, double spacing, const std::function<bool()> &spent)
        : m_left(left)
        , m_right(right)
        , m_spacing(spacing)
        , m_spent(spent)
        , m_resolution(4 * Epsilon * std::max(std::fabs(left), std::fabs(right)))
    {
    }

    bool timeIsUp()
    {
        if (!m_cutShort && m_spent && m_spent())
            m_cutShort = true;
        return m_cutShort;
    }
    bool cutShort() const { return m_cutShort; }

    bool inView(double x) const { return x >= m_left && x <= m_right; }

    // Neighbours in the walk: no sample failed between them.
    bool adjacent(const PlotPoint &p, const PlotPoint &q) const
    {
        return q.x > p.x && double(q.x) - double(p.x) < 1.5 * m_spacing;
    }

    // 0 for a point within the doubles' resolution of it at the view's scale, where a refinement
    // that approaches 0 ends on some tiny number of no meaning.
    double settled(double x) const { return std::fabs(x) <= m_resolution ? 0 : x; }

    // Where f changes its sign between a and b (fa and fb of opposite signs), to two neighbouring
    // doubles; nothing where f has no value on the way or does not become small.
    std::optional<double> signChange(
        const GraphFunction &f, double a, double fa, double b, double fb) const
    {
        const double height = std::max(std::fabs(fa), std::fabs(fb));
        std::int64_t low = orderOf(a), high = orderOf(b);
        while (std::uint64_t(high) - std::uint64_t(low) > 1) {
            const std::int64_t middle = std::midpoint(low, high);
            const std::optional<double> fm = f(doubleOf(middle));
            if (!fm)
                return std::nullopt;
            if (*fm == 0) {
                // A jump may pass through 0 at one point; a zero has small values on both sides.
                const std::optional<double> before = f(doubleOf(middle - 1)),
                                            after = f(doubleOf(middle + 1));
                if (!before || !after)
                    return std::nullopt;
                fa = *before;
                fb = *after;
                low = high = middle;
                break;
            }
            if (opposite(*fm, fa)) {
                high = middle;
                fb = *fm;
            } else {
                low = middle;
                fa = *fm;
            }
        }
        if (std::max(std::fabs(fa), std::fabs(fb)) > ZeroShrink * height)
            return std::nullopt;
        if (low == high)
            return settled(doubleOf(low));
        // The neighbour nearer to where the chord crosses 0; a tie goes to the even one, as the
        // rounding of the chord's crossing does.
        const double lowX = doubleOf(low), highX = doubleOf(high);
        return settled(lowX + (highX - lowX) * (fa / (fa - fb)));
    }

    // The five-point derivative at x, h wide: its error shrinks with h to the fourth power while
    // the rounding of the values grows only as 1/h.
    std::optional<double> slope(const GraphFunction &f, double x) const
    {
        const double h = m_spacing / 4;
        const std::optional<double> l2 = f(x - 2 * h), l1 = f(x - h), r1 = f(x + h),
                                    r2 = f(x + 2 * h);
        if (!l2 || !l1 || !r1 || !r2)
            return std::nullopt;
        return (*l2 - 8 * *l1 + 8 * *r1 - *r2) / (12 * h);
    }

    // The extremum of f between a and b, a maximum when rising is the slope's sign at a, as the
    // x where the slope changes its sign; nothing where the slope does not change it, where f
    // has no value on the way, or where f is flat or runs off beyond the samples around it.
    std::optional<PointOfInterest> extremum(const GraphFunction &f, PointKind kind, double a,
        double b, std::span<const double> around) const
    {
        const double rising = kind == PointKind::Maximum ? 1 : -1;
        const std::optional<double> sa = slope(f, a), sb = slope(f, b);
        if (!sa || !sb || !(rising * *sa > 0) || !(rising * *sb < 0))
            return std::nullopt;
        const double steepest = std::max(std::fabs(*sa), std::fabs(*sb));
        double lowSlope = *sa, highSlope = *sb;
        std::int64_t low = orderOf(a), high = orderOf(b);
        while (std::uint64_t(high) - std::uint64_t(low) > 1) {
            const std::int64_t middle = std::midpoint(low, high);
            const std::optional<double> sm = slope(f, doubleOf(middle));
            if (!sm)
                return std::nullopt;
            if (*sm == 0) {
                low = high = middle;
                lowSlope = highSlope = 0;
                break;
            }
            if (rising * *sm > 0) {
                low = middle;
                lowSlope = *sm;
            } else {
                high = middle;
                highSlope = *sm;
            }
        }
        // The slope flattens out at an extremum; where the five points straddle a pole it leaps.
        if (std::min(std::fabs(lowSlope), std::fabs(highSlope)) > ZeroShrink * steepest)
            return std::nullopt;
        // The slope's sign is certain only where it exceeds the rounding of its values (eighteen
        // units of their last place over 12 h): the extremum stands on the roundest number within
        // the stretch that this leaves at the curvature between a and b.
        const double magnitude = std::fabs(*std::max_element(around.begin(), around.end(),
            [](double p, double q) { return std::fabs(p) < std::fabs(q); }));
        const double blur = 18 * Epsilon * magnitude / (12 * m_spacing / 4);
        const double curvature = std::fabs(*sb - *sa) / (b - a);
        const double middle = doubleOf(low);
        // A reach as wide as the spacing means the slope told nothing here: the middle stays.
        const double reach = blur / curvature;
        const double x = settled(reach > 0 && reach < m_spacing
                ? RoundestBetween(middle - reach, middle + reach).first
                : middle);
        const std::optional<double> y = f(x), before = f(x - m_spacing / 2),
                                    after = f(x + m_spacing / 2);
        if (!y || !before || !after || (*before == *y && *after == *y))
            return std::nullopt;
        const auto [lowest, highest] = std::minmax_element(around.begin(), around.end());
        const double spread = *highest - *lowest;
        if (*y > *highest + ExtremumRise * spread || *y < *lowest - ExtremumRise * spread)
            return std::nullopt;
        return PointOfInterest { kind, x, *y, 0 };
    }

private:
    double m_left, m_right, m_spacing;
    const std::function<bool()> &m_spent;
    double m_resolution;
    bool m_cutShort = false;
};

// The zeros of f where its samples change their sign, or pass through an isolated 0 between
// opposite signs.
std::vector<double> signChangesOf(
    Search &search, const GraphFunction &f, std::span<const PlotPoint> samples)
{
    std::vector<double> zeros;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const PlotPoint &p = samples[i];
        std::size_t far = i + 1;
        if (!search.adjacent(p, samples[far]))
            continue;
        if (samples[far].y == 0 && p.y != 0 && far + 1 < samples.size()
            && search.adjacent(samples[far], samples[far + 1]))
            ++far;
        const PlotPoint &q = samples[far];
        if (!opposite(p.y, q.y))
            continue;
        if (search.timeIsUp())
            break;
        const std::optional<double> fa = f(p.x), fb = f(q.x);
        if (!fa || !fb || !opposite(*fa, *fb))
            continue;
        if (const std::optional<double> x = search.signChange(f, p.x, *fa, q.x, *fb))
            zeros.push_back(*x);
        i = far - 1;
    }
    return zeros;
}

// The extrema of f where three or more neighbouring samples rise to a level and fall from it
// (or the other way round); a level of several equal samples counts as one. With nearZero, only
// those whose level lies no farther from 0 than the samples around it spread, which are all that
// may touch the axis.
std::vector<PointOfInterest> extremaOf(Search &search, const GraphFunction &f,
    std::span<const PlotPoint> samples, bool nearZero = false)
{
    std::vector<PointOfInterest> extrema;
    std::size_t first = 0;
    while (first < samples.size()) {
        std::size_t last = first;
        while (last + 1 < samples.size() && search.adjacent(samples[last], samples[last + 1])
            && samples[last + 1].y == samples[first].y)
            ++last;
        const std::size_t next = last + 1;
        if (first > 0 && next < samples.size()
            && search.adjacent(samples[first - 1], samples[first])
            && search.adjacent(samples[last], samples[next])) {
            const float level = samples[first].y, before = samples[first - 1].y,
                        after = samples[next].y;
            const bool peak = before < level && after < level;
            const bool trough = before > level && after > level;
            const bool near = !nearZero
                || std::fabs(level)
                    <= std::max(std::fabs(level - before), std::fabs(level - after));
            if ((peak || trough) && near && !search.timeIsUp()) {
                const double a = samples[first - 1].x, b = samples[next].x;
                const std::optional<double> fa = f(a), fm = f(samples[first].x), fb = f(b);
                if (fa && fm && fb) {
                    const double around[] = { *fa, *fm, *fb };
                    if (const std::optional<PointOfInterest> point = search.extremum(
                            f, peak ? PointKind::Maximum : PointKind::Minimum, a, b, around))
                        extrema.push_back(*point);
                }
            }
        }
        first = next;
    }
    return extrema;
}

// The largest magnitude among the samples, which sets how near to 0 an extremum counts as
// touching the axis: its values are rounded to a few units of their last place.
double touchTolerance(std::span<const PlotPoint> samples)
{
    double largest = 0;
    for (const PlotPoint &p : samples)
        largest = std::max(largest, double(std::fabs(p.y)));
    return 8 * Epsilon * largest;
}

// The zeros of f: its sign changes and the extrema that touch the axis, each once.
std::vector<double> zerosOf(Search &search, const GraphFunction &f,
    std::span<const PlotPoint> samples, std::span<const PointOfInterest> extrema, double touch,
    double spacing)
{
    std::vector<double> zeros = signChangesOf(search, f, samples);
    for (const PointOfInterest &extremum : extrema) {
        const bool known = std::any_of(zeros.begin(), zeros.end(),
            [&](double x) { return std::fabs(x - extremum.x) < spacing; });
        if (std::fabs(extremum.y) <= touch && !known)
            zeros.push_back(extremum.x);
    }
    std::sort(zeros.begin(), zeros.end());
    return zeros;
}

bool byPlace(const PointOfInterest &p, const PointOfInterest &q)
{
    const bool pCrosses = p.kind == PointKind::Intersection,
               qCrosses = q.kind == PointKind::Intersection;
    if (pCrosses != qCrosses)
        return qCrosses;
    if (p.graph != q.graph)
        return p.graph < q.graph;
    if (p.other != q.other)
        return p.other < q.other;
    if (p.x != q.x)
        return p.x < q.x;
    return p.kind < q.kind;
}

} // namespace

const char *PointKindName(PointKind kind)
{
    switch (kind) {
    case PointKind::Zero:
        return "нуль";
    case PointKind::Maximum:
        return "максимум";
    case PointKind::Minimum:
        return "минимум";
    case PointKind::YAxisCrossing:
        return "пересечение с осью y";
    case PointKind::Intersection:
        return "пересечение";
    }
    return "";
}

PointSearch FindPointsOfInterest(std::span<const SearchedGraph> graphs, double left, double right,
    double spacing, const std::function<bool()> &spent)
{
    Search search(left, right, spacing, spent);
    PointSearch result;
    std::vector<PointOfInterest> &points = result.points;
    const auto keep = [&](PointOfInterest point) {
        if (search.inView(point.x))
            points.push_back(point);
    };
    for (std::size_t g = 0; g < graphs.size(); ++g) {
        const SearchedGraph &graph = graphs[g];
        if (search.timeIsUp())
            break;
        if (search.inView(0)) {
            if (const std::optional<double> y = graph.function(0))
                keep({ PointKind::YAxisCrossing, 0, *y, g });
        }
        std::vector<PointOfInterest> extrema = extremaOf(search, graph.function, graph.samples);
        for (const double x : zerosOf(search, graph.function, graph.samples, extrema,
                 touchTolerance(graph.samples), spacing))
            keep({ PointKind::Zero, x, 0, g });
        for (PointOfInterest &extremum : extrema) {
            extremum.graph = g;
            keep(extremum);
        }
    }
    // An intersection is a zero of the difference of the two graphs, where both have values.
    for (std::size_t g = 0; g < graphs.size() && !search.timeIsUp(); ++g) {
        for (std::size_t h = g + 1; h < graphs.size() && !search.timeIsUp(); ++h) {
            const GraphFunction &fg = graphs[g].function, &fh = graphs[h].function;
            const GraphFunction difference = [&](double x) -> std::optional<double> {
                const std::optional<double> a = fg(x), b = fh(x);
                if (!a || !b)
                    return std::nullopt;
                return *a - *b;
            };
            std::vector<PlotPoint> samples;
            std::span<const PlotPoint> ps = graphs[g].samples, qs = graphs[h].samples;
            for (std::size_t i = 0, j = 0; i < ps.size() && j < qs.size();) {
                if (ps[i].x < qs[j].x)
                    ++i;
                else if (qs[j].x < ps[i].x)
                    ++j;
                else {
                    samples.push_back({ ps[i].x, ps[i].y - qs[j].y });
                    ++i;
                    ++j;
                }
            }
            const double touch = std::max(touchTolerance(ps), touchTolerance(qs));
            const std::vector<PointOfInterest> extrema
                = extremaOf(search, difference, samples, true);
            for (const double x : zerosOf(search, difference, samples, extrema, touch, spacing)) {
                if (const std::optional<double> y = fg(x))
                    keep({ PointKind::Intersection, x, *y, g, h });
            }
        }
    }
    std::sort(points.begin(), points.end(), byPlace);
    result.cutShort = search.cutShort();
    return result;
}

} // namespace plotter
