#pragma once

#include "script/regional.h"
#include "script/value.h"

#include <cstdint>

namespace script::detail {

// The operations of a compiled program; BinaryValue computes those from Power to Imp.
enum class Op : std::uint32_t {
    Push, // constants[operand]
    PushText, // the string literal texts[operand], unescaped
    PushNamedText, // the value of the string constant Constants()[operand]
    PushVariable, // the number bound to the name bindings[operand]
    PushMissing, // an argument left out of a call
    Negate,
    Identity, // unary +
    Not,
    Power,
    Multiply,
    Divide,
    IntegerDivide,
    Mod,
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
    Call, // functions[operand] with the values below as its arguments
    Index, // the value below the subscripts of functions[operand]
    Raise, // fails with the error of functions[operand]
};

// A comparison's operands: where each came from decides how a string meets a number.
enum Origin : std::uint8_t {
    LeftLiteral = 1,
    RightLiteral = 2,
};

// The language's operators on values, with its subtype rules: the result subtype follows the
// operator's table of operand subtypes, whole-number results grow Byte → Integer → Long → Double
// rather than overflow, Single and Date results past their range become Doubles, Currency is
// exact and overflows (6), Null propagates, Empty is 0 or "".
// Errors are raised as ScriptExceptions.

Value NegateValue(const Value &v, const Regional &regional);
// Unary +: the identity, on every subtype (a Boolean stays a Boolean).
Value IdentityValue(const Value &v, const Regional &regional);
Value NotValue(const Value &v, const Regional &regional);

// The binary operators (Op::Power … Op::Imp); `origin` tells which operands were literals.
Value BinaryValue(
    Op op, const Value &a, const Value &b, std::uint8_t origin, const Regional &regional);
// a = a op b. Under & and the + of texts, a string that no other value shares grows where it
// stands, so that a chain «"a" & "b" & …» takes time in proportion to its result.
void AccumulateValue(
    Op op, Value &a, const Value &b, std::uint8_t origin, const Regional &regional);

} // namespace script::detail
