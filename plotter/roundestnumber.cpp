/*
 * Tries multiples of two neighbouring powers of ten, the coarser first, and falls back to the
 * middle when neither has one in the interval.
 */
#include "plotter/roundestnumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotter {

std::pair<double, int> RoundestBetween(double low, double high)
{
    if (!(high - low > 0) || !std::isfinite(high - low))
        return { low + (high - low) / 2, 17 };
    // From 1.234 to 1.28 this is -2: tenths give 1.3, which is outside, then hundredths give 1.24.
    const int coarsest = int(std::floor(std::log10(high - low)));
    for (int power = coarsest + 1; power >= coarsest; --power) {
        if (power >= 0) {
            const double unit = std::pow(10.0, power);
            // For a low just under 0 ceil gives -0, which adding 0.0 turns into 0.
            const double x = std::ceil(low / unit) * unit;
            if (x >= low && x < high)
                return { x + 0.0, 0 };
            continue;
        }
        // Counted in tenths, hundredths…, so that 1.25 is 125 / 100, the double nearest to it,
        // and written with no trailing zero.
        int decimals = -power;
        double count = std::ceil(low * std::pow(10.0, decimals));
        while (decimals > 0 && std::fmod(count, 10) == 0) {
            count /= 10;
            --decimals;
        }
        const double x = count / std::pow(10.0, decimals);
        if (x >= low && x < high)
            return { x + 0.0, decimals };
    }
    return { low + (high - low) / 2, std::max(0, 1 - coarsest) };
}

} // namespace plotter
