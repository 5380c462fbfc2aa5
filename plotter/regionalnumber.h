#pragma once

#include "plotter/readoutnumber.h"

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

// A number as the plotter reads it out (the trace, the marks, the table: ReadoutNumber), with the
// regional decimal separator of this moment.
inline QString ReadoutText(double value)
{
    return QString::fromStdString(ReadoutNumber(value, QLocale().decimalPoint().toStdString()));
}

} // namespace plotter
