#include "texts/clockcaption.h"

#include <cstdio>

namespace texts {

std::string ClockCaption(std::string_view baseCaption, TimeOfDay time)
{
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    std::string caption(baseCaption);
    caption += ": ";
    caption += clock;
    return caption;
}

} // namespace texts
