#pragma once

#include <string>
#include <string_view>

namespace texts {

struct TimeOfDay {
    int hour; // 0..23
    int minute; // 0..59
    int second; // 0..59
};

// The main window's caption at a timer tick: the base caption, ": " and the time as HH:MM:SS on
// a 24-hour clock, independent of the user's locale.
std::string ClockCaption(std::string_view baseCaption, TimeOfDay time);

} // namespace texts
