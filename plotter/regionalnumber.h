#pragma once

#include <QLocale>
#include <QString>

namespace plotter {

// A number as the user's regional settings write it at this moment, without digit grouping.
inline QString RegionalNumber(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

} // namespace plotter
