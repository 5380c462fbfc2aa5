#pragma once

#include "script/regional.h"

#include <QLocale>

namespace shell {

// The engine's regional settings from a Qt locale: separators, date and time patterns, day and
// month names, the Windows locale identifier. The windows call it at each click with QLocale().
script::Regional RegionalFromLocale(const QLocale &locale);

} // namespace shell
