#pragma once

#include <array>
#include <string>

namespace script {

// The user's regional settings as the language's conversions and date functions read them.
// Plain data with English (United States) defaults; the windows fill it from QLocale at each
// click (shell/localeregional.h). Texts are UTF-8.
struct Regional {
    enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    DateOrder dateOrder = DateOrder::MonthDayYear;
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    // Patterns with the letters d dd ddd dddd M MM MMM MMMM yy yyyy h hh H HH m mm s ss tt; any
    // other character stands for itself.
    std::string shortDatePattern = "M/d/yyyy";
    std::string longDatePattern = "dddd, MMMM d, yyyy";
    std::string longTimePattern = "h:mm:ss tt";
    std::string shortTimePattern = "h:mm tt";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    // January first; Sunday first.
    std::array<std::string, 12> monthNames { "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December" };
    // The month names as a date with a day number writes them (the Russian genitive, «15 января»).
    std::array<std::string, 12> genitiveMonthNames { "January", "February", "March", "April", "May",
        "June", "July", "August", "September", "October", "November", "December" };
    std::array<std::string, 12> abbreviatedMonthNames { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    std::array<std::string, 7> dayNames { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
        "Friday", "Saturday" };
    std::array<std::string, 7> abbreviatedDayNames { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri",
        "Sat" };
    // 1 = Sunday … 7 = Saturday, as vbSunday … vbSaturday.
    int firstDayOfWeek = 1;
    std::string currencySymbol = "$";
    // How FormatCurrency places the amount: "¤" stands for currencySymbol, "n" for the number.
    std::string currencyPattern = "¤n";
    std::string negativeCurrencyPattern = "(¤n)";
    // The Windows locale identifier that GetLocale returns (1033 English, 1049 Russian).
    int localeId = 1033;
    // The locale whose alphabetical order a text compare follows, as ICU names it ("ru_RU").
    std::string localeName = "en_US";

    bool operator==(const Regional &) const = default;
};

} // namespace script
