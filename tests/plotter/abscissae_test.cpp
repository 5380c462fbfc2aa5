#include "plotter/abscissae.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using plotter::Abscissae;

std::uint32_t bits(float f)
{
    return std::bit_cast<std::uint32_t>(f);
}

TEST(Abscissae, WalkFromMinusTenGivesFourThousandSamplesEndingShortOfTen)
{
    const auto samples = Abscissae();
    ASSERT_EQ(samples.size(), 4000u);
    EXPECT_EQ(bits(plotter::SampleStep), 0x3BA3D70Au);
    EXPECT_EQ(bits(samples.front().x), 0xC1200000u);
    EXPECT_EQ(samples.front().text, "-10");
    EXPECT_EQ(bits(samples.back().x), 0x411FED01u);
    EXPECT_EQ(samples.back().text, " 9.995362");
    // The next sum, 10.000362, ends the walk.
    EXPECT_EQ(bits(samples.back().x + plotter::SampleStep), 0x4120017Cu);
    for (std::size_t i = 1; i < samples.size(); ++i)
        ASSERT_EQ(samples[i].x, samples[i - 1].x + plotter::SampleStep) << i;
}

TEST(Abscissae, NoSampleLiesAtZeroAndThe2001stIsNearest)
{
    const auto samples = Abscissae();
    EXPECT_TRUE(std::none_of(
        samples.begin(), samples.end(), [](const plotter::Abscissa &a) { return a.x == 0; }));
    EXPECT_EQ(samples[1999].text, "-.004818772");
    EXPECT_EQ(samples[2000].text, " .0001812279");
    EXPECT_EQ(samples[2001].text, " .005181228");
    EXPECT_DOUBLE_EQ(samples[2000].value, 0.0001812279);
}

TEST(Abscissae, TextsDriftOffTheDecimalGridFromTheSixthSample)
{
    const auto samples = Abscissae();
    const char *first[] = { "-10", "-9.995", "-9.99", "-9.985", "-9.98", "-9.974999", "-9.969999" };
    for (std::size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(samples[i].text, first[i]) << i;
    const auto nearMinusFive = std::min_element(
        samples.begin(), samples.end(), [](const plotter::Abscissa &a, const plotter::Abscissa &b) {
            return std::fabs(a.x + 5) < std::fabs(b.x + 5);
        });
    EXPECT_EQ(nearMinusFive->text, "-4.999886");
    EXPECT_DOUBLE_EQ(nearMinusFive->value, -4.999886);
    // The value a sample computes with is its text read back, not the binary32 sum.
    EXPECT_DOUBLE_EQ(samples[5].value, -9.974999);
    EXPECT_NE(samples[5].value, double(samples[5].x));
}

} // namespace
