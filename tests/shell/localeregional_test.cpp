#include "shell/localeregional.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionalFromLocale, RussianSettings)
{
    const script::Regional r
        = shell::RegionalFromLocale(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(r.decimalSeparator, ",");
    EXPECT_EQ(r.dateOrder, script::Regional::DateOrder::DayMonthYear);
    EXPECT_EQ(r.shortDatePattern, "dd.MM.yyyy");
    EXPECT_EQ(r.dateSeparator, ".");
    EXPECT_EQ(r.localeId, 1049);
    EXPECT_EQ(r.firstDayOfWeek, 2);
    EXPECT_EQ(QString::fromStdString(r.monthNames[0]).toLower(), QStringLiteral("январь"));
    EXPECT_EQ(QString::fromStdString(r.dayNames[0]).toLower(), QStringLiteral("воскресенье"));
}

TEST(RegionalFromLocale, EnglishSettingsMatchTheDefaults)
{
    const script::Regional r
        = shell::RegionalFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const script::Regional defaults;
    EXPECT_EQ(r.decimalSeparator, defaults.decimalSeparator);
    EXPECT_EQ(r.groupSeparator, defaults.groupSeparator);
    EXPECT_EQ(r.dateOrder, defaults.dateOrder);
    EXPECT_EQ(r.shortDatePattern, defaults.shortDatePattern);
    EXPECT_EQ(r.monthNames, defaults.monthNames);
    EXPECT_EQ(r.dayNames, defaults.dayNames);
    EXPECT_EQ(r.firstDayOfWeek, defaults.firstDayOfWeek);
    EXPECT_EQ(r.localeId, defaults.localeId);
}

} // namespace
