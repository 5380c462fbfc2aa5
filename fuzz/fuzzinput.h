#pragma once

#include "script/regional.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the fuzzer's inputs are read, by its target and by the test that replays them: an input
// that begins with the byte RussianMark is the rest of it evaluated under Russian regional
// settings; any other input is an expression under the default (English) ones.
namespace fuzz {

constexpr char RussianMark = '\x01';

struct Input {
    std::string_view text;
    bool russian = false;
};

inline Input ReadInput(std::string_view bytes)
{
    if (!bytes.empty() && bytes.front() == RussianMark)
        return { bytes.substr(1), true };
    return { bytes, false };
}

// Russian settings as the program's windows take them from a Russian system.
inline script::Regional RussianRegional()
{
    script::Regional r;
    r.decimalSeparator = ",";
    r.groupSeparator = "\u00A0";
    r.dateOrder = script::Regional::DateOrder::DayMonthYear;
    r.dateSeparator = ".";
    r.shortDatePattern = "dd.MM.yyyy";
    r.longDatePattern = "d MMMM yyyy г.";
    r.longTimePattern = "H:mm:ss";
    r.shortTimePattern = "H:mm";
    r.monthNames = { "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август",
        "сентябрь", "октябрь", "ноябрь", "декабрь" };
    r.genitiveMonthNames = { "января", "февраля", "марта", "апреля", "мая", "июня", "июля",
        "августа", "сентября", "октября", "ноября", "декабря" };
    r.abbreviatedMonthNames = { "янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.",
        "сент.", "окт.", "нояб.", "дек." };
    r.dayNames
        = { "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота" };
    r.abbreviatedDayNames = { "вс", "пн", "вт", "ср", "чт", "пт", "сб" };
    r.firstDayOfWeek = 2;
    r.currencySymbol = "₽";
    r.currencyPattern = "n\u00A0¤";
    r.negativeCurrencyPattern = "-n\u00A0¤";
    r.localeId = 1049;
    return r;
}

} // namespace fuzz
