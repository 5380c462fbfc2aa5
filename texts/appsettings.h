#pragma once

#include "texts/buildversion.h"

#include <string_view>

// Constants of the build that the windows show; nothing changes them at run time.
namespace texts {

inline constexpr std::string_view ApplicationTitle = " ЗАВИРЕКС";
inline constexpr std::string_view MainWindowCaption = "ЗАВИРЕКС";

struct Version {
    int major;
    int minor;
    int revision;
};
inline constexpr Version ApplicationVersion { ZAVIREX_VERSION_MAJOR, ZAVIREX_VERSION_MINOR,
    ZAVIREX_VERSION_PATCH };

inline constexpr std::string_view MakerName = "Мастерская Тетраэдр";
inline constexpr std::string_view MakerCredit = "Мастерская «Тетраэдр» © 2025–2026";
inline constexpr std::string_view MakerWebAddress = "https://zavirex.example.org";

} // namespace texts
