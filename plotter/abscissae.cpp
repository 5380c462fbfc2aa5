#include "plotter/abscissae.h"

#include "texts/numtext.h"

#include <vector>

namespace plotter {

namespace {

Abscissa abscissaAt(float x)
{
    std::string text = texts::PlainTextFromSingle(x);
    const double value = texts::NumberFromText(text, ".").value_or(0);
    return { x, std::move(text), value };
}

std::vector<Abscissa> walk()
{
    std::vector<Abscissa> samples;
    float x = SampleStart;
    while (x <= SampleEnd) {
        const float current = x;
        samples.push_back(abscissaAt(current));
        x = current + SampleStep;
    }
    return samples;
}

} // namespace

std::span<const Abscissa> Abscissae()
{
    static const std::vector<Abscissa> samples = walk();
    return samples;
}

std::vector<Abscissa> SpreadAbscissae(double left, double right)
{
    const std::size_t count = Abscissae().size();
    std::vector<Abscissa> samples;
    samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(abscissaAt(float(left + (right - left) * double(i) / double(count))));
    return samples;
}

} // namespace plotter
