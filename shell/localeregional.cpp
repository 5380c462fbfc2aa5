#include "shell/localeregional.h"

namespace shell {

namespace {

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// Qt's patterns name a two-digit year "yy" and a time zone "t"; the engine's dates always show
// four-digit years and no time zone, as the language writes them.
std::string enginePattern(QString pattern)
{
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    pattern.replace(QLatin1String(" t"), QString());
    pattern.replace(QLatin1String("AP"), QLatin1String("tt"));
    pattern.replace(QLatin1String("ap"), QLatin1String("tt"));
    // Quoted literal text («'г.'») stands for itself without its quotes.
    pattern.remove(QLatin1Char('\''));
    return utf8(pattern.trimmed());
}

int windowsLocaleId(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Russian:
        return 1049;
    case QLocale::German:
        return 1031;
    case QLocale::French:
        return 1036;
    case QLocale::English:
        return locale.territory() == QLocale::UnitedKingdom ? 2057 : 1033;
    default:
        return 1033;
    }
}

} // namespace

script::Regional RegionalFromLocale(const QLocale &locale)
{
    script::Regional r;
    r.decimalSeparator = utf8(locale.decimalPoint());
    r.groupSeparator = utf8(locale.groupSeparator());
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    r.shortDatePattern = enginePattern(shortDate);
    r.longDatePattern = enginePattern(locale.dateFormat(QLocale::LongFormat));
    r.longTimePattern = enginePattern(locale.timeFormat(QLocale::LongFormat));
    r.shortTimePattern = enginePattern(locale.timeFormat(QLocale::ShortFormat));
    const qsizetype d = shortDate.indexOf(QLatin1Char('d'));
    const qsizetype m = shortDate.indexOf(QLatin1Char('M'));
    const qsizetype y = shortDate.indexOf(QLatin1Char('y'));
    if (y >= 0 && y < d && y < m)
        r.dateOrder = script::Regional::DateOrder::YearMonthDay;
    else if (d >= 0 && d < m)
        r.dateOrder = script::Regional::DateOrder::DayMonthYear;
    else
        r.dateOrder = script::Regional::DateOrder::MonthDayYear;
    for (const QChar c : shortDate) {
        if (!c.isLetter()) {
            r.dateSeparator = utf8(QString(c));
            break;
        }
    }
    r.amDesignator = utf8(locale.amText());
    r.pmDesignator = utf8(locale.pmText());
    for (int i = 0; i < 12; ++i) {
        r.monthNames[std::size_t(i)] = utf8(locale.standaloneMonthName(i + 1, QLocale::LongFormat));
        r.genitiveMonthNames[std::size_t(i)] = utf8(locale.monthName(i + 1, QLocale::LongFormat));
        r.abbreviatedMonthNames[std::size_t(i)]
            = utf8(locale.standaloneMonthName(i + 1, QLocale::ShortFormat));
    }
    // Qt counts Monday 1 … Sunday 7; the language Sunday 1 … Saturday 7.
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i;
        r.dayNames[std::size_t(i)] = utf8(locale.standaloneDayName(qtDay, QLocale::LongFormat));
        r.abbreviatedDayNames[std::size_t(i)]
            = utf8(locale.standaloneDayName(qtDay, QLocale::ShortFormat));
    }
    r.firstDayOfWeek = locale.firstDayOfWeek() == Qt::Sunday ? 1 : int(locale.firstDayOfWeek()) + 1;
    r.currencySymbol = utf8(locale.currencySymbol());
    // The places of symbol and amount, read off the locale's own currency texts of ±1.
    const QString symbol = QStringLiteral("\u00A4");
    const QString one = locale.toString(1.0, 'f', 2);
    r.currencyPattern
        = utf8(locale.toCurrencyString(1.0, symbol, 2).replace(one, QStringLiteral("n")));
    r.negativeCurrencyPattern
        = utf8(locale.toCurrencyString(-1.0, symbol, 2).replace(one, QStringLiteral("n")));
    r.localeId = windowsLocaleId(locale);
    r.localeName = utf8(locale.name());
    return r;
}

} // namespace shell
