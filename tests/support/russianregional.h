#pragma once

#include "script/regional.h"

// Russian settings as the program's windows take them from a Russian system.
inline script::Regional RussianRegional()
{
    script::Regional r;
    r.decimalSeparator = ",";
    r.groupSeparator = "\u00A0";
    r.dateOrder = script::Regional::DateOrder::DayMonthYear;
    r.dateSeparator = ".";
    r.shortDatePattern = "dd.MM.yyyy";
    r.longDatePattern = "dddd, d MMMM yyyy г.";
    r.longTimePattern = "HH:mm:ss";
    r.shortTimePattern = "HH:mm";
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
    r.localeName = "ru_RU";
    return r;
}
