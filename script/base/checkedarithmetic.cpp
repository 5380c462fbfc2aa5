/*
 * Passes each library result through Finite, so that no infinity or NaN gets out. Log and Sqr test
 * their argument first, which makes a bad one an invalid call instead of an overflow.
 */
#include "script/base/checkedarithmetic.h"

namespace script::checked {

void Fail(int number)
{
    throw ScriptException(number);
}

double Abs(double d)
{
    return Finite(std::fabs(d));
}

double Atn(double d)
{
    return Finite(std::atan(d));
}

double Cos(double d)
{
    return Finite(std::cos(d));
}

double Exp(double d)
{
    return Finite(std::exp(d));
}

double Fix(double d)
{
    return Finite(std::trunc(d));
}

double Int(double d)
{
    return Finite(std::floor(d));
}

double Log(double d)
{
    // The negated test catches NaN too.
    if (!(d > 0))
        Fail(err::InvalidCall);
    return Finite(std::log(d));
}

double Sin(double d)
{
    return Finite(std::sin(d));
}

double Sqr(double d)
{
    if (d < 0)
        Fail(err::InvalidCall);
    return Finite(std::sqrt(d));
}

double Tan(double d)
{
    return Finite(std::tan(d));
}

} // namespace script::checked
