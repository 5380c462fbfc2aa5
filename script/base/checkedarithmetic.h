#pragma once

#include "script/error.h"

#include <cmath>
#include <cstdint>

// The language's arithmetic on numbers with its errors, each rule written once: the operators on
// values, the evaluator's fast form and the mathematics functions all call these. Every
// result is finite; a failure raises the language's error as a ScriptException.
namespace script::checked {

// Raises the error `number`. Out of line, so that the checks below stay small where they inline.
[[noreturn]] void Fail(int number);

// A result beyond the Double range is an overflow (6).
inline double Finite(double d)
{
    if (!std::isfinite(d)) [[unlikely]]
        Fail(err::Overflow);
    return d;
}

inline double Add(double p, double q)
{
    return Finite(p + q);
}

inline double Subtract(double p, double q)
{
    return Finite(p - q);
}

inline double Multiply(double p, double q)
{
    return Finite(p * q);
}

// p / q. Dividing by zero is 11, except that 0/0 has no value at all: an overflow, as in the
// language.
inline double Divide(double p, double q)
{
    if (q == 0) [[unlikely]]
        Fail(p == 0 || std::isnan(p) ? err::Overflow : err::DivisionByZero);
    return Finite(p / q);
}

// d rounded to the nearest Single; past the Single range an overflow (6).
inline float Single(double d)
{
    const float f = float(d);
    if (std::isinf(f) && !std::isinf(d)) [[unlikely]]
        Fail(err::Overflow);
    return f;
}

// p^2, the exact product: the power that plots need most.
inline double Square(double p)
{
    return Finite(p * p);
}

// p^q. A negative base with an exponent that is not whole, and 0 to a negative power, are invalid
// calls (5).
inline double Power(double p, double q)
{
    if (q == 2)
        return Square(p);
    if ((p < 0 && q != std::trunc(q)) || (p == 0 && q < 0)) [[unlikely]]
        Fail(err::InvalidCall);
    return Finite(std::pow(p, q));
}

// p \ q and p Mod q, on operands that the language has already rounded to whole numbers as CLng
// rounds them: a divisor of 0 is 11. The quotient truncates toward zero and the remainder takes
// the sign of p.
inline std::int64_t IntegerDivide(std::int64_t p, std::int64_t q)
{
    if (q == 0) [[unlikely]]
        Fail(err::DivisionByZero);
    return p / q;
}

inline std::int64_t Mod(std::int64_t p, std::int64_t q)
{
    if (q == 0) [[unlikely]]
        Fail(err::DivisionByZero);
    return p % q;
}

// The mathematics functions of one number, with their domains. The function table hands these to
// the fast form, and the functions on values apply them to a value's number.
double Abs(double d);
double Atn(double d);
double Cos(double d);
// Overflows (6) beyond about 709.78.
double Exp(double d);
// Toward zero.
double Fix(double d);
// Down, toward minus infinity.
double Int(double d);
// 0 and negative numbers are invalid calls (5).
double Log(double d);
double Sin(double d);
// A negative number is an invalid call (5); the square root of -0 is -0, as IEEE gives it.
double Sqr(double d);
double Tan(double d);

} // namespace script::checked
